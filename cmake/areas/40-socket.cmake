# SocketClient/mina/core: the socket client library. Its tests run it with the game server's codec
# (Classes/socket).
quintara_test(socket
  SOURCES
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/socket/CodecTest.cpp
    tests/socket/IOBufferTest.cpp
    tests/socket/KeepAliveTest.cpp
    tests/socket/SessionTest.cpp
  LIBS q_app
  LABELS threads)

quintara_bench(socket
  SOURCES
    bench/SocketBench.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
  LIBS q_app)

quintara_fuzz(socket_frames
  SOURCES fuzz/SocketFramesFuzz.cpp
  LIBS q_app
  MAX_LEN 262144)
