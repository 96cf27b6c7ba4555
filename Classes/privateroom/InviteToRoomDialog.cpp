/*
 * Shows one invitation at a time and passes the user's answer to PrivateRoomManager. init builds
 * the parts with empty texts, setData fills them, and a button press reports the answer and slides
 * the dialog out. The stored invitation pointer doubles as the flag for "not answered yet", which
 * both button callbacks test first. setData uses the parts without checking them, so it needs a
 * dialog whose init succeeded.
 */
#include "privateroom/InviteToRoomDialog.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamescene/DeskStakeNode.h"
#include "manager/PrivateRoomManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PrivateInviteData.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/StringConverter.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kHeadSize = 44;
constexpr float kNameWidth = 140;
constexpr float kButtonScale = 0.9f;
constexpr int kSmallPicture = 0;

std::string text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

// One style shared by the invitation line, the comma and the game kind, so that they read as one
// sentence.
LabelData lineStyle(const std::string& content)
{
    return LabelData(content, TextureConstants::fonts::SWISSB, 22, engine::Size(0, -1), 0x000000, 0xFFFFFF);
}

} // namespace

InviteToRoomDialog* InviteToRoomDialog::create()
{
    return engine::createWith(new InviteToRoomDialog(), [](InviteToRoomDialog& dialog) { return dialog.init(); });
}

bool InviteToRoomDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    const engine::Size size(WIDTH, HEIGHT);
    setContentSize(size);
    // The animation node has to exist before initItems, which puts the background and the other
    // parts into it.
    setAnimationNode(size, engine::Vec2(0.5f, 0.5f));
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool InviteToRoomDialog::initItems()
{
    namespace en = TextureConstants::image::en;
    background_ = VespraUtil::createScale9Sprite(en::gamescene::playerinfo::BG, WIDTH, HEIGHT,
                                                 engine::Rect(15, 15, 20, 20));
    inviteIcon_ = ResourceManager::getInstance()->createSprite(this, en::hallscene::privateroom::INVITE_ICON);
    headIcon_ = HeadIconNode::create(kHeadSize);
    nameLabel_ = VespraUtil::createLabel(
        LabelData("", Constants::DEFAULT_FONT, 22, engine::Size(0, -1), 0x000000, 0x83E1FF));
    inviteLabel_ = VespraUtil::createLabel(lineStyle(""));
    stakeNode_ = DeskStakeNode::create();
    commaLabel_ = VespraUtil::createLabel(lineStyle(text(R::string::comma)));
    kindLabel_ = VespraUtil::createLabel(lineStyle(""));
    const LabelData join(text(R::string::join), TextureConstants::fonts::SWISSB, 20, engine::Size(0, -1), 0x000000,
                         0xFFFFFF);
    const LabelData refuse(text(R::string::refuse), TextureConstants::fonts::SWISSB, 20, engine::Size(0, -1),
                           0x000000, 0xFFFFFF);
    joinBtn_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, [this](engine::Ref*) { joinCallback(); }, &join,
                                  3, engine::Size());
    refuseBtn_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, [this](engine::Ref*) { refuseCallback(); },
                                    &refuse, 3, engine::Size());
    if (background_ == nullptr) {
        return false;
    }
    // The background goes in at z 0 and the other parts at z 1, so it stays behind them.
    addToAnimationNode(background_, 0);
    for (engine::Node* part : std::initializer_list<engine::Node*>{inviteIcon_, headIcon_, nameLabel_, inviteLabel_,
                                                                    stakeNode_, commaLabel_, kindLabel_}) {
        if (part == nullptr) {
            return false;
        }
        addToAnimationNode(part, 1);
    }
    // The buttons are checked apart from the other parts because they go into the dialog's menu
    // through addBtn, not into the animation node.
    if (joinBtn_ == nullptr || refuseBtn_ == nullptr) {
        return false;
    }
    joinBtn_->setScale(kButtonScale);
    refuseBtn_->setScale(kButtonScale);
    addBtn(joinBtn_);
    addBtn(refuseBtn_);
    return true;
}

void InviteToRoomDialog::layout()
{
    BaseDialog::layout();
    // refuseBtn_ is the last part initItems makes. While it is null the other parts may not exist
    // either, so a layout call that comes during the base's init does the base's share only.
    if (refuseBtn_ != nullptr) {
        layoutItems();
    }
}

// Places the texts as a chain: the avatar from the corner, the name beside it, the invitation line
// below, then the stake with its comma, then the game kind. Each step reads the position of an
// earlier one, so the order matters.
void InviteToRoomDialog::layoutItems()
{
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentRightTop(inviteIcon_, 12, 4);
    LayoutUtil::layoutParentLeftTop(headIcon_, 18, -15);
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 5, 0);
    LayoutUtil::layout(inviteLabel_, 0, 1, headIcon_, 0, 0, false, 4, 0);
    LayoutUtil::layout(stakeNode_, 0, 1, inviteLabel_, 0, 0, false, 0, -2);
    LayoutUtil::layoutRight(commaLabel_, stakeNode_);
    LayoutUtil::layout(kindLabel_, 0, 1, stakeNode_, 0, 0, false, 0, -2);
    LayoutUtil::layoutParentLeftBottom(joinBtn_, 15, 15);
    LayoutUtil::layoutParentRightBottom(refuseBtn_, -15, 15);
}

void InviteToRoomDialog::setData(PrivateInviteData* invite)
{
    // Stored before the null test, so passing null also makes both buttons do nothing.
    invite_ = invite;
    if (invite == nullptr) {
        // Disappears at once, without the slide that hide() plays.
        setVisible(false);
        return;
    }
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), invite->getIcon(), invite->getFacebookID(),
                             kSmallPicture);
    VespraUtil::limitName(nameLabel_, invite->getName(), kNameWidth);
    // Both c_str() pointers belong to temporary strings that live until the end of this whole
    // statement. Keeping either pointer in a variable for a later statement would leave it
    // dangling.
    inviteLabel_->setString(StringConverter::toString(text(R::string::invites_you_to_room).c_str(),
                                                      std::to_string(invite->getDeskId()).c_str()));
    stakeNode_->setStake(invite->getStake());
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(invite->getDeskConfigId());
    // An unknown desk configuration only empties the game kind line; the inviter, room number and
    // stake are still shown.
    if (desk == nullptr) {
        kindLabel_->setString("");
    } else {
        // There are two outcomes only: a type other than the private pineapple one is shown as
        // fantasyland, so a new desk type needs its own case here.
        const bool pineapple = desk->getType() == DESK_TYPE_PRIVATE_PINEAPPLE;
        kindLabel_->setString(text(pineapple ? R::string::pineapple : R::string::fantasyland) +
                              text(R::string::period));
    }
    // The stake and the texts have just changed, and the comma is placed against the stake node,
    // so the chain is laid out again.
    layoutItems();
}

void InviteToRoomDialog::show()
{
    showMoveUp();
}

void InviteToRoomDialog::hide()
{
    hideMoveDown();
}

// The invitation waits for an answer.
void InviteToRoomDialog::onKeyReleased(engine::KeyCode /*key*/) {}

// The pointer is dropped before answering: a second tap while the dialog slides away must not answer
// the next invitation in the queue, which nobody has seen yet.
void InviteToRoomDialog::joinCallback()
{
    // Null before the first setData and again after an answer; the press is then dropped without a
    // word to the manager.
    if (invite_ == nullptr) {
        return;
    }
    invite_ = nullptr;
    // The call names no invitation, so the manager has to know which one is being answered. As
    // invite_ was cleared beforehand, an invitation handed to setData during this call would not
    // be wiped afterwards.
    PrivateRoomManager::getInstance()->acceptInvite();
    hide();
}

// Works in the same order as joinCallback: test, clear, report, slide out. Whichever button is
// pressed first wins, since both test the same pointer.
void InviteToRoomDialog::refuseCallback()
{
    if (invite_ == nullptr) {
        return;
    }
    invite_ = nullptr;
    PrivateRoomManager::getInstance()->refuseInvite();
    hide();
}
