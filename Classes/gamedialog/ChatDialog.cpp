/*
 * Offers two pages in one spot, ready-made lines with an input box and the chat history, and a
 * selector that shows one at a time. Text leaves by two routes: OK takes it from the input box,
 * and a notification brings the index of a ready-made line. Both end in sendChatText, which gives
 * the text to GameDeskModel and hides the dialog. The notification is heard only between onEnter
 * and onExit. The init steps must all succeed before layout, which uses every part unchecked.
 */
#include "gamedialog/ChatDialog.h"

#include <cstdint>
#include <variant>

#include "common/BaseButton.h"
#include "common/SelectedButton.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "gamedialog/ChatListTab.h"
#include "gamedialog/ChatRecordListTab.h"
#include "model/ChatMsgConfig.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(384, 527);
// Both pages sit at the bottom of the dialog, leaving 527 - 450 = 77 units above them for the
// selector.
const engine::Size kPageSize(384, 450);
const engine::Size kInputSize(289, 46);
const engine::Rect kBgInsets(12, 25, 12, 20);
constexpr int kPageZ = 1;
constexpr int kMaxInput = 40;
constexpr int kInputColor = 0x1B1B1B;
constexpr int kCaptionColor = 0x6F3400;
constexpr float kCaptionSize = 22;

LabelData plainCaption(R::string::name id)
{
    return LabelData(RUtils::getInstance()->getString(id), TextureConstants::fonts::SWISSB, kCaptionSize, 0xFFFFFF);
}

// Differs from plainCaption by the extra size and colour arguments, which set the chosen tab's
// caption apart from the other.
LabelData chosenCaption(R::string::name id)
{
    return LabelData(RUtils::getInstance()->getString(id), TextureConstants::fonts::SWISSB, kCaptionSize,
                     engine::Size(0, -1), 0xFFFFFF, kCaptionColor);
}

} // namespace

ChatDialog* ChatDialog::create()
{
    return engine::createWith(new ChatDialog(), [](ChatDialog& dialog) { return dialog.init(); });
}

bool ChatDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    setAnimationNode(kSize, engine::Vec2(0.5f, 1));
    // The pages are added before the backgrounds, yet stay above them because they use kPageZ and
    // the backgrounds z 0.
    if (!initChatNode() || !initDealerNode() || !initItems()) {
        return false;
    }
    layout();
    return true;
}

bool ChatDialog::initChatNode()
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    chatNode_ = engine::Node::create();
    chatNode_->setContentSize(kPageSize);
    // Makes the node's anchor point count when layout positions the page.
    chatNode_->setIgnoreAnchorPointForPosition(false);
    addToAnimationNode(chatNode_, kPageZ);

    chatListTab_ = ChatListTab::create();
    if (chatListTab_ == nullptr) {
        return false;
    }
    chatNode_->addChild(chatListTab_);
    // The list is filled once, here; nothing else in this class refreshes it.
    chatListTab_->refreshChatList();

    engine::Scale9Sprite* inputBg =
        VespraUtil::createScale9Sprite(CHAT_INPUT, kInputSize.width, kInputSize.height, engine::Rect(10, 6, 20, 34));
    editBox_ = engine::EditBox::create(kInputSize, inputBg);
    if (editBox_ == nullptr) {
        return false;
    }
    editBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    editBox_->setMaxLength(kMaxInput);
    editBox_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    editBox_->setFont(Constants::DEFAULT_FONT, 24);
    editBox_->setFontColor(VespraUtil::toColor3B(kInputColor));
    chatNode_->addChild(editBox_);

    chatMenu_ = VespraUtil::createMenu(kPageSize);
    okBtn_ = BaseButton::create(CHAT_OK_A, CHAT_OK_B, [this](engine::Ref* sender) { okCallback(sender); },
                                engine::Size());
    if (okBtn_ == nullptr) {
        return false;
    }
    chatMenu_->addChild(okBtn_);
    chatNode_->addChild(chatMenu_);
    return true;
}

bool ChatDialog::initDealerNode()
{
    dealerNode_ = engine::Node::create();
    dealerNode_->setContentSize(kPageSize);
    dealerNode_->setIgnoreAnchorPointForPosition(false);
    // The page of ready-made lines is the one shown at first. Without this both pages would
    // overlap until a tab is pressed.
    dealerNode_->setVisible(false);
    addToAnimationNode(dealerNode_, kPageZ);
    chatRecordListTab_ = ChatRecordListTab::create();
    if (chatRecordListTab_ == nullptr) {
        return false;
    }
    dealerNode_->addChild(chatRecordListTab_);
    return true;
}

bool ChatDialog::initItems()
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    bgLeft_ = VespraUtil::createScale9Sprite(BG, kSize.width / 2, kSize.height, kBgInsets);
    bgRight_ = VespraUtil::createScale9Sprite(BG, kSize.width / 2, kSize.height, kBgInsets);
    // Texts and callbacks come in the same order: shortcuts go with chatCallback, chat history
    // with dealerChatCallback.
    selector_ = SelectedButton::create(CHAT_TITLE, plainCaption(R::string::shortcuts),
                                       chosenCaption(R::string::shortcuts), plainCaption(R::string::chat_history),
                                       chosenCaption(R::string::chat_history), [this] { chatCallback(); },
                                       [this] { dealerChatCallback(); }, 0.5f);
    if (bgLeft_ == nullptr || bgRight_ == nullptr || selector_ == nullptr) {
        return false;
    }
    // Both halves use the same picture, each 192 wide; flipping this one gives the dialog a
    // matching right edge.
    bgRight_->setScaleX(-1);
    addToAnimationNode(bgLeft_, 0);
    addToAnimationNode(bgRight_, 0);
    addToAnimationNode(selector_, kPageZ);
    return true;
}

void ChatDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentLeft(bgLeft_);
    // Placed against the left half, so that one must be in place already.
    LayoutUtil::layoutRight(bgRight_, bgLeft_);
    LayoutUtil::layoutParentTop(selector_, 0, -23);
    LayoutUtil::layoutParentBottom(chatNode_);
    LayoutUtil::layoutParentTop(chatListTab_);
    LayoutUtil::layoutParentLeftBottom(editBox_, 11, 12);
    LayoutUtil::layoutParentCenter(chatMenu_);
    LayoutUtil::layoutParentRightBottom(okBtn_, -7, 4);
    LayoutUtil::layoutParentBottom(dealerNode_);
    LayoutUtil::layoutParentTop(chatRecordListTab_);
}

void ChatDialog::onEnter()
{
    BaseDialog::onEnter();
    // Registered with this object as the key, which onExit uses to remove it. The lambda keeps a
    // bare this, so the observer must not outlive the dialog.
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [this](const engine::NotificationCenter::Payload& payload) {
            // A payload that holds anything but an index is ignored.
            if (const auto* index = std::get_if<engine::NotificationCenter::Index>(&payload)) {
                sendChatTextInTab(index->value);
            }
        },
        Messages::SEND_CHAT_TEXT_IN_TAB);
}

void ChatDialog::onExit()
{
    // Removes every observer registered under this object, so one added elsewhere with the same
    // key would go too.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    BaseDialog::onExit();
}

void ChatDialog::show()
{
    showZoomIn();
}

void ChatDialog::hide()
{
    hideZoomOut();
}

void ChatDialog::addChatRecord()
{
    chatRecordListTab_->addChatRecord();
}

void ChatDialog::chatCallback()
{
    // The two tab callbacks set opposite values, so exactly one page is visible after either of
    // them.
    chatNode_->setVisible(true);
    dealerNode_->setVisible(false);
}

void ChatDialog::dealerChatCallback()
{
    chatNode_->setVisible(false);
    dealerNode_->setVisible(true);
}

// Only OK sends: the keyboard's return key just ends the typing.
void ChatDialog::okCallback(engine::Ref*)
{
    const std::string text = editBox_->getText();
    // With nothing typed, OK does nothing and the dialog stays open. Spaces count as text and are
    // sent.
    if (text.empty()) {
        return;
    }
    sendChatText(text);
    // Emptied after sending, so the next time the dialog opens the box does not still hold the
    // sent line.
    editBox_->setText("");
}

void ChatDialog::sendChatTextInTab(size_t index)
{
    // The lookup takes an int, so a larger index is turned away before the cast could change it:
    // 2147483648 gives null here, not a negative index.
    const ChatMsgConfig* line =
        index <= static_cast<size_t>(INT32_MAX) ? ConfigModel::getInstance()->getChatMsgConfig(static_cast<int>(index))
                                                : nullptr;
    // An index without a line sends nothing and leaves the dialog open.
    if (line != nullptr) {
        sendChatText(line->getMsgStr());
    }
}

// The shared end of both routes, so every message sent from here also closes the dialog.
void ChatDialog::sendChatText(const std::string& text)
{
    GameDeskModel::getInstance()->addChatMsgRequest(text);
    hide();
}
