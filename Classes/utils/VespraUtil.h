#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

// The system's shared static helpers: chip, price and countdown texts and the URL coding of the
// web-service bodies.
class VespraUtil {
public:
    // "$", a "-" when negative, then one decimal and K, M or B ("$1.2K").
    static std::string getCoinStrWithKMB(int64_t amount);
    // "$", a "-" when negative, then the amount grouped by ",".
    static std::string getCoinStr(int64_t amount);
    // Groups of three digits from the right joined by `separator`; for values of 0 and more.
    static std::string getScientificNotation(int64_t value, const std::string& separator);
    // In full below `threshold`, else the whole part with K, M or B.
    static std::string getNumKMB(int64_t value, int64_t threshold);
    static std::string getPriceStr(int cents);

    static std::string getTimeDHM(int seconds);
    static std::string getTimeDHMS(int seconds);
    static int getTimeD(int seconds);

    // Two digits for 0 to 9 (card picture names).
    static std::string getNumStrInConstants(int n);
    static int max(int a, int b, int c);
    static engine::Color3B toColor3B(int rgb);

    static std::string UrlEncode(const std::string& text);
    static std::string UrlDecode(const std::string& text);
    static unsigned char ToHex(unsigned char x);
    // 0 for a character that is not a hexadecimal digit.
    static unsigned char FromHex(unsigned char c);
};
