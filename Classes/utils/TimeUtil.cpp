/*
 * Passes the seconds to a Java method chosen by name and returns its text.
 */
#include "utils/TimeUtil.h"

#include "platform/JavaCall.h"
#include "utils/OSUtil.h"

namespace {

// The signature stands for one int in and a String out; it and the method names must match the
// Java class.
std::string dateText(const char* method, int seconds) {
    return platform::JavaCall::callString(Utils_CLASS_NAME, method, "(I)Ljava/lang/String;", {seconds});
}

} // namespace

std::string TimeUtil::getDateFormatShort(int seconds) { return dateText("getDateFormatShort", seconds); }

std::string TimeUtil::getDateFormatNormal(int seconds) { return dateText("getDateFormatNormal", seconds); }

std::string TimeUtil::getDateFormatHourMinute(int seconds) { return dateText("getDateFormatHourMinute", seconds); }
