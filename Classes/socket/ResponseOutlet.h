#pragma once

class BaseResponse;

namespace mina {
class IOSession;
} // namespace mina

// Where a decoded message goes from the socket thread that took it off its session.
// RequestResponseManager installs its own before it starts its threads.
class ResponseOutlet {
public:
    // Null until one is installed. Any thread.
    static ResponseOutlet* get();
    // Not owned: an installed outlet lives for the whole process.
    static void install(ResponseOutlet* outlet);

    virtual ~ResponseOutlet() = default;
    // Takes ownership of the message; the session is the one it came from, or null.
    virtual void passOn(BaseResponse* response, mina::IOSession* session) = 0;
};
