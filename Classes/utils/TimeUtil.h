#pragma once

#include <string>

// Localised date texts from the app's Java side; empty text without it.
class TimeUtil {
public:
    static std::string getDateFormatShort(int seconds);
    static std::string getDateFormatNormal(int seconds);
    static std::string getDateFormatHourMinute(int seconds);
};
