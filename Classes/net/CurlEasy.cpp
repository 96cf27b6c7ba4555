#include "net/CurlEasy.h"

#include <mutex>

void CurlEasy::initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy::CurlEasy() : handle_(curl_easy_init()) {}

CurlEasy::~CurlEasy()
{
    if (handle_ != nullptr) {
        curl_easy_cleanup(handle_);
    }
}
