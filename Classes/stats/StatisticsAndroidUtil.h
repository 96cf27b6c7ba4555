#pragma once

#include "stats/StatisticsUtl.h"

// The statistics bridge over the Java side's static methods; a missing class or method gives the
// defaults (empty texts, version code 1, no advertising id).
class StatisticsAndroidUtil : public StatisticsUtl {
public:
    static const char* const UTIL_CLASS_NAME;

    std::string getDeviceID() override;
    std::string getDeviceInfo() override;
    std::string getPackageName() override;
    int32_t getVersionCode() override;
    std::string getVersionName() override;
    void checkReferrerAfterInit() override;
    void getAdsID() override;
};
