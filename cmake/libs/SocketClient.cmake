# SocketClient/mina/core: the socket client library (sessions, read and write threads, filter chain).
quintara_library(SocketClient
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
