# SocketClient/mina/core and Classes/socket: the socket client library and the frame codec.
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
    Classes/socket/BaseResponse.cpp
    Classes/socket/DefaultResponse.cpp
    Classes/socket/RequestEncoder.cpp
    Classes/socket/ResponseDecoder.cpp
    Classes/socket/ResponseFactory.cpp
    Classes/socket/UserSyncRequest.cpp
    Classes/socket/UserSyncResponse.cpp
  PUBLIC_DEPS q_engine q_platform Threads::Threads)

quintara_test(socket
  SOURCES
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/socket/CodecTest.cpp
    tests/socket/IOBufferTest.cpp
    tests/socket/KeepAliveTest.cpp
    tests/socket/SessionTest.cpp
  LIBS q_socket
  LABELS threads)

quintara_bench(socket
  SOURCES
    bench/SocketBench.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
  LIBS q_socket)
if(TARGET bench_socket)
  target_include_directories(bench_socket PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()

quintara_fuzz(socket_frames
  SOURCES fuzz/SocketFramesFuzz.cpp
  LIBS q_socket)
