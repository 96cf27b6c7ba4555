/*
 * Shows a reward caption, a half-size chip pile and an amount side by side. setCoin turns the
 * amount into characters of the picture font through getCoinStr, then lays the row out again
 * because its width follows the text.
 */
#include "hall/LevelUpRewardNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kChipsScale = 0.5f;
constexpr int64_t kGroupedUpTo = 100000;
const char kSuffixes[] = {':', ';', '<'};

} // namespace

LevelUpRewardNode* LevelUpRewardNode::create()
{
    return engine::createWith(new LevelUpRewardNode(), [](LevelUpRewardNode& node) { return node.init(); });
}

bool LevelUpRewardNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    using TextureConstants::image::en::hallscene::level_up::REWARD;
    using TextureConstants::image::en::store::CHIPS_3;
    using TextureConstants::image::en::store::CHIP_NUM;
    caption_ = ResourceManager::getInstance()->createSprite(this, REWARD);
    chips_ = ResourceManager::getInstance()->createSprite(this, CHIPS_3);
    amount_ = VespraUtil::createLabelWithCharMap("", CHIP_NUM, 34, 40, '0', -9);
    // Checked before any use, since setScale and layout below need all three nodes.
    if (caption_ == nullptr || chips_ == nullptr || amount_ == nullptr) {
        return false;
    }
    chips_->setScale(kChipsScale);
    addChild(caption_);
    addChild(chips_);
    addChild(amount_);
    layout();
    return true;
}

void LevelUpRewardNode::setCoin(int64_t amount)
{
    amount_->setString(getCoinStr(amount));
    layout();
}

std::string LevelUpRewardNode::getCoinStr(int64_t amount)
{
    // Amounts up to and including 100000 are written out in groups, so 100000 gives "=100>000".
    if (amount <= kGroupedUpTo) {
        return "=" + VespraUtil::getScientificNotation(amount, ">");
    }
    double x = static_cast<double>(amount);
    int suffix = -1;
    // Runs at least once, as amounts here are above 100000, so suffix is a valid index afterwards.
    // 250000 becomes 250 with suffix 0, giving "=250:"; 1234567 takes two rounds and is cut to
    // "=1;". The limit on suffix stops at billions, so five trillion gives "=5000<".
    while (x >= 1000 && suffix <= 1) {
        x /= 1000;
        ++suffix;
    }
    return "=" + std::to_string(static_cast<int64_t>(x)) + kSuffixes[suffix];
}

void LevelUpRewardNode::layout()
{
    // The content size ignores the node's scale, so the scale is applied by hand.
    const engine::Size chips = chips_->getContentSize() * kChipsScale;
    setContentSize(engine::Size(caption_->getContentSize().width + chips.width + amount_->getContentSize().width,
                                chips.height));
    LayoutUtil::layoutParentLeft(caption_, 0, -12);
    LayoutUtil::layoutRight(chips_, caption_, 0, 12);
    LayoutUtil::layoutRight(amount_, chips_, 0, -10);
}
