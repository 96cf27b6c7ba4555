#pragma once

#include <curl/curl.h>

#include "net/TransferSettings.h"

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

    // The connect, low-speed and overall limits, with signals off (the transfer runs on a worker).
    void setLimits(const TransferSettings& settings) const;
    // What went wrong in the last transfer, in libcurl's words: its own detail when it gave one,
    // otherwise the generic text of the code.
    const char* errorText(CURLcode code) const;

private:
    CURL* handle_;
    char errors_[CURL_ERROR_SIZE] = {};
};
