// The natives of the Java class com/statistics/StatisticsUtil; any Java thread may call them.
#include "platform/Jni.h"
#include "stats/Stats.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_statistics_StatisticsUtil_updateChannel(JNIEnv* env, jclass, jstring channel)
{
    Stats::getInstance()->updateChannel(platform::Jni::toString(env, channel));
}

JNIEXPORT void JNICALL Java_com_statistics_StatisticsUtil_endAfterClear(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_statistics_StatisticsUtil_onExit(JNIEnv*, jclass)
{
    Stats::getInstance()->onExit();
}

JNIEXPORT void JNICALL Java_com_statistics_StatisticsUtil_onFetchAdid(JNIEnv* env, jclass, jstring adId)
{
    Stats::getInstance()->setAdID(platform::Jni::toString(env, adId));
}

} // extern "C"
