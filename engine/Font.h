#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType face at one pixel size (and outline width), over SDL2_ttf. A font file missing under
// the asset root falls back to a DejaVu face of the system, so metrics are real everywhere.
// Main thread only.
class Font {
public:
    // name: a font file ("fonts/swissb.ttf") or a system font name ("arial"). nullptr only when not
    // even the fallback face can be opened.
    static std::shared_ptr<Font> get(const std::string& name, float size, int outline = 0);

    int getLineHeight() const;
    int getHeight() const;
    int getOutline() const { return outline_; }
    const std::string& getFile() const { return file_; }

    // Advance width of one line; kerning is extra space between characters. Lines measured without a
    // kerning are remembered by their exact text: rows repeat their captions, and drawing a label
    // measures its lines again.
    float measure(const std::string& line, float kerning) const;
    // The width of the character of `bytes` bytes at byte `at` measured alone, as measure() takes
    // it with a kerning; shaped once per font and remembered.
    float characterWidth(const std::string& text, size_t at, size_t bytes) const;
    // The line drawn in the colour, getHeight() + 2 * outline pixels high.
    Image render(const std::string& line, const Color4B& color, float kerning) const;

    // Lines rasterised so far by every font: tests and benchmarks read it to see re-renders.
    static uint64_t getRenderCount();
    // Forgets the line widths every font remembers, as before a first build: benchmarks and tests.
    static void forgetLineWidths();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

private:
    Font(TTF_Font* font, std::string file, int outline);
    static std::string resolve(const std::string& name);

    TTF_Font* font_;
    std::string file_;
    int outline_;
    // ASCII by code; the rest keyed by the character's bytes, packed with their count.
    mutable std::array<float, 128> asciiWidths_{};
    mutable std::bitset<128> asciiKnown_;
    mutable std::unordered_map<uint64_t, float> characterWidths_;
    mutable std::unordered_map<std::string, float> lineWidths_;
};

} // namespace engine
