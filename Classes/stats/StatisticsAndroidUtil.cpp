/*
 * Forwards each request to a static Java method of one class through JavaCall, naming the method
 * and its JNI signature. Nothing is cached here, so every call crosses into Java again.
 */
#include "stats/StatisticsAndroidUtil.h"

#include "platform/JavaCall.h"

using platform::JavaCall;

const char* const StatisticsAndroidUtil::UTIL_CLASS_NAME = "com/statistics/StatisticsUtil";

namespace {

// JNI signature of a method without parameters that returns a String; it must match the Java
// declaration exactly for the method to be found.
const char* const kReturnsString = "()Ljava/lang/String;";

} // namespace

// The one implementation: where the Java side is missing, its calls give the defaults.
StatisticsUtl* StatisticsUtl::getInstance()
{
    static StatisticsAndroidUtil instance;
    return &instance;
}

std::string StatisticsAndroidUtil::getDeviceID()
{
    // The Java method has another name, getUUID.
    return JavaCall::callString(UTIL_CLASS_NAME, "getUUID", kReturnsString);
}

std::string StatisticsAndroidUtil::getDeviceInfo()
{
    return JavaCall::callString(UTIL_CLASS_NAME, "getDeviceInfo", kReturnsString);
}

std::string StatisticsAndroidUtil::getPackageName()
{
    return JavaCall::callString(UTIL_CLASS_NAME, "getPackageName", kReturnsString);
}

int32_t StatisticsAndroidUtil::getVersionCode()
{
    // The leading 1 is the value returned when the call cannot be made.
    return JavaCall::callInt(1, UTIL_CLASS_NAME, "getVersionCode", "()I");
}

std::string StatisticsAndroidUtil::getVersionName()
{
    return JavaCall::callString(UTIL_CLASS_NAME, "getVersionName", kReturnsString);
}

void StatisticsAndroidUtil::checkReferrerAfterInit()
{
    JavaCall::callVoid(UTIL_CLASS_NAME, "checkReferrerAfterInit", "()V");
}

void StatisticsAndroidUtil::getAdsID()
{
    // Returns nothing: the id comes back through the native onFetchAdid, which hands it to
    // Stats::setAdID().
    JavaCall::callVoid(UTIL_CLASS_NAME, "getAdid", "()V");
}
