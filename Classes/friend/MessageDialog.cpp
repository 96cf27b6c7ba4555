/*
 * Runs one dialog in three modes that share a panel, a title, a counter and a list. setData picks
 * the mode, sets the head picture, the title and the write box, points the list at its source, and
 * only then rebuilds and lays out. While the dialog is on stage, notifications about loaded
 * messages, hand results and friends rebuild the list or close the dialog, each only in the modes
 * it concerns. A sent line goes to MessageModel and is not added to the list here; a failed one
 * returns through sendMessagesFailed.
 */
#include "friend/MessageDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "friend/MessageContentListTab.h"
#include "model/FriendData.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/StringConverter.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;
using engine::Vec2;

constexpr int kShadowOpacity = 127;
constexpr int kTextColour = 0x222222;
constexpr float kNameWidth = 310;
constexpr float kAvatarSize = 76;
// Every mode counts against the thirty lines a conversation keeps.
constexpr int kListCapacity = 30;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

} // namespace

MessageDialog* MessageDialog::create()
{
    return engine::createWith(new MessageDialog(), [](MessageDialog& dialog) { return dialog.init(); });
}

bool MessageDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    initItems();
    // initItems returns nothing and stops early when a part is missing, so the same parts are
    // tested again here before layout uses them. The system head is left out: it is optional, and
    // every use of it tests for null.
    if (panel_ == nullptr || closeButton_ == nullptr || headIcon_ == nullptr || titleLabel_ == nullptr ||
        counterLabel_ == nullptr || editBox_ == nullptr || okButton_ == nullptr || contentList_ == nullptr) {
        return false;
    }
    layout();
    return true;
}

void MessageDialog::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    panel_ = resources->createSprite(this, en::hallscene::friends::MESSAGE_REPLY_BG);
    closeButton_ = BaseButton::createAddTouchRectBtn(
        en::btn::CLOSE_RED_A, en::btn::CLOSE_RED_B, [this](engine::Ref* sender) { closeCallback(sender); },
        Size(60, 60));
    headIcon_ = HeadIconNode::create(kAvatarSize);
    systemHead_ = resources->createSprite(this, en::hallscene::friends::MESSAGE_SYS_HEAD);
    titleLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 25, kTextColour));
    counterLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 20, 0x2F63AA));
    engine::Scale9Sprite* inputBackground =
        VespraUtil::createScale9Sprite(en::gamescene::dialog::CHAT_INPUT, 394, 88, engine::Rect(10, 6, 20, 34));
    // The edit box needs its background, so a missing image leaves it null and makes init fail.
    editBox_ = inputBackground != nullptr ? engine::EditBox::create(Size(394, 88), inputBackground) : nullptr;
    okButton_ = BaseButton::create(en::gamescene::dialog::CHAT_OK_A, en::gamescene::dialog::CHAT_OK_B,
                                   [this](engine::Ref* sender) { okCallback(sender); }, Size());
    contentList_ = MessageContentListTab::create();
    if (panel_ == nullptr || closeButton_ == nullptr || headIcon_ == nullptr || titleLabel_ == nullptr ||
        counterLabel_ == nullptr || editBox_ == nullptr || okButton_ == nullptr || contentList_ == nullptr) {
        return;
    }
    // The animation node takes the panel's size before the parts go in, so the panel, centred in
    // it by layout, fills it exactly.
    setAnimationNode(panel_->getContentSize(), Vec2(0.5f, 0.5f));
    closeButton_->setScale(0.8f);
    if (systemHead_ != nullptr) {
        systemHead_->setScale(19.0f / 18.0f);
    }
    editBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    editBox_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    editBox_->setMaxLength(INPUT_LENGTH_LIMIT);
    editBox_->setFont(Constants::DEFAULT_FONT, 22);
    editBox_->setFontColor(VespraUtil::toColor3B(kTextColour));
    // The panel goes in at order 0 and the other parts at 1, which keeps them drawn above it.
    addToAnimationNode(panel_, 0);
    for (engine::Node* part : std::initializer_list<engine::Node*>{headIcon_, systemHead_, titleLabel_,
                                                                     counterLabel_, editBox_, contentList_}) {
        if (part != nullptr) {
            addToAnimationNode(part, 1);
        }
    }
    addBtn(closeButton_);
    addBtn(okButton_);
}

// The order matters: the head icon is placed by the panel, and the system head, the title and the
// counter by the head icon. The flag is true where the reference is the node's own parent and
// false where it is a sibling. The close button, for example, puts its top right corner 34 left of
// and 28 below its parent's.
void MessageDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(panel_);
    // The menu covers the animation node, and so the panel.
    LayoutUtil::layout(closeButton_, 1, 1, closeButton_->getParent(), 1, 1, true, -34, -28);
    LayoutUtil::layout(headIcon_, 0, 1, panel_, 0, 1, false, 57, -40);
    if (systemHead_ != nullptr) {
        LayoutUtil::layoutCenter(systemHead_, headIcon_);
    }
    LayoutUtil::layout(titleLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 8, 4);
    LayoutUtil::layout(counterLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 8, -27);
    LayoutUtil::layout(editBox_, 0, 0, panel_, 0, 0, false, 40, 30);
    LayoutUtil::layout(okButton_, 0, 0, okButton_->getParent(), 0, 0, true, 442, 48);
    LayoutUtil::layout(contentList_, 0.5f, 0, panel_, 0.5f, 0, false, 0, 130);
}

void MessageDialog::onEnter()
{
    BaseDialog::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // The callbacks hold a bare pointer to this dialog, so onExit must remove them all before the
    // dialog can go away.
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload&) { onMessagesLoaded(); }, Messages::LOAD_MESSAGE_FINISH);
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload&) { onHandResultsLoaded(); },
        Messages::LOAD_HAND_RESULT_FINISH);
    center->addObserver(
        this, [this](const engine::NotificationCenter::Payload&) { onFriendsLoaded(); }, Messages::LOAD_FRIEND_FINISH);
}

void MessageDialog::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    BaseDialog::onExit();
}

void MessageDialog::show()
{
    showShadow();
    showZoomIn();
}

void MessageDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void MessageDialog::closeCallback(engine::Ref*)
{
    hide();
}

void MessageDialog::setData(int mode, int friendId)
{
    // Stored before the branch, as the notification handlers go by it. Only the conversation mode
    // uses friendId; the others leave the last friend's id in place.
    mode_ = mode;
    if (mode == MESSAGE_DIALOG_CONVERSATION) {
        setFriendMessage(friendId);
    } else if (mode == MESSAGE_DIALOG_SYSTEM) {
        setSysMessage();
    } else if (mode == MESSAGE_DIALOG_HAND_RESULT) {
        setNoFinishHandResult();
    }
}

void MessageDialog::setFriendMessage(int friendId)
{
    friendId_ = friendId;
    headIcon_->setVisible(true);
    if (systemHead_ != nullptr) {
        systemHead_->setVisible(false);
    }
    const FriendData* friendData = FriendModel::getInstance()->getFriend(friendId);
    // This test comes before the name and icon are read and before the box and the list are
    // touched.
    if (friendData == nullptr) {
        // Ends the zoom-in as well, so that the next opening shows the dialog again.
        hideImmediately();
        return;
    }
    VespraUtil::limitName(titleLabel_, friendData->getName(), kNameWidth);
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), friendData->getIcon(), friendData->getFacebookID(), 0);
    // Text typed to one friend must not appear in the box of the next.
    editBox_->setText("");
    showWriteBox(true);
    // The list must know its friend before rebuild, because refreshList reads the mode and the id
    // set here.
    contentList_->setData(friendId, friendData->getName());
    rebuild();
    // Placed again once the title and counter have their new texts, and so their new sizes.
    layout();
}

void MessageDialog::setSysMessage()
{
    setAdminMode(R::string::admin);
    contentList_->setSysMessage();
    rebuild();
    layout();
}

void MessageDialog::setNoFinishHandResult()
{
    setAdminMode(R::string::unfinished_hand);
    contentList_->setNoFinishHandResult();
    rebuild();
    layout();
}

void MessageDialog::setAdminMode(int titleId)
{
    if (systemHead_ != nullptr) {
        systemHead_->setVisible(true);
    }
    // The icon is only hidden, not removed: layout still places the system head, the title and the
    // counter by it.
    headIcon_->setVisible(false);
    titleLabel_->setString(text(static_cast<R::string::name>(titleId)));
    showWriteBox(false);
}

void MessageDialog::showWriteBox(bool shown)
{
    editBox_->setVisible(shown);
    okButton_->setVisible(shown);
}

void MessageDialog::rebuild()
{
    contentList_->refreshList();
    // The count is taken from the cells, so it must follow the refresh.
    setMessageNum();
}

void MessageDialog::setMessageNum()
{
    // The inner call fills in the number of entries and the outer one the capacity, so 12 entries
    // give 12 and then 30. The number is the list's real length and is not capped at 30.
    counterLabel_->setString(
        TextFill::fill(TextFill::fill(text(R::string::message_count), std::to_string(contentList_->itemsNum())),
                       std::to_string(kListCapacity)));
    // The new text can change the label's size, so it is placed again with the same offsets as in
    // layout; change both together.
    LayoutUtil::layout(counterLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 8, -27);
}

void MessageDialog::okCallback(engine::Ref*)
{
    std::string line = editBox_->getText();
    StringConverter::trim(line);
    // A line of nothing but blanks is not sent, and the box keeps what was typed, because only the
    // local copy was trimmed.
    if (line.empty()) {
        return;
    }
    MessageModel::getInstance()->sendMessage(friendId_, line);
    // The box is emptied without waiting for an answer; sendMessagesFailed puts the text back if
    // sending fails.
    editBox_->setText("");
}

void MessageDialog::refreshMessages()
{
    if (isVisible()) {
        rebuild();
    }
}

void MessageDialog::sendMessagesFailed(int friendId, const std::string& text)
{
    // Only the open conversation the text was written for takes it back: with friend 7 on show, a
    // failure for friend 9 changes nothing. The mode is tested too, since friendId_ keeps its last
    // value in the other modes.
    if (isVisible() && mode_ == MESSAGE_DIALOG_CONVERSATION && friendId == friendId_) {
        editBox_->setText(text);
    }
}

void MessageDialog::onMessagesLoaded()
{
    // One notification covers both the system messages and the conversations; the hand results
    // have their own.
    if (isVisible() && (mode_ == MESSAGE_DIALOG_SYSTEM || mode_ == MESSAGE_DIALOG_CONVERSATION)) {
        rebuild();
    }
}

void MessageDialog::onHandResultsLoaded()
{
    if (isVisible() && mode_ == MESSAGE_DIALOG_HAND_RESULT) {
        rebuild();
    }
}

void MessageDialog::onFriendsLoaded()
{
    // A reloaded friends list may no longer hold the partner. The dialog then closes at once, as
    // it does when opened for an unknown friend.
    if (isVisible() && mode_ == MESSAGE_DIALOG_CONVERSATION && FriendModel::getInstance()->getFriend(friendId_) == nullptr) {
        hideImmediately();
    }
}
