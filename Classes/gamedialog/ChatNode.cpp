/*
 * Fits a bubble to its text and runs it through one timed fade. setString measures the label,
 * derives the size of background and node from it and places both again; show touches neither text
 * nor size, so a new line needs setString first.
 */
#include "gamedialog/ChatNode.h"

#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kWidth = 220;
constexpr float kHeight = 53;
constexpr float kWrapWidth = 205;
constexpr float kNarrowLabel = 34;
constexpr float kMinWidth = 50;
constexpr float kPadX = 16;
constexpr float kPadY = 29;
constexpr float kLabelRise = 5;
constexpr float kFade = 0.5f;
constexpr float kHold = 5;

} // namespace

ChatNode* ChatNode::create(int mirrored)
{
    return engine::createWith(new ChatNode(mirrored), [](ChatNode& node) { return node.init(); });
}

bool ChatNode::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    // Without the cascade the fade would change only the node's own opacity and leave background
    // and label fully opaque.
    setCascadeOpacityEnabled(true);
    bg_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::dialog::CHAT_BG, kWidth, kHeight,
                                         engine::Rect(32, 10, 8, 16));
    label_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 20, 0x6F3400, engine::Size(),
                                               engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP));
    if (bg_ == nullptr || label_ == nullptr) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    if (mirrored_ == 1) {
        // Only the background is flipped, so the text stays readable; the anchor at the right edge
        // makes extra width extend to the left.
        bg_->setScaleX(-1);
        setAnchorPoint(engine::Vec2(1, 0));
    }
    addChild(bg_);
    addChild(label_);
    setVisible(false);
    layout();
    return true;
}

void ChatNode::setString(const std::string& text)
{
    // Drops the wrap width of an earlier long line, so that the natural width of the new text is
    // measured; only text wider than 205 is wrapped.
    label_->setDimensions(0, 0);
    label_->setString(text);
    if (label_->getContentSize().width > kWrapWidth) {
        label_->setDimensions(kWrapWidth, 0);
        label_->setString(text);
    }
    const engine::Size& labelSize = label_->getContentSize();
    // A label 100 wide and 24 high gives 116 by 53; one 20 wide gives the minimum of 50. At 34
    // both cases meet, since 34 + 16 = 50.
    const engine::Size size(labelSize.width < kNarrowLabel ? kMinWidth : labelSize.width + kPadX,
                            labelSize.height + kPadY);
    bg_->setPreferredSize(size);
    setContentSize(size);
    layout();
}

void ChatNode::show()
{
    setVisible(true);
    setOpacity(0);
    // An unfinished earlier cycle would otherwise go on fading the new line. A full cycle takes
    // 0.5 + 5 + 0.5 = 6 seconds.
    stopAllActions();
    runAction(engine::Sequence::create(engine::FadeIn::create(kFade), engine::DelayTime::create(kHold),
                                       engine::FadeOut::create(kFade)));
}

void ChatNode::layout()
{
    LayoutUtil::layoutParentCenter(bg_);
    LayoutUtil::layout(label_, 0.5f, 0.5f, bg_, 0.5f, 0.5f, false, 0, kLabelRise);
}
