/*
 * Lays out a history row whose height follows its message. init makes two empty labels; setContent
 * fills the name first, since its final width decides how much room the message gets, and then
 * takes the row's height from the wrapped message. The list reads that height back from the
 * content size, so the content must be set before the table is reloaded.
 */
#include "gamedialog/ChatRecordListItem.h"

#include "engine/Label.h"
#include "model/ChatRecord.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kWidth = 370;
constexpr float kHeight = 25;
constexpr float kNameWidth = 90;
constexpr float kLineWidth = 360;
constexpr float kPadY = 4;
constexpr float kNameX = 5;
constexpr float kNameY = -2;
constexpr int kUserColor = 0x48E8F8;
constexpr int kOtherColor = 0x63D025;

engine::Label* rowLabel()
{
    return VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 18, 0xFFFFFF, engine::Size(),
                                             engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP));
}

} // namespace

ChatRecordListItem* ChatRecordListItem::create()
{
    return engine::createWith(new ChatRecordListItem(), [](ChatRecordListItem& item) { return item.init(); });
}

bool ChatRecordListItem::init()
{
    if (!TableViewCell::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    nameLabel_ = rowLabel();
    messageLabel_ = rowLabel();
    if (nameLabel_ == nullptr || messageLabel_ == nullptr) {
        return false;
    }
    nameLabel_->setAnchorPoint(engine::Vec2(0, 1));
    messageLabel_->setAnchorPoint(engine::Vec2(0, 1));
    addChild(nameLabel_);
    addChild(messageLabel_);
    return true;
}

void ChatRecordListItem::setContent(const ChatRecord* record)
{
    // Without a record the row keeps its present content and size.
    if (record == nullptr) {
        return;
    }
    const User* user = UserModel::getInstance()->getUser();
    // With no user loaded, each line gets the other players' colour.
    const bool mine = user != nullptr && user->getUserID() == record->getPlayerID();
    nameLabel_->setColor(VespraUtil::toColor3B(mine ? kUserColor : kOtherColor));
    VespraUtil::limitNameAddStr(nameLabel_, record->getPlayerName(), kNameWidth, ":");
    // A name label 60 wide leaves 360 - 60 = 300 for the message; the height of 0 lets it grow
    // with its lines.
    messageLabel_->setDimensions(kLineWidth - nameLabel_->getContentSize().width, 0);
    messageLabel_->setString(record->getChatMsg());
    // A message 44 high makes a row of 48. The size is set before the layout, because the name
    // hangs from the row's top edge and the message from the name.
    setContentSize(engine::Size(kWidth, messageLabel_->getContentSize().height + kPadY));
    LayoutUtil::layout(nameLabel_, 0, 1, this, 0, 1, true, kNameX, kNameY);
    LayoutUtil::layout(messageLabel_, 0, 1, nameLabel_, 1, 1, false);
}
