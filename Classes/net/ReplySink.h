#pragma once

#include <cstddef>
#include <string>

// A reply body collected for libcurl up to a cap; a larger reply ends the transfer.
struct ReplySink {
    std::string* buffer;
    std::size_t limit;

    // The write callback; its user data is the sink.
    static std::size_t append(char* data, std::size_t size, std::size_t count, void* userData)
    {
        auto* sink = static_cast<ReplySink*>(userData);
        const std::size_t bytes = size * count;
        if (sink->buffer->size() + bytes > sink->limit) {
            return 0; // libcurl turns a short count into a failed transfer
        }
        sink->buffer->append(data, bytes);
        return bytes;
    }
};
