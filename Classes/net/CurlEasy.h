#pragma once

#include <curl/curl.h>

// One libcurl easy handle, owned; never shared between threads. The library's global state is
// set up before the first handle of the process (call initLibrary on the main thread before any
// worker starts).
class CurlEasy {
public:
    static void initLibrary();

    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    CURL* handle_;
};
