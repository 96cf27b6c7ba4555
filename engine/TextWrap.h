#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

// Breaks a paragraph into lines as a reader fills them: a line ends at the last space before the
// first character that would make it wider than the width, or just before that character when the
// line has no space; the space at a break is dropped. Costs about one measure of each line: the
// font's remembered character widths say where a line will end, and the font's own measure of the
// line (kerning and all) confirms it.
class TextWrap {
public:
    struct Line {
        std::string text;
        float width = 0;  // as Font::measure gives it
    };

    static std::vector<Line> lines(const Font& font, const std::string& paragraph, float maxWidth, float kerning);
};

} // namespace engine
