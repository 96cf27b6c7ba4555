# SocketClient/mina/core: the socket client library. Its tests run it with the game server's codec
# (area gameserver).
quintara_area(socket
  SOURCES
    SocketClient/mina/core/FrameCutter.cpp
    SocketClient/mina/core/IOBuffer.cpp
    SocketClient/mina/core/IOConnector.cpp
    SocketClient/mina/core/IOSession.cpp
    SocketClient/mina/core/IRequest.cpp
    SocketClient/mina/core/MinaTime.cpp
    SocketClient/mina/core/ODSocket.cpp
    SocketClient/mina/core/ReadThread.cpp
    SocketClient/mina/core/Thread.cpp
    SocketClient/mina/core/WriteThread.cpp
    SocketClient/mina/core/filter/FilterHolder.cpp
    SocketClient/mina/core/filter/HeadFilter.cpp
    SocketClient/mina/core/filter/IOFilterChain.cpp
    SocketClient/mina/core/filter/KeepAliveFilter.cpp
    SocketClient/mina/core/filter/LoggingFilter.cpp
    SocketClient/mina/core/filter/ProtocolCodecFilter.cpp
    SocketClient/mina/core/filter/TailFilter.cpp
  PUBLIC_DEPS q_engine q_platform Threads::Threads)

quintara_test(socket
  SOURCES
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/socket/CodecTest.cpp
    tests/socket/IOBufferTest.cpp
    tests/socket/KeepAliveTest.cpp
    tests/socket/SessionTest.cpp
  LIBS q_gameserver
  LABELS threads)

quintara_bench(socket
  SOURCES
    bench/SocketBench.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
  LIBS q_gameserver)
if(TARGET bench_socket)
  target_include_directories(bench_socket PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()

quintara_fuzz(socket_frames
  SOURCES fuzz/SocketFramesFuzz.cpp
  LIBS q_gameserver
  MAX_LEN 262144)
