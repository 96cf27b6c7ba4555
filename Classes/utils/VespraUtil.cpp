/*
 * Collects helpers that format amounts and times, code URLs, build engine nodes, shorten names in
 * labels and look after cached poster pictures. Signed amounts are formatted as an unsigned
 * magnitude, with the sign added separately where it is wanted. The functions hold no state
 * between calls, apart from the external path, which is worked out once. getPostPicFullPath and
 * isPostPicExit share one file name layout, so a change to one must be made in the other.
 */
#include "utils/VespraUtil.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <dirent.h>

#include "engine/Application.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/CodingUtil.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/MD5.h"
#include "utils/OSUtil.h"
#include "utils/StringConverter.h"

namespace {

// The order matters: each division by a thousand in abbreviate moves one entry on.
const char* const kUnits[] = {"K", "M", "B"};

// The absolute value of any int64, INT64_MIN included.
uint64_t magnitude(int64_t value) {
    // Negating after the cast to unsigned wraps by definition, where negating INT64_MIN as a
    // signed value would overflow.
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

// Digits beyond the first decimal are cut, not rounded: 1999 gives "1.9K". A zero decimal is left
// out, so 1000 gives "1K". Values under a thousand are printed from the integer, not from the
// double.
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

// Takes three digits at a time from the right: 1234567 yields ",567", then ",234,567", and the
// remaining 1 goes in front.
std::string group(uint64_t value, const std::string& separator) {
    if (value == 0) {
        return "0";
    }
    std::string text;
    while (value > 999) {
        const std::string digits = std::to_string(value % 1000);
        // Padding restores zeros lost by the modulo: 1005 leaves 5, which must read "005" to give
        // "1,005".
        text = separator + std::string(3 - digits.size(), '0') + digits + text;
        value /= 1000;
    }
    return std::to_string(value) + text;
}

std::string twoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

// These bytes stand for themselves in a URL. Explicit ranges keep the answer independent of the C
// locale.
bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

bool isHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// The sign follows the dollar sign: -1500 gives "$-1.5K".
std::string VespraUtil::getCoinStrWithKMB(int64_t amount) {
    return std::string("$") + (amount < 0 ? "-" : "") + kmb(magnitude(amount), true);
}

std::string VespraUtil::getCoinStr(int64_t amount) {
    return std::string("$") + (amount < 0 ? "-" : "") + group(magnitude(amount), ",");
}

// Only the magnitude is grouped, so the result carries no sign.
std::string VespraUtil::getScientificNotation(int64_t value, const std::string& separator) {
    return group(magnitude(value), separator);
}

// Magnitudes below a positive threshold are written in full: 12345 stays "12345" with a threshold
// of 100000 and becomes "12K" with 10000. With a threshold of 0 or less, abbreviation starts at a
// thousand.
std::string VespraUtil::getNumKMB(int64_t value, int64_t threshold) {
    const uint64_t abs = magnitude(value);
    const bool below = threshold > 0 && abs < static_cast<uint64_t>(threshold);
    return (value < 0 ? "-" : "") + (below ? std::to_string(abs) : kmb(abs, false));
}

// The cents are padded to two digits, so 1205 gives "$12.05".
std::string VespraUtil::getPriceStr(int cents) {
    return "$" + std::to_string(cents / 100) + "." + twoDigits(cents % 100);
}

std::string VespraUtil::getTimeDHM(int seconds) {
    const int t = seconds / 60;
    // The started minute counts as a whole one, so 0 seconds shows "1m ". The cap at 59 avoids
    // "60m" without carrying into the hours.
    const int minutes = std::min(t % 60 + 1, 59);
    const int hours = t / 60 % 24;
    const int days = t / 1440;
    std::string text;
    if (days > 0) {
        text += std::to_string(days) + "d ";
    }
    // Hours also appear when they are 0 if days come before them: 86400 seconds gives "1d 0h 1m ".
    if (days > 0 || hours > 0) {
        text += std::to_string(hours) + "h ";
    }
    return text + std::to_string(minutes) + "m ";
}

// Units start at the largest one that is not 0, and all smaller ones follow: 3600 gives "1h 0m
// 0s". Zero seconds gives empty text.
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

// Works byte by byte, so a UTF-8 character becomes several escapes. A space becomes "+", as in
// form data, and a literal "+" is escaped, which lets UrlDecode tell them apart.
std::string VespraUtil::UrlEncode(const std::string& text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xE4 is negative, and the range tests and the shift
        // below need its value as 0 to 255.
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

// Only the low four bits count; 10 to 15 give upper-case letters.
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

// ---- View builders, names, files ----

namespace {

bool isChineseLanguage() {
    return engine::Application::getCurrentLanguageCode() == "zh";
}

engine::Color4B opaque(int rgb) {
    return engine::Color4B(VespraUtil::toColor3B(rgb), 255);
}

// How many more bytes the character led by this byte takes.
size_t trailingBytes(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF7) return 3;
    if (lead >= 0xF8 && lead <= 0xFB) return 4;
    if (lead >= 0xFC && lead <= 0xFD) return 5;
    return 0;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length test comes first, since the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What a download is written to until it is complete.
const char* const kDownloadSuffix = ".temp";

} // namespace

// The layer is attached before it is centred, so that the layout call finds the scene as its
// parent.
engine::Scene* VespraUtil::scene(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) {
        return nullptr;
    }
    scene->addChild(layer);
    LayoutUtil::layoutParentCenter(layer, 0, 0);
    return scene;
}

engine::Scale9Sprite* VespraUtil::createScale9Sprite(const std::string& image, float width, float height,
                                                     const engine::Rect& capInsets) {
    const std::string path = ResourceManager::getInstance()->getFileNameByLanguage(image);
    // Created only to learn the image's size, which the nine-part sprite needs as its full source
    // rectangle. A picture that cannot be created leaves that rectangle empty.
    engine::Sprite* picture = engine::Sprite::create(path);
    const engine::Size size = picture != nullptr ? picture->getContentSize() : engine::Size();
    engine::Scale9Sprite* sprite =
        engine::Scale9Sprite::create(path, engine::Rect(0, 0, size.width, size.height), capInsets);
    // The preferred size is applied only when both sides are positive; otherwise the sprite keeps
    // the size it was created with.
    if (sprite != nullptr && width > 0 && height > 0) {
        sprite->setPreferredSize(engine::Size(width, height));
    }
    return sprite;
}

// Uses the TrueType font only for one font name and outside Chinese; everything else gets the
// default system font, which takes no outline, kerning or line height here.
engine::Label* VespraUtil::createLabel(const LabelData& style, float lineHeight) {
    const bool trueType = style.fontName == TextureConstants::fonts::SWISSB && !isChineseLanguage();
    // An outline, a kerning and a line height each lay the text out again: the text comes last,
    // so it is laid out (and wrapped) once.
    const bool textLast = trueType && (style.hasOutline || lineHeight != 0);
    static const std::string noText;
    // Both choices are lasting strings, so the reference binds without a copy; a temporary empty
    // string in its place would force one.
    const std::string& firstText = textLast ? noText : style.text;
    engine::Label* label =
        trueType ? engine::Label::createWithTTF(firstText, style.fontName, style.fontSize, style.dimensions,
                                                style.hAlignment, style.vAlignment)
                 : engine::Label::createWithSystemFont(style.text, Constants::DEFAULT_FONT, style.fontSize,
                                                       style.dimensions, style.hAlignment, style.vAlignment);
    if (label == nullptr) {
        return nullptr;
    }
    // A shadow with a non-zero offset wins over an outline, and the two are never combined. The
    // style's kerning is applied only along with the outline.
    if (style.hasShadow && style.shadowOffset != engine::Size()) {
        label->setColor(toColor3B(style.fontColor));
        label->enableShadow(opaque(style.shadowColor), style.shadowOffset, 0);
    } else if (style.hasOutline && trueType) {
        label->setTextColor(opaque(style.fontColor));
        label->enableOutline(opaque(style.outlineColor), style.outlineSize);
        label->setAdditionalKerning(style.kerning);
    } else {
        label->setColor(toColor3B(style.fontColor));
    }
    if (trueType && lineHeight != 0) {
        label->setLineHeight(lineHeight);
    }
    if (textLast) {
        label->setString(style.text);
    }
    return label;
}

engine::Label* VespraUtil::createLabelWithCharMap(const std::string& text, const std::string& charMapImage,
                                                  int glyphWidth, int glyphHeight, int firstChar, float kerning) {
    const std::string path = ResourceManager::getInstance()->getFileNameByLanguage(charMapImage);
    engine::Label* label = engine::Label::createWithCharMap(path, glyphWidth, glyphHeight, firstChar);
    if (label == nullptr) {
        return nullptr;
    }
    label->setString(text);
    label->setAdditionalKerning(kerning);
    return label;
}

engine::Menu* VespraUtil::createMenu() {
    engine::Menu* menu = engine::Menu::create();
    if (menu != nullptr) {
        // Makes the menu's position refer to its anchor point, as for ordinary nodes.
        menu->setIgnoreAnchorPointForPosition(false);
    }
    return menu;
}

engine::Menu* VespraUtil::createMenu(const engine::Size& size) {
    engine::Menu* menu = createMenu();
    if (menu != nullptr) {
        menu->setContentSize(size);
    }
    return menu;
}

engine::ClippingNode* VespraUtil::createClipingNode(const engine::Size& size) {
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4B white(255, 255, 255, 255);
    // The stencil is a filled rectangle from the origin to the given size. Not being inverted, the
    // clip shows what lies inside it.
    stencil->drawPolygon({engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(size.width, size.height),
                          engine::Vec2(0, size.height)},
                         white, 1, white);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    if (clip != nullptr) {
        clip->setContentSize(size);
        clip->setInverted(false);
    }
    return clip;
}

// A node counts as shown only if it and all its ancestors are visible; one hidden parent is enough
// for false. Whether it lies on the screen or in a running scene is not looked at.
bool VespraUtil::IsShow(const engine::Node* node) {
    // Needed on its own: the loop below would skip a null node and answer true.
    if (node == nullptr) {
        return false;
    }
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool VespraUtil::isFileExist(const std::string& path) {
    // Tests by opening for reading, so a file that exists but cannot be read counts as absent.
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

std::string VespraUtil::getExternalPath() {
    // The lambda runs on the first call only, so the Java side is asked once and the choice of
    // folder holds until the process ends.
    static const std::string path = [] {
        std::string root = OSUtil::getExternalPath();
        if (root.empty()) {
            // Without this the caches would land wherever the host process happens to run.
            root = engine::FileUtils::getInstance()->getWritablePath();
            engine::Log::print("no external path from the Java side, using the writable folder: %s", root.c_str());
        }
        std::string full = root + Constants::ANDROID_PATH_MAIN;
        engine::Log::print("using external path: %s", full.c_str());
        return full;
    }();
    return path;
}

// These words begin the picture file names, and isPostPicExit deletes by that beginning. None of
// them may be the start of another, or a scan for one type would remove the other's files.
std::string VespraUtil::getPostTypeString(int type) {
    switch (type) {
    case 1: return "post_discount";
    case 2: return "post_update";
    case 3: return "post_normal";
    case 4: return "post_dailyoffer";
    default: return "";
    }
}

// The URL enters the name only through its hash, so its slashes and other characters never reach
// the file system.
std::string VespraUtil::getPostPicFullPath(const std::string& url, int type) {
    return getExternalPath() + Constants::FOLDER_POST + getPostTypeString(type) + "_" + md5(url);
}

// Looks for this URL's picture among the files of one type and deletes the type's other finished
// files met on the way. It stops at the match, so outdated files listed after it stay for a later
// scan. Unfinished downloads are neither matched nor deleted.
bool VespraUtil::isPostPicExit(const std::string& url, const std::string& typeName) {
    if (typeName.empty()) {
        // Every file would match an empty name, and the scan would empty the whole folder.
        engine::Log::print("poster check without a poster type ignored");
        return false;
    }
    const std::string folder = getExternalPath() + Constants::FOLDER_POST;
    // Runs on the main thread at each hand-over: plain readdir, no per-entry path objects.
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (listing == nullptr) {
        return false;
    }
    const std::string wanted = md5(url);
    const size_t word = typeName.size();
    while (const dirent* entry = ::readdir(listing.get())) {
        const char* name = entry->d_name;
        const size_t length = std::strlen(name);
        // The length test guards the memcmp, which would otherwise read past the end of a short
        // name.
        if (length < word || std::memcmp(name, typeName.data(), word) != 0 ||
            endsWith(std::string(name, length), kDownloadSuffix)) {
            continue;
        }
        // The expected layout is type name, one character, hash. Checking the length first keeps
        // the offset into the name within bounds.
        if (length == word + 1 + wanted.size() && wanted.compare(0, wanted.size(), name + word + 1) == 0) {
            return true;
        }
        std::error_code error;
        // With an error code the call reports failure instead of throwing; a file that cannot be
        // deleted is left and the scan goes on.
        std::filesystem::remove(folder + name, error);
    }
    return false;
}

// Adds one character at a time and measures until the width reaches maxWidth. The character that
// reaches it is kept and the dots follow it, so the final text can be wider than maxWidth.
void VespraUtil::limitName(engine::Label* label, const std::string& name, float maxWidth) {
    const std::string s = CodingUtil::decodeUTF8(name);
    // A text is never narrower than its beginning: a name that fits whole keeps every character,
    // and its prefixes need no measuring.
    label->setString(s);
    if (label->getContentSize().width < maxWidth) {
        return;
    }
    const size_t n = s.size();
    size_t k = 1;
    while (k <= n) {
        // k counts bytes and here stands on a lead byte, so adding the rest completes the
        // character: a three-byte one at the start takes k from 1 to 3.
        k += trailingBytes(static_cast<unsigned char>(s[k - 1]));
        label->setString(s.substr(0, k));
        if (label->getContentSize().width >= maxWidth) {
            break;
        }
        ++k;
    }
    // k can pass the end after the last character or when the text stops inside one; brought back
    // to n, it means nothing was cut and no dots are added.
    k = std::min(k, n);
    label->setString(s.substr(0, k) + (k < n ? "..." : ""));
}

// The width limit covers the name alone, not the text around it. The format must take exactly one
// string; the name is passed as an argument, so percent signs in it are harmless.
void VespraUtil::limitNameInStr(engine::Label* label, const std::string& name, float maxWidth,
                                const std::string& format) {
    limitName(label, name, maxWidth);
    label->setString(StringConverter::toString(format.c_str(), label->getString().c_str()));
}

// The suffix is added after the limiting, so it is never cut and its width comes on top of
// maxWidth.
void VespraUtil::limitNameAddStr(engine::Label* label, const std::string& name, float maxWidth,
                                 const std::string& suffix) {
    limitName(label, name, maxWidth);
    label->setString(label->getString() + suffix);
}

void VespraUtil::showToast(const std::string& text, float duration) {
    OSUtil::showToast(text, duration);
}

// A Facebook id decides before the icon is looked at; with neither, the answer is -1.
int VespraUtil::getHeadIconType(const std::string& icon, const std::string& facebookId) {
    if (!facebookId.empty()) {
        return 1;
    }
    if (icon.empty()) {
        return -1;
    }
    // "999" gives 0 and "1000" gives 2. Text that is not a number reads as 0 and so also gives 0.
    return StringConverter::toInt(icon) < 1000 ? 0 : 2;
}

// The number goes in without padding or a range check: 7 gives "head_7.jpg".
std::string VespraUtil::getNormalHeadIconStr(int n) {
    return "image/en/head/head_" + std::to_string(n) + ".jpg";
}

