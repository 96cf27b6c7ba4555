/*
 * Builds one fixed-size table row from three children made once in init: a stretched frame, a
 * divider and an empty label. The owner then sets the text through setContent and switches the
 * frame as presses come and go; both use the children unchecked, so init must have succeeded
 * first.
 */
#include "gamedialog/ChatListItem.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(370, 48);
constexpr float kLineStretch = 37;
constexpr float kTextX = 10;

} // namespace

ChatListItem* ChatListItem::create()
{
    return engine::createWith(new ChatListItem(), [](ChatListItem& item) { return item.init(); });
}

bool ChatListItem::init()
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    if (!TableViewCell::init()) {
        return false;
    }
    setContentSize(kSize);
    highlight_ = VespraUtil::createScale9Sprite(CHAT_SELECTED, kSize.width, kSize.height, engine::Rect(5, 10, 6, 28));
    line_ = ResourceManager::getInstance()->createSprite(this, DIVIDING_LINE);
    label_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 22, 0xFFFFFF, engine::Size(),
                                               engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER));
    // The three are checked together before the first is used, so a missing one fails the whole
    // row.
    if (highlight_ == nullptr || line_ == nullptr || label_ == nullptr) {
        return false;
    }
    highlight_->setVisible(false);
    line_->setScaleX(kLineStretch);
    addChild(highlight_);
    addChild(line_);
    addChild(label_);
    LayoutUtil::layoutParentCenter(highlight_);
    // The divider's centre sits on the row's top edge, so it separates this row from the one
    // above.
    LayoutUtil::layout(line_, 0.5f, 0.5f, this, 0.5f, 1, true);
    return true;
}

void ChatListItem::setContent(const std::string& text)
{
    label_->setString(text);
    // The label's size changes with its text, so it is placed again after every change.
    LayoutUtil::layoutParentLeft(label_, kTextX);
}

void ChatListItem::highLight()
{
    highlight_->setVisible(true);
}

void ChatListItem::unHighLight()
{
    highlight_->setVisible(false);
}
