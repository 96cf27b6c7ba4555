#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// An icon and a chip amount in a character-map font, abbreviated to one decimal with the unit
// glyphs ":" (K), ";" (M), "<" (B) and the sign glyphs "=" (positive) and ">" (negative).
class IconCharMapLabelNode : public engine::Node {
public:
    static IconCharMapLabelNode* create(const std::string& iconImage, const std::string& pointImage,
                                        const std::string& charMapImage, int glyphWidth, int glyphHeight, float gap,
                                        float offsetY, int firstChar, float kerning, float iconScale);
    virtual bool init(const std::string& iconImage, const std::string& pointImage, const std::string& charMapImage,
                      int glyphWidth, int glyphHeight, float gap, float offsetY, int firstChar, float kerning,
                      float iconScale);

    void setChipNum(int64_t chips);
    // Fills both labels and the point's visibility from the amount.
    void getNumStrKMB(int64_t chips);

    engine::Sprite* getIcon() const { return icon_; }
    engine::Sprite* getPoint() const { return point_; }
    engine::Label* getWholeLabel() const { return wholeLabel_; }
    engine::Label* getRestLabel() const { return restLabel_; }

protected:
    IconCharMapLabelNode() = default;
    using engine::Node::init;
    void layout();

private:
    engine::Sprite* icon_ = nullptr;       // children, in drawing order
    engine::Sprite* point_ = nullptr;
    engine::Label* wholeLabel_ = nullptr;
    engine::Label* restLabel_ = nullptr;
    float gap_ = 0;
    float offsetY_ = 0;
    float iconScale_ = 1;
};
