#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"

// A label style: built (its strings taken, so a literal is copied once), copied into
// VespraUtil::createLabel or a widget, and thrown away. Colours are 0xRRGGBB (the top byte is
// ignored, so -1 is white). A shadow needs a non-zero offset; an outline and its kerning apply only
// to TrueType labels; the shadow wins over the outline.
class LabelData {
public:
    LabelData(std::string text, std::string fontName, float fontSize, int fontColor,
              const engine::Size& dimensions = engine::Size(),
              engine::TextHAlignment hAlignment = engine::TextHAlignment::LEFT,
              engine::TextVAlignment vAlignment = engine::TextVAlignment::TOP);
    LabelData(std::string text, std::string fontName, float fontSize, const engine::Size& shadowOffset, int shadowColor,
              int fontColor, const engine::Size& dimensions = engine::Size(),
              engine::TextHAlignment hAlignment = engine::TextHAlignment::LEFT,
              engine::TextVAlignment vAlignment = engine::TextVAlignment::TOP);
    // The outline size is stored truncated toward zero.
    LabelData(std::string text, std::string fontName, float fontSize, int outlineColor, float outlineSize,
              float kerning, int fontColor, const engine::Size& dimensions = engine::Size(),
              engine::TextHAlignment hAlignment = engine::TextHAlignment::LEFT,
              engine::TextVAlignment vAlignment = engine::TextVAlignment::TOP);
    LabelData(const LabelData& other) = default;
    LabelData& operator=(const LabelData& other) = default;
    ~LabelData() = default;

    std::string text;
    std::string fontName;
    float fontSize = 0;
    int fontColor = 0;
    engine::Size dimensions;
    engine::TextHAlignment hAlignment = engine::TextHAlignment::LEFT;
    engine::TextVAlignment vAlignment = engine::TextVAlignment::TOP;
    bool hasShadow = false;
    int shadowColor = 0;
    engine::Size shadowOffset;
    bool hasOutline = false;
    int outlineColor = 0;
    int outlineSize = 0;
    float kerning = 0;
};
