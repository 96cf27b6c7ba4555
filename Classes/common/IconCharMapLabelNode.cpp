/*
 * Shows a shortened chip amount as a row of icon, whole part, point picture and remainder.
 * setChipNum is the entry point: getNumStrKMB turns the number into two label texts and decides
 * whether the point shows, then layout measures the results and places them. That order matters
 * because layout reads the label sizes and the point's visibility.
 */
#include "common/IconCharMapLabelNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// The point picture overlaps the digits beside it by this much.
constexpr float kPointOverlap = 4;

engine::Sprite* pictureOrEmpty(engine::Node* owner, const std::string& path) {
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(owner, path);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

} // namespace

IconCharMapLabelNode* IconCharMapLabelNode::create(const std::string& iconImage, const std::string& pointImage,
                                                   const std::string& charMapImage, int glyphWidth, int glyphHeight,
                                                   float gap, float offsetY, int firstChar, float kerning,
                                                   float iconScale) {
    return engine::createWith(new IconCharMapLabelNode(), [&](IconCharMapLabelNode& node) {
        return node.init(iconImage, pointImage, charMapImage, glyphWidth, glyphHeight, gap, offsetY, firstChar,
                         kerning, iconScale);
    });
}

bool IconCharMapLabelNode::init(const std::string& iconImage, const std::string& pointImage,
                                const std::string& charMapImage, int glyphWidth, int glyphHeight, float gap,
                                float offsetY, int firstChar, float kerning, float iconScale) {
    if (!Node::init()) {
        return false;
    }
    gap_ = gap;
    offsetY_ = offsetY;
    iconScale_ = iconScale;
    icon_ = pictureOrEmpty(this, iconImage);
    icon_->setScale(iconScale_);
    point_ = pictureOrEmpty(this, pointImage);
    // The amount is split over two labels so that the point picture can stand between them. Both
    // stay empty until setChipNum is called.
    wholeLabel_ = VespraUtil::createLabelWithCharMap("", charMapImage, glyphWidth, glyphHeight, firstChar, kerning);
    restLabel_ = VespraUtil::createLabelWithCharMap("", charMapImage, glyphWidth, glyphHeight, firstChar, kerning);
    if (wholeLabel_ == nullptr || restLabel_ == nullptr) {
        return false;
    }
    addChild(icon_);
    addChild(point_);
    addChild(wholeLabel_);
    addChild(restLabel_);
    layout();
    return true;
}

void IconCharMapLabelNode::setChipNum(int64_t chips) {
    getNumStrKMB(chips);
    layout();
}

// 1234567 is divided twice to 1.234567, so g is 12 and the labels become "=1" and "2;" with the
// point between. -1500 gives ">1" and "5:". Zero gets no sign. Calling this alone changes the
// texts but leaves the old positions.
void IconCharMapLabelNode::getNumStrKMB(int64_t chips) {
    std::string sign;
    uint64_t amount = static_cast<uint64_t>(chips);
    if (chips < 0) {
        sign = ">";
        // Negating as unsigned also works for the smallest int64_t, whose positive value does not
        // fit in int64_t.
        amount = 0 - amount;
    } else if (chips > 0) {
        sign = "=";
    }
    double q = static_cast<double>(amount);
    int k = -1;
    // At most three divisions, so k ends between -1 and 2 and stays a valid index into kUnits.
    // Larger amounts keep a long whole part: 5000000000000 shows as 5000 with "<".
    while (q >= 1000 && k <= 1) {
        q /= 1000;
        ++k;
    }
    // Holds the amount in tenths, cut off and not rounded: 999999 becomes 9999 tenths, shown as
    // 999.9 with ":", not as 1000.
    const auto g = static_cast<uint64_t>(q * 10);
    wholeLabel_->setString(sign + std::to_string(g / 10));
    std::string rest;
    point_->setVisible(false);
    if (g % 10 > 0) {
        point_->setVisible(true);
        rest = std::to_string(g % 10);
    }
    // These glyphs, like the two signs, directly follow "9" in ASCII, so a character map that runs
    // on from the digits can hold them.
    static const char* const kUnits[] = {":", ";", "<"};
    if (k >= 0) {
        rest += kUnits[k];
    }
    restLabel_->setString(rest);
}

void IconCharMapLabelNode::layout() {
    // The gap left for the point is narrower than its picture: a width of 10 adds 6. With the -2
    // offset below, it overlaps by 2 on either side.
    const float extra = point_->isVisible() ? point_->getContentSize().width - kPointOverlap : 0;
    const engine::Size& icon = icon_->getContentSize();
    setContentSize(engine::Size(iconScale_ * icon.width + gap_ + wholeLabel_->getContentSize().width +
                                    restLabel_->getContentSize().width + extra,
                                iconScale_ * icon.height));
    LayoutUtil::layoutParentLeft(icon_, 0, 0);
    LayoutUtil::layoutRight(wholeLabel_, icon_, gap_, offsetY_);
    LayoutUtil::layoutRight(point_, wholeLabel_, -2, 0);
    // Placed from the right edge, so it relies on the content size set above having room for all
    // the parts.
    LayoutUtil::layoutParentRight(restLabel_, 0, offsetY_);
}
