/*
 * Draws an amount shortened to a whole part, at most one decimal and a unit glyph, using two
 * labels and a point sprite. getTexts does the arithmetic without touching a node. setExtraCoin
 * copies its result into the parts and then calls layout, which reads their sizes and the point's
 * visibility, so both must be set before it.
 */
#include "store/ExtraCoinNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kGlyphWidth = 34;
constexpr int kGlyphHeight = 40;
constexpr float kKerning = -7;
constexpr float kPointGap = -5;
constexpr float kTrimWithPoint = 10;
constexpr float kTrimWithoutPoint = 5;
// Indexed by the number of divisions in getTexts, which stops at 3, so the table needs exactly
// these four entries.
const char* const kUnits[] = {"", ":", ";", "<"};

} // namespace

ExtraCoinNode* ExtraCoinNode::create()
{
    return engine::createWith(new ExtraCoinNode(), [](ExtraCoinNode& node) { return node.init(); });
}

bool ExtraCoinNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    using TextureConstants::image::en::store::CHIP_NUM;
    using TextureConstants::image::en::store::NUM_POINT;
    whole_ = VespraUtil::createLabelWithCharMap("", CHIP_NUM, kGlyphWidth, kGlyphHeight, '0', kKerning);
    fraction_ = VespraUtil::createLabelWithCharMap("", CHIP_NUM, kGlyphWidth, kGlyphHeight, '0', kKerning);
    point_ = ResourceManager::getInstance()->createSprite(this, NUM_POINT);
    if (whole_ == nullptr || fraction_ == nullptr || point_ == nullptr) {
        return false;
    }
    for (engine::Node* part : {static_cast<engine::Node*>(whole_), static_cast<engine::Node*>(point_),
                               static_cast<engine::Node*>(fraction_)}) {
        part->setScale(SCALE);
        addChild(part);
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout();
    setVisible(false);
    return true;
}

// The tenth comes from the remainder in integers: a floating-point fraction misses it for many
// amounts (2,300 would read 2.2K).
ExtraCoinNode::Texts ExtraCoinNode::getTexts(int64_t chips)
{
    int64_t unit = 1;
    int divisions = 0;
    // 1,234,567 leaves the loop with a unit of 1,000,000 after two divisions. The limit of 3 keeps
    // larger amounts in billions, so 5,000,000,000,000 has the whole part 5000.
    while (divisions < 3 && chips / unit >= 1000) {
        unit *= 1000;
        ++divisions;
    }
    Texts texts;
    texts.whole = "?=" + std::to_string(chips / unit);
    if (divisions == 0) {
        return texts;
    }
    // Further digits are cut, not rounded. 1,250,000 leaves 250,000, and 250,000 * 10 / 1,000,000
    // is 2, so the fraction is "2;". For 2,050 the tenth is 0, which leaves just ":" and no point.
    const int64_t tenth = chips % unit * 10 / unit;
    texts.point = tenth > 0;
    texts.fraction = (tenth > 0 ? std::to_string(tenth) : std::string()) + kUnits[divisions];
    return texts;
}

void ExtraCoinNode::setExtraCoin(int64_t chips)
{
    if (chips <= 0) {
        setVisible(false);
        return;
    }
    const Texts texts = getTexts(chips);
    whole_->setString(texts.whole);
    fraction_->setString(texts.fraction);
    point_->setVisible(texts.point);
    layout();
}

void ExtraCoinNode::layout()
{
    const bool point = point_->isVisible();
    float width = whole_->getContentSize().width + fraction_->getContentSize().width;
    if (point) {
        width += point_->getContentSize().width;
    }
    // Content sizes are unscaled, so the scale is applied by hand before the trim: a whole part of
    // 100, a fraction of 40 and a point of 20 give 160 * 0.75 - 10 = 110. As the fraction hangs
    // from the right edge, the trim pulls it towards the whole part.
    width = width * SCALE - (point ? kTrimWithPoint : kTrimWithoutPoint);
    setContentSize(engine::Size(width, whole_->getContentSize().height * SCALE));
    LayoutUtil::layoutParentLeft(whole_);
    LayoutUtil::layoutRight(point_, whole_, kPointGap);
    LayoutUtil::layoutParentRight(fraction_);
}
