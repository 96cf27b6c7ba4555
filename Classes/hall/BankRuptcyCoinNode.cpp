/*
 * Shows a chip pile with an amount beside it in a picture font. A new amount changes the label's
 * width, so setCoin runs layout again to resize the node and place the label.
 */
#include "hall/BankRuptcyCoinNode.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kChipsScale = 0.65f;

} // namespace

BankRuptcyCoinNode* BankRuptcyCoinNode::create()
{
    return engine::createWith(new BankRuptcyCoinNode(), [](BankRuptcyCoinNode& node) { return node.init(); });
}

bool BankRuptcyCoinNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    using TextureConstants::image::en::store::CHIPS_5;
    using TextureConstants::image::en::store::CHIP_NUM;
    chips_ = ResourceManager::getInstance()->createSprite(this, CHIPS_5);
    // The picture's cells follow the character codes from '0' on, so the '=' and '>' of getCoinStr
    // are cells 13 and 14, counted from 0.
    amount_ = VespraUtil::createLabelWithCharMap("", CHIP_NUM, 34, 40, '0', -9);
    if (chips_ == nullptr || amount_ == nullptr) {
        return false;
    }
    chips_->setScale(kChipsScale);
    addChild(chips_);
    addChild(amount_);
    layout();
    return true;
}

void BankRuptcyCoinNode::setCoin(int64_t amount)
{
    amount_->setString(getCoinStr(amount));
    layout();
}

std::string BankRuptcyCoinNode::getCoinStr(int64_t amount)
{
    return "=" + VespraUtil::getScientificNotation(amount, ">");
}

void BankRuptcyCoinNode::layout()
{
    // The content size leaves out the sprite's own scale, so it is applied here to match the pile
    // as drawn.
    const engine::Size chips = chips_->getContentSize() * kChipsScale;
    setContentSize(engine::Size(chips.width + amount_->getContentSize().width, chips.height));
    LayoutUtil::layoutParentLeft(chips_);
    LayoutUtil::layoutRight(amount_, chips_, -4, -14);
}
