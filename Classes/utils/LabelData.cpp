/*
 * Fills a label style in one of three ways, plain, shadowed or outlined: the constructor chosen
 * sets the matching flag, and the fields of an effect it does not take keep their defaults from
 * the header.
 */
#include "utils/LabelData.h"

#include <utility>

LabelData::LabelData(std::string text_, std::string fontName_, float fontSize_, int fontColor_,
                     const engine::Size& dimensions_, engine::TextHAlignment hAlignment_,
                     engine::TextVAlignment vAlignment_)
    : text(std::move(text_)), fontName(std::move(fontName_)), fontSize(fontSize_), fontColor(fontColor_),
      dimensions(dimensions_), hAlignment(hAlignment_), vAlignment(vAlignment_) {}

// Both colours are plain ints with the shadow's first, so swapping them still compiles. The flag
// is set even when the offset is zero.
LabelData::LabelData(std::string text_, std::string fontName_, float fontSize_, const engine::Size& shadowOffset_,
                     int shadowColor_, int fontColor_, const engine::Size& dimensions_,
                     engine::TextHAlignment hAlignment_, engine::TextVAlignment vAlignment_)
    : text(std::move(text_)), fontName(std::move(fontName_)), fontSize(fontSize_), fontColor(fontColor_),
      dimensions(dimensions_), hAlignment(hAlignment_), vAlignment(vAlignment_), hasShadow(true),
      shadowColor(shadowColor_), shadowOffset(shadowOffset_) {}

// An outlineSize_ of 2.9 is stored as 2, and 0.5 becomes 0 while hasOutline stays true.
LabelData::LabelData(std::string text_, std::string fontName_, float fontSize_, int outlineColor_, float outlineSize_,
                     float kerning_, int fontColor_, const engine::Size& dimensions_,
                     engine::TextHAlignment hAlignment_, engine::TextVAlignment vAlignment_)
    : text(std::move(text_)), fontName(std::move(fontName_)), fontSize(fontSize_), fontColor(fontColor_),
      dimensions(dimensions_), hAlignment(hAlignment_), vAlignment(vAlignment_), hasOutline(true),
      outlineColor(outlineColor_), outlineSize(static_cast<int>(outlineSize_)), kerning(kerning_) {}
