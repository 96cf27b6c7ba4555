/*
 * Shows one row of the messages list: a friend request, the summary of unfinished hands or the
 * latest line of a conversation. Each setInfo records the row's type and the other user's id,
 * fills the texts and then lets showActions pick the buttons for that type. The button callbacks
 * use the stored id to answer the request or to open the message dialog. In delete state a select
 * box takes the place of the buttons, and FriendManager is told whenever it is tapped.
 */
#include "friend/MessageListItem.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "friend/MessageDialog.h"
#include "friend/SelectToDeleteBtn.h"
#include "manager/FriendManager.h"
#include "model/AddFriendData.h"
#include "model/AllNoFinishHandResult.h"
#include "model/FriendData.h"
#include "model/FriendModel.h"
#include "model/MessageData.h"
#include "model/NoFinishHandResult.h"
#include "model/SingleMsg.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/TimeUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0xFF000000;
constexpr int kFromUser = 0;
constexpr int kPineapple = 1;
constexpr float kNameWidth = 530;
constexpr float kTextWidth = 680;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

BaseButton* blueButton(R::string::name caption, const std::string& disabled, engine::MenuItem::Callback callback)
{
    const LabelData style(text(caption), kFont, 20, Size(0, -1), kBlack, kWhite);
    // Without a disabled image the button is made from two images. Accept and refuse pass one,
    // because they are disabled once the request is answered; check passes none.
    return disabled.empty()
               ? BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, std::move(callback), &style, 3, Size())
               : BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, disabled, std::move(callback), &style, 3,
                                    Size());
}

} // namespace

MessageListItem* MessageListItem::create()
{
    return createRow(new MessageListItem());
}

bool MessageListItem::init()
{
    if (!FriendRowItem::init()) {
        return false;
    }
    initItems();
    // The system head, the new mark and the line are not tested here, so a row can do without
    // them.
    if (headIcon_ == nullptr || nameLabel_ == nullptr || textLabel_ == nullptr || timeLabel_ == nullptr ||
        replyButton_ == nullptr || acceptButton_ == nullptr || refuseButton_ == nullptr || checkButton_ == nullptr ||
        menu_ == nullptr || selectBox_ == nullptr) {
        return false;
    }
    // A new row has no content yet, so the select box, the mark and all action buttons stay hidden
    // until setInfo fills it.
    selectBox_->setVisible(false);
    setNew(false);
    showActions(false);
    layout();
    return true;
}

void MessageListItem::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    headIcon_ = HeadIconNode::create(44);
    systemHead_ = resources->createSprite(this, en::hallscene::friends::MESSAGE_SYS_HEAD);
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 25, kWhite));
    textLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 20, kWhite));
    timeLabel_ = VespraUtil::createLabel(LabelData("", kFont, 16, kWhite));
    newMark_ = resources->createSprite(this, en::hallscene::friends::NEW);
    const LabelData reply(text(R::string::reply), kFont, 20, Size(0, -1), kBlack, kWhite);
    replyButton_ = BaseButton::create(en::btn::GREEN_A, en::btn::GREEN_B,
                                      [this](engine::Ref* sender) { replyCallback(sender); },
                                      en::hallscene::friends::MESSAGE_REPLY, &reply, 20, 20, 1, 3, Size());
    acceptButton_ = blueButton(R::string::accept, en::btn::GREEN_C,
                               [this](engine::Ref* sender) { acceptCallback(sender); });
    refuseButton_ = blueButton(R::string::refuse, en::btn::GREEN_C,
                               [this](engine::Ref* sender) { refuseCallback(sender); });
    checkButton_ = blueButton(R::string::check, "", [this](engine::Ref* sender) { checkCallback(sender); });
    menu_ = TabelViewMenu::create(getContentSize(), false);
    selectBox_ = SelectToDeleteBtn::create([this] { selectCallback(); });
    if (systemHead_ != nullptr) {
        systemHead_->setScale(13.0f / 18.0f);
        // Only the unfinished hands row shows this picture, and it hides the head icon in
        // exchange.
        systemHead_->setVisible(false);
    }
    if (timeLabel_ != nullptr) {
        timeLabel_->setOpacity(127);
    }
    // Nothing is added when a button or the menu is missing; init then fails on the same test,
    // before layout can use them.
    if (replyButton_ == nullptr || acceptButton_ == nullptr || refuseButton_ == nullptr || checkButton_ == nullptr ||
        menu_ == nullptr) {
        return;
    }
    // The buttons belong to the menu, not to the row, so the touch rectangle given to the menu
    // applies to them.
    for (BaseButton* button : {replyButton_, acceptButton_, refuseButton_, checkButton_}) {
        menu_->addChild(button);
    }
    addChildren({headIcon_, systemHead_, nameLabel_, textLabel_, timeLabel_, newMark_, menu_, selectBox_, line_});
}

void MessageListItem::layout()
{
    LayoutUtil::layout(headIcon_, 0, 0.5f, this, 0, 0.5f, true, 29, 2);
    if (systemHead_ != nullptr) {
        LayoutUtil::layout(systemHead_, 0, 0.5f, this, 0, 0.5f, true, 29, 2);
    }
    // The name's bottom left corner sits near the middle of the icon's right edge and the text
    // hangs from the name's bottom, so the icon, the name and the text must be placed in that
    // order.
    LayoutUtil::layout(nameLabel_, 0, 0, headIcon_, 1, 0.5f, false, 11, -5);
    LayoutUtil::layout(textLabel_, 0, 1, nameLabel_, 0, 0, false);
    if (newMark_ != nullptr) {
        LayoutUtil::layoutParentLeftTop(newMark_);
    }
    LayoutUtil::layoutParentLeftTop(timeLabel_, 670, -13);
    LayoutUtil::layoutParentCenter(menu_);
    // These three share one spot, 90 in from the right edge, because showActions shows at most one
    // of them at a time. Refuse is placed by accept, so it comes after.
    for (BaseButton* right : {replyButton_, acceptButton_, checkButton_}) {
        LayoutUtil::layout(right, 0.5f, 0.5f, menu_, 1, 0.5f, true, -90, 0);
    }
    LayoutUtil::layoutLeft(refuseButton_, acceptButton_, -19, 0);
    // The select box takes the same distance from the right as the buttons, which setDeleteState
    // hides while it is shown.
    LayoutUtil::layout(selectBox_, 0.5f, 0.5f, this, 1, 0.5f, true, -90, 2);
    layoutLine();
}

void MessageListItem::setNew(bool isNew)
{
    if (newMark_ != nullptr) {
        newMark_->setVisible(isNew);
    }
}

void MessageListItem::setInfo(const AddFriendData& request)
{
    type_ = MESSAGE_ITEM_FRIEND_REQUEST;
    uid_ = request.getUserID();
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), request.getIcon(), request.getFacebookID(), 1);
    VespraUtil::limitNameAddStr(nameLabel_, request.getName(), kNameWidth, ":");
    VespraUtil::limitName(textLabel_, TextFill::fillAll(text(R::string::friend_request_from), {request.getName()}),
                          kTextWidth);
    // A request row shows no date.
    timeLabel_->setVisible(false);
    // An answered request still shows both buttons, but disabled.
    acceptButton_->setEnabled(!request.getHasDeal());
    refuseButton_->setEnabled(!request.getHasDeal());
    // The mark needs both conditions: a request flagged as new loses it once it has been answered.
    setNew(request.getIsNew() && !request.getHasDeal());
    showActions(true);
    layout();
}

void MessageListItem::setInfo(const AllNoFinishHandResult& results)
{
    type_ = MESSAGE_ITEM_HAND_RESULT;
    // This row stands for all unfinished hands and has no single partner, so the id is 0.
    uid_ = 0;
    headIcon_->setVisible(false);
    if (systemHead_ != nullptr) {
        systemHead_->setVisible(true);
    }
    nameLabel_->setString(text(R::string::unfinished_hand));
    const auto all = results.getNoFinishHandResults();
    // With no hands the text and the date are left as they are, since back() on an empty list is
    // undefined.
    if (!all.empty()) {
        // Only the last entry in the list's own order is summed up; the times are not compared.
        const NoFinishHandResult& last = *all.back();
        // Game type 1 gives the pineapple name, every other value the fantasyland one.
        const std::string mode = text(last.getGameType() == kPineapple ? R::string::pineapple_mode : R::string::fantasyland);
        VespraUtil::limitName(textLabel_,
                              TextFill::fillAll(text(R::string::hand_exited_abnormally),
                                                {TimeUtil::getDateFormatHourMinute(last.getTime()),
                                                 TimeUtil::getDateFormatShort(last.getTime()), mode}),
                              kTextWidth);
        timeLabel_->setString(TimeUtil::getDateFormatNormal(last.getTime()));
    }
    setNew(results.getHasNew());
    showActions(true);
    layout();
}

void MessageListItem::setInfo(const MessageData& conversation)
{
    type_ = MESSAGE_ITEM_CONVERSATION;
    uid_ = conversation.getUid();
    const FriendData* partner = FriendModel::getInstance()->getFriend(uid_);
    std::string partnerName;
    // A partner missing from the friends list leaves the icon and the name label untouched, and
    // the name used below stays empty.
    if (partner != nullptr) {
        partnerName = partner->getName();
        VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), partner->getIcon(), partner->getFacebookID(), 1);
        VespraUtil::limitName(nameLabel_, partnerName, kNameWidth);
    }
    const auto lines = conversation.getSingleMsgs();
    if (!lines.empty()) {
        const SingleMsg& last = *lines.back();
        const User* user = UserModel::getInstance()->getUser();
        // The last line is shown with its author: "hi" from Ann becomes "Ann : hi", while sender 0
        // gives the user's own name. The whole text, author included, is then limited to 680.
        const std::string author =
            last.getMsgFrom() == kFromUser ? (user != nullptr ? user->getUserName() : "") : partnerName;
        VespraUtil::limitName(textLabel_, author + " : " + last.getContent(), kTextWidth);
        timeLabel_->setString(TimeUtil::getDateFormatNormal(last.getTime()));
    }
    setNew(conversation.getHasNewMsg());
    showActions(true);
    layout();
}

void MessageListItem::showActions(bool visible)
{
    // Each button needs both the flag and its own row type, so type_ must be set before this call.
    // For a friend request, true shows accept and refuse and hides reply and check; false hides
    // all four.
    replyButton_->setVisible(visible && type_ == MESSAGE_ITEM_CONVERSATION);
    acceptButton_->setVisible(visible && type_ == MESSAGE_ITEM_FRIEND_REQUEST);
    refuseButton_->setVisible(visible && type_ == MESSAGE_ITEM_FRIEND_REQUEST);
    checkButton_->setVisible(visible && type_ == MESSAGE_ITEM_HAND_RESULT);
}

void MessageListItem::setDeleteState(bool deleteState)
{
    selectBox_->setVisible(deleteState);
    // The choice is cleared on entering and on leaving the delete state, so an earlier selection
    // does not carry over to the next round.
    selectBox_->setSelected(false);
    showActions(!deleteState);
}

bool MessageListItem::isSelectDelete() const
{
    return selectBox_->isSelected();
}

void MessageListItem::setTouchRect(const engine::Rect& rect)
{
    // The select box is a child of the row and not of the menu, so it needs the rectangle as well.
    menu_->setTouchRect(rect);
    selectBox_->setTouchRect(rect);
}

void MessageListItem::replyCallback(engine::Ref*)
{
    // The mark goes as soon as the user opens the conversation, without waiting for the row to be
    // filled again.
    setNew(false);
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_CONVERSATION, uid_);
}

void MessageListItem::answered()
{
    // Both buttons go dead after either answer, so a second tap cannot answer the same request
    // again. Filling the row anew sets them from the request's getHasDeal.
    acceptButton_->setEnabled(false);
    refuseButton_->setEnabled(false);
    setNew(false);
}

void MessageListItem::acceptCallback(engine::Ref*)
{
    // The answer is passed on by the sender's id, and the row is marked as answered at once,
    // without waiting for a result.
    FriendModel::getInstance()->agreeFriend(uid_);
    answered();
}

void MessageListItem::refuseCallback(engine::Ref*)
{
    FriendModel::getInstance()->refuseFriend(uid_);
    answered();
}

void MessageListItem::checkCallback(engine::Ref*)
{
    setNew(false);
    // The dialog lists all unfinished hands in this mode and does not use the id, hence 0.
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_HAND_RESULT, 0);
}

void MessageListItem::selectCallback()
{
    // The call does not say which row was tapped; isSelectDelete gives each row's state.
    FriendManager::getInstance()->selectMessageToDelete();
}
