/*
 * Owns a libcurl handle from creation to cleanup and gives it its error buffer and permitted
 * protocols. Creating the handle can fail, so a user tests the object before calling setLimits and
 * starting a transfer.
 */
#include "net/CurlEasy.h"

#include <mutex>

void CurlEasy::initLibrary()
{
    static std::once_flag once;
    // Concurrent callers wait here until the one setup has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy::CurlEasy() : handle_(curl_easy_init())
{
    if (handle_ != nullptr) {
        // libcurl keeps this pointer and writes to it during transfers, so errors_ must stay in
        // place as long as the handle lives.
        curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errors_);
        // Addresses come from server replies: never let one read a local file or reach another kind
        // of service, directly or through a redirect.
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
}

CurlEasy::~CurlEasy()
{
    if (handle_ != nullptr) {
        curl_easy_cleanup(handle_);
    }
}

const char* CurlEasy::errorText(CURLcode code) const
{
    return errors_[0] != '\0' ? errors_ : curl_easy_strerror(code);
}

void CurlEasy::setLimits(const TransferSettings& settings) const
{
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedLimitBytes);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedTimeSeconds);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, settings.transferTimeoutMs);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
}
