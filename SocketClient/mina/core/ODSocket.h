#pragma once

namespace mina {

// Thin wrapper around one BSD socket descriptor; the only place that calls the socket functions.
// Copies share the descriptor and destroying a wrapper leaves it open.
class ODSocket {
public:
    explicit ODSocket(int descriptor = -1) : descriptor_(descriptor) {}
    ODSocket& operator=(int descriptor);

    int& getRawSocket() { return descriptor_; }

    // No effect on this platform.
    int Init() { return 0; }
    int Clean() { return 0; }

    bool Create(int family, int type, int protocol);
    bool setNonblockingMode();
    // Dotted IPv4 address only; true when connected at once or the connect is under way.
    bool Connect(const char* address, unsigned short port);
    // Waits at most the timeout for the events (POLLIN, POLLOUT); true when the descriptor is ready.
    bool Poll(short events, long long timeoutMillis);
    // The pending error of the socket (SO_ERROR), or the errno of reading it.
    int getPendingError();
    // Sends the whole block; a non-blocking send that would block waits (at most the send stall time
    // without progress) for room and goes on. The bytes sent, or -1 with errno set.
    int Send(const char* bytes, int length, int flags);
    int Recv(char* buffer, int length, int flags);
    // Makes a blocked send or a peer-facing wait return at once.
    void Shutdown();
    // Closes the descriptor, which becomes -1 so that it can never be closed twice.
    int Close();

    void setSendStallMillis(long long millis) { sendStallMillis_ = millis; }

private:
    int descriptor_;
    long long sendStallMillis_ = 5000;
};

} // namespace mina
