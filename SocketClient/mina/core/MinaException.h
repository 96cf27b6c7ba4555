#pragma once

namespace mina {

// The library's one exception: a failed send, thrown by the tail filter and caught by the writer.
class MinaException {
public:
    MinaException(int errorNumber, const char* message) : errorNumber_(errorNumber), message_(message) {}

    int getErrorNumber() const { return errorNumber_; }
    const char* getMessage() const { return message_; }

private:
    int errorNumber_;
    const char* message_; // a static text
};

} // namespace mina
