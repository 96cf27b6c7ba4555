/*
 * Opens TrueType faces through SDL_ttf, measures lines of text and draws them into images.
 * Font::get starts the library once and shares one Font per name, pixel size and outline width
 * through a static map. Measuring and drawing follow the same split: without kerning a line is
 * handled whole, with kerning character by character. Widths are remembered in mutable members, so
 * even the const methods write to the font.
 */
#include "engine/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// As wide as the game's own bold face letter for letter: the texts' line breaks and the sizes of the
// boxes they sit in were made for those widths.
const char* const kBoldSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
// Raised at the start of each render() call, even when no image can be made.
uint64_t renderCount = 0;
// Lines a font remembers before it starts over: a friends page of a few hundred rows, not a book.
constexpr size_t kRememberedLines = 4096;

using FontKey = std::tuple<std::string, int, int>;

// Transparent, so a lookup compares against the caller's name and copies it only for a new font.
using FontMap = std::map<FontKey, std::shared_ptr<Font>, std::less<>>;

// The map holds a shared_ptr to each opened font, so a font stays open after its last user lets go
// of it.
FontMap& openFonts() {
    static FontMap fonts;
    return fonts;
}

bool ensureTtf() {
    // The initialiser runs once, so a failed start is remembered and not tried again.
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            Log::print("Font: SDL_ttf init failed (%s)", TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

SDL_Color toSdl(const Color4B& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

Font::Font(TTF_Font* font, std::string file, int outline) : font_(font), file_(std::move(file)), outline_(outline) {}

// The Font owns its TTF_Font; with copying deleted, the handle is closed once.
Font::~Font() { TTF_CloseFont(font_); }

// A file found through the search paths wins. Otherwise the ending of the name picks the system
// face, and case counts: "x.ttf" gets the bold one, "x.TTF" and "arial" the regular one.
std::string Font::resolve(const std::string& name) {
    const std::string own = FileUtils::getInstance()->fullPathForFilename(name);
    if (!own.empty()) {
        return own;
    }
    // Our one TrueType face is a bold sans; system font names get the regular sans.
    const bool trueType = endsWith(name, ".ttf") || endsWith(name, ".otf");
    return trueType ? kBoldSans : kSans;
}

std::shared_ptr<Font> Font::get(const std::string& name, float size, int outline) {
    if (!ensureTtf()) {
        return nullptr;
    }
    // Rounded and kept at 1 or more, so sizes 12.4 and 12 share one font and a size of 0 opens at
    // 1 pixel.
    const int pixels = std::max(1, int(std::lround(size)));
    const int outlineWidth = std::max(0, outline);
    auto& fonts = openFonts();
    auto found = fonts.find(std::forward_as_tuple(name, pixels, outlineWidth));
    if (found != fonts.end()) {
        return found->second;
    }
    const std::string file = resolve(name);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        Log::print("Font: cannot open %s for %s (%s)", file.c_str(), name.c_str(), TTF_GetError());
        // A failure is not stored in the map, so the next call with this name tries the file
        // again.
        return nullptr;
    }
    // Has to be set before anything is measured: the widths below have the outline subtracted from
    // them.
    TTF_SetFontOutline(font, outlineWidth);
    auto made = std::shared_ptr<Font>(new Font(font, file, outlineWidth));
    fonts.emplace(FontKey{name, pixels, outlineWidth}, made);
    return made;
}

int Font::getLineHeight() const { return TTF_FontLineSkip(font_); }

int Font::getHeight() const { return TTF_FontHeight(font_); }

float Font::measure(const std::string& line, float kerning) const {
    if (line.empty()) {
        return 0;
    }
    if (kerning == 0) {
        const auto known = lineWidths_.find(line);
        if (known != lineWidths_.end()) {
            return known->second;
        }
        int w = 0;
        TTF_SizeUTF8(font_, line.c_str(), &w, nullptr);
        // At 4096 entries all are dropped before the next insert, so the map never holds more than
        // that.
        if (lineWidths_.size() >= kRememberedLines) {
            lineWidths_.clear();
        }
        // The outline widens a line on both sides: 40 pixels measured with an outline of 2 are
        // remembered as 36.
        return lineWidths_.emplace(line, float(std::max(0, w - 2 * outline_))).first->second;
    }
    float width = 0;
    size_t count = 0;
    for (size_t at = 0; at < line.size(); ++count) {
        // The length must be at least 1, or the loop would not advance.
        const size_t bytes = Utf8::characterLength(line, at);
        width += characterWidth(line, at, bytes);
        at += bytes;
    }
    // Kerning goes between characters, so three of them have two gaps: widths 10, 12 and 8 with a
    // kerning of 2 give 34. The count is at least 1 because an empty line returned earlier, and a
    // strongly negative kerning stops at 0.
    return std::max(0.0f, width + kerning * float(count - 1));
}

float Font::characterWidth(const std::string& text, size_t at, size_t bytes) const {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (bytes == 1 && lead < 128) {
        if (!asciiKnown_[lead]) {
            const char one[2] = {char(lead), 0};
            int w = 0;
            TTF_SizeUTF8(font_, one, &w, nullptr);
            asciiWidths_[lead] = float(w - 2 * outline_);
            asciiKnown_[lead] = true;
        }
        return asciiWidths_[lead];
    }
    // The top byte holds the count and the lower seven the character itself: the bytes C3 A9 give
    // 0x020000000000A9C3. Stopping at seven keeps the bytes out of the count's place; a UTF-8
    // character has at most four.
    uint64_t key = uint64_t(bytes) << 56;
    for (size_t i = 0; i < bytes && i < 7; ++i) {
        key |= uint64_t(static_cast<unsigned char>(text[at + i])) << (8 * i);
    }
    const auto found = characterWidths_.find(key);
    if (found != characterWidths_.end()) {
        return found->second;
    }
    int w = 0;
    TTF_SizeUTF8(font_, text.substr(at, bytes).c_str(), &w, nullptr);
    return characterWidths_.emplace(key, float(w - 2 * outline_)).first->second;
}

Image Font::render(const std::string& line, const Color4B& color, float kerning) const {
    ++renderCount;
    Image out;
    // measure() took the outline off, but the drawn glyphs include it, so both sides are added
    // back.
    const int width = int(std::ceil(measure(line, kerning))) + 2 * outline_;
    // An empty line has width 0, which initWithSize refuses, hence the minimum of 1.
    if (!out.initWithSize(std::max(1, width), std::max(1, getHeight() + 2 * outline_))) {
        return out;
    }
    const auto chars = kerning == 0 ? std::vector<std::string>{line} : Utf8::characters(line);
    float pen = 0;
    for (const std::string& piece : chars) {
        SDL_Surface* glyphs = piece.empty() ? nullptr : TTF_RenderUTF8_Blended(font_, piece.c_str(), toSdl(color));
        if (!glyphs) {
            // An empty or failed piece draws nothing and leaves the pen where it is.
            continue;
        }
        SDL_Rect at{int(std::lround(pen)), 0, glyphs->w, glyphs->h};
        // Pieces never overlap much; blending keeps a negative kerning from cutting the neighbour.
        SDL_SetSurfaceBlendMode(glyphs, kerning < 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, out.getSurface(), &at);
        // Only the width inside the outline moves the pen, in step with the widths measure() adds
        // up.
        pen += float(glyphs->w - 2 * outline_) + kerning;
        SDL_FreeSurface(glyphs);
    }
    return out;
}

uint64_t Font::getRenderCount() { return renderCount; }

// Clears the whole-line widths only; the widths of single characters stay remembered.
void Font::forgetLineWidths() {
    for (auto& open : openFonts()) {
        open.second->lineWidths_.clear();
    }
}

} // namespace engine
