#pragma once

#include <cstdint>
#include <string>

// The platform's facts of the device and the app for analytics, and the request for the
// advertising id (which arrives later through a native callback).
class StatisticsUtl {
public:
    static StatisticsUtl* getInstance();

    virtual ~StatisticsUtl() = default;

    virtual std::string getDeviceID() = 0;
    virtual std::string getDeviceInfo() = 0;
    virtual std::string getPackageName() = 0;
    virtual int32_t getVersionCode() = 0;
    virtual std::string getVersionName() = 0;
    virtual void checkReferrerAfterInit() = 0;
    virtual void getAdsID() = 0;
};
