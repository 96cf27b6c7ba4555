# Classes/net and the models of the web-service road: command pipeline, reply dispatch, change
# flags, login, user and server configuration.
# The distribution builds cpp-httplib as a library with TLS and compression; a caller must see the
# header with the same switches (pkg-config gives them), or its classes differ from the library's.
pkg_check_modules(QUINTARA_HTTPLIB_PC REQUIRED IMPORTED_TARGET cpp-httplib)
set(QUINTARA_HTTPLIB PkgConfig::QUINTARA_HTTPLIB_PC)

quintara_test(net
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/net/PipelineTest.cpp
    tests/net/DispatchTest.cpp
    tests/net/FlagModelTest.cpp
    tests/net/LoginModelTest.cpp
    tests/net/UserModelTest.cpp
    tests/net/ConfigModelTest.cpp
    tests/net/GameModelTest.cpp
    tests/social/SocialTestSupport.cpp
    tests/social/FriendModelTest.cpp
    tests/social/MessageModelTest.cpp
  LIBS q_app ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(net
  SOURCES
    bench/NetBench.cpp
  LIBS q_app)

quintara_bench(message
  SOURCES
    bench/MessageBench.cpp
  LIBS q_app)

quintara_fuzz(message_file
  SOURCES fuzz/MessageFileFuzz.cpp
  LIBS q_app)

# Replies past a few KiB and nested past the depth bound.
quintara_fuzz(model_replies
  SOURCES fuzz/ModelRepliesFuzz.cpp
  LIBS q_app
  MAX_LEN 65536)

quintara_fuzz(session_replies
  SOURCES fuzz/SessionRepliesFuzz.cpp
  LIBS q_app
  MAX_LEN 65536)

quintara_fuzz(config_cache
  SOURCES fuzz/ConfigCacheFuzz.cpp
  LIBS q_app
  RUNS 5000)
