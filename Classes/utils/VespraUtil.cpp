#include "utils/VespraUtil.h"

#include <algorithm>

namespace {

const char* const kUnits[] = {"K", "M", "B"};

// The absolute value of any int64, INT64_MIN included.
uint64_t magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

struct Abbreviated {
    double quotient;
    int unit;  // -1 below a thousand, else an index into kUnits
};

// At most three divisions: a thousand billion and more stay in B.
Abbreviated abbreviate(uint64_t value) {
    Abbreviated a{static_cast<double>(value), -1};
    while (a.quotient >= 1000 && a.unit <= 1) {
        a.quotient /= 1000;
        ++a.unit;
    }
    return a;
}

std::string kmb(uint64_t value, bool withDecimal) {
    const Abbreviated a = abbreviate(value);
    if (a.unit < 0) {
        return std::to_string(value);
    }
    const auto whole = static_cast<uint64_t>(a.quotient);
    std::string text = std::to_string(whole);
    if (withDecimal) {
        // The fraction goes through a 32-bit float on purpose: 1200 shows as 1.2K, not 1.1K.
        const float fraction = static_cast<float>(a.quotient - static_cast<double>(whole));
        const int digit = static_cast<int>(fraction * 10.0f);
        if (digit > 0) {
            text += "." + std::to_string(digit);
        }
    }
    return text + kUnits[a.unit];
}

std::string group(uint64_t value, const std::string& separator) {
    if (value == 0) {
        return "0";
    }
    std::string text;
    while (value > 999) {
        const std::string digits = std::to_string(value % 1000);
        text = separator + std::string(3 - digits.size(), '0') + digits + text;
        value /= 1000;
    }
    return std::to_string(value) + text;
}

std::string twoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

bool isHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::string VespraUtil::getCoinStrWithKMB(int64_t amount) {
    return std::string("$") + (amount < 0 ? "-" : "") + kmb(magnitude(amount), true);
}

std::string VespraUtil::getCoinStr(int64_t amount) {
    return std::string("$") + (amount < 0 ? "-" : "") + group(magnitude(amount), ",");
}

std::string VespraUtil::getScientificNotation(int64_t value, const std::string& separator) {
    return group(magnitude(value), separator);
}

std::string VespraUtil::getNumKMB(int64_t value, int64_t threshold) {
    const uint64_t abs = magnitude(value);
    const bool below = threshold > 0 && abs < static_cast<uint64_t>(threshold);
    return (value < 0 ? "-" : "") + (below ? std::to_string(abs) : kmb(abs, false));
}

std::string VespraUtil::getPriceStr(int cents) {
    return "$" + std::to_string(cents / 100) + "." + twoDigits(cents % 100);
}

std::string VespraUtil::getTimeDHM(int seconds) {
    const int t = seconds / 60;
    const int minutes = std::min(t % 60 + 1, 59);
    const int hours = t / 60 % 24;
    const int days = t / 1440;
    std::string text;
    if (days > 0) {
        text += std::to_string(days) + "d ";
    }
    if (days > 0 || hours > 0) {
        text += std::to_string(hours) + "h ";
    }
    return text + std::to_string(minutes) + "m ";
}

std::string VespraUtil::getTimeDHMS(int seconds) {
    const int d = seconds / 86400;
    const int h = seconds / 3600 % 24;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    std::string text;
    if (d > 0) {
        text += std::to_string(d) + "d ";
    }
    if (d > 0 || h > 0) {
        text += std::to_string(h) + "h ";
    }
    if (d > 0 || h > 0 || m > 0) {
        text += std::to_string(m) + "m ";
    }
    if (d > 0 || h > 0 || m > 0 || s > 0) {
        text += std::to_string(s) + "s";
    }
    return text;
}

int VespraUtil::getTimeD(int seconds) {
    return seconds / 86400;
}

std::string VespraUtil::getNumStrInConstants(int n) {
    return twoDigits(n);
}

int VespraUtil::max(int a, int b, int c) {
    return std::max({a, b, c});
}

engine::Color3B VespraUtil::toColor3B(int rgb) {
    return engine::Color3B::fromRGB(static_cast<uint32_t>(rgb));
}

std::string VespraUtil::UrlEncode(const std::string& text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded.push_back(ch);
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            encoded.push_back('%');
            encoded.push_back(static_cast<char>(ToHex(c >> 4)));
            encoded.push_back(static_cast<char>(ToHex(c & 0x0F)));
        }
    }
    return encoded;
}

std::string VespraUtil::UrlDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && isHexDigit(static_cast<unsigned char>(text[i + 1])) &&
                   isHexDigit(static_cast<unsigned char>(text[i + 2]))) {
            const unsigned char high = FromHex(static_cast<unsigned char>(text[i + 1]));
            const unsigned char low = FromHex(static_cast<unsigned char>(text[i + 2]));
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            // A "%" without two hexadecimal digits after it stays as written.
            decoded.push_back(c);
        }
    }
    return decoded;
}

unsigned char VespraUtil::ToHex(unsigned char x) {
    x &= 0x0F;
    return static_cast<unsigned char>(x > 9 ? x - 10 + 'A' : x + '0');
}

unsigned char VespraUtil::FromHex(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned char>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned char>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned char>(c - 'A' + 10);
    }
    return 0;
}
