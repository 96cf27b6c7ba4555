/*
 * Builds a store button with the chip count beside it and keeps the two fitted together. Creation
 * makes the children and then sets a count of 0, which runs the first layout. Each later setCoin
 * rewrites the label and lays the node out again, because the button over the count and the node's
 * own size both depend on the label's width.
 */
#include "hall/StoreBtnNode.h"

#include <limits>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kCountPadding = 2;

} // namespace

StoreBtnNode* StoreBtnNode::create(float btnScale, float labelScale, BaseButton::Callback callback,
                                   float maxLabelWidth)
{
    return engine::createWith(new StoreBtnNode(), [&](StoreBtnNode& node) {
        return node.init(btnScale, labelScale, std::move(callback), maxLabelWidth);
    });
}

bool StoreBtnNode::init(float btnScale, float labelScale, BaseButton::Callback callback, float maxLabelWidth)
{
    if (!Node::init()) {
        return false;
    }
    btnScale_ = btnScale;
    labelScale_ = labelScale;
    maxLabelWidth_ = maxLabelWidth;
    // Both buttons get this same callback. A child that could not be created leaves its pointer
    // null, and the check below then makes creation fail.
    initItems(callback);
    if (storeBtn_ == nullptr || coinBtn_ == nullptr || menu_ == nullptr || coinLabel_ == nullptr) {
        return false;
    }
    setCoin(0);
    return true;
}

void StoreBtnNode::initItems(const BaseButton::Callback& callback)
{
    namespace hallscene = TextureConstants::image::en::hallscene;
    storeBtn_ = BaseButton::create(hallscene::STORE_BTN_A, hallscene::STORE_BTN_B, callback, engine::Size());
    // The 1 by 1 size is a placeholder; layout() stretches this button over the count.
    coinBtn_ = BaseButton::create(callback, engine::Size(1, 1));
    menu_ = VespraUtil::createMenu();
    // The glyph map starts at '0', so ':', ';' and '<', which follow '9' in ASCII, can serve as
    // extra glyphs.
    coinLabel_ = VespraUtil::createLabelWithCharMap("", hallscene::COIN_NUM, GLYPH_WIDTH, GLYPH_HEIGHT, '0',
                                                    GLYPH_KERNING);
    if (storeBtn_ == nullptr || coinBtn_ == nullptr || menu_ == nullptr || coinLabel_ == nullptr) {
        return;
    }
    storeBtn_->setScale(btnScale_);
    coinLabel_->setScale(labelScale_);
    menu_->addChild(storeBtn_);
    menu_->addChild(coinBtn_);
    addChild(menu_);
    addChild(coinLabel_);
}

std::string StoreBtnNode::getCoinStr(int64_t coin)
{
    std::string text = ":";
    if (coin < 0) {
        text += "<";
        // The one amount whose negation does not fit shows as the largest one.
        coin = coin == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -coin;
    }
    return text + VespraUtil::getScientificNotation(coin, ";");
}

void StoreBtnNode::setCoin(int64_t coin)
{
    coinLabel_->setString(getCoinStr(coin));
    layout();
}

void StoreBtnNode::setEnable(bool enable)
{
    storeBtn_->setEnabled(enable);
    coinBtn_->setEnabled(enable);
    menu_->setEnabled(enable);
}

void StoreBtnNode::layout()
{
    const float labelWidth = coinLabel_->getContentSize().width;
    // With a label 200 wide, a scale of 0.5 and a maximum of 80, the count would take 100, so the
    // scale becomes 0.4 and it takes exactly 80.
    if (labelWidth * labelScale_ > maxLabelWidth_ && labelWidth > 0) {
        coinLabel_->setScale(labelScale_ * maxLabelWidth_ / (labelWidth * labelScale_));
    }
    const float shownWidth = labelWidth * coinLabel_->getScale();
    const engine::Size btnSize = storeBtn_->getContentSize();
    const engine::Size size(btnSize.width * btnScale_ + shownWidth + kCountPadding, btnSize.height * btnScale_);
    setContentSize(size);
    menu_->setContentSize(size);
    // The padding is also part of the node's width, so this button fills all the room right of the
    // store button.
    coinBtn_->setContentSize(engine::Size(shownWidth + kCountPadding, size.height));
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentLeft(storeBtn_);
    LayoutUtil::layoutRight(coinBtn_, storeBtn_);
    LayoutUtil::layoutParentRight(coinLabel_);
}
