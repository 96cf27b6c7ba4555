/*
 * Shows a friend request with the asking player's name and hands the answer to FriendModel. init
 * creates all parts before layout, which uses them unchecked. setPlayerId stores the id and fills
 * in the name, and should come before show, because the buttons answer for whatever id is stored.
 * Each button hides the dialog first and then reports agreement or refusal.
 */
#include "gamedialog/AddFriendMessageDialog.h"

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(292, 192);
const engine::Rect kBgInsets(15, 15, 20, 20);
// Added on each side of the background, which becomes 292 + 4 = 296 wide and 192 + 4 = 196 high
// and, once centred, reaches 2 units past the dialog's edges.
constexpr float kBgMargin = 2;
constexpr int kTextColor = 0x83E1FF;
constexpr float kNameWidth = 200;
constexpr float kTextX = 17;
constexpr float kNameY = 128;
constexpr float kMessageY = 97;
constexpr float kButtonX = 68;
constexpr float kButtonY = 20;
constexpr float kButtonScale = 0.9f;

// Shortens the string lookup and passes the reference on without a copy.
const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

} // namespace

AddFriendMessageDialog* AddFriendMessageDialog::create()
{
    return engine::createWith(new AddFriendMessageDialog(),
                              [](AddFriendMessageDialog& dialog) { return dialog.init(); });
}

bool AddFriendMessageDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    // Must come before initItems, which adds its parts to this animation node.
    setAnimationNode(kSize, engine::Vec2(0.5f, 0.5f));
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool AddFriendMessageDialog::initItems()
{
    using namespace TextureConstants::image::en;
    bg_ = VespraUtil::createScale9Sprite(gamescene::playerinfo::BG, kSize.width + 2 * kBgMargin,
                                         kSize.height + 2 * kBgMargin, kBgInsets);
    titleBar_ = ResourceManager::getInstance()->createSprite(this, gamescene::dialog::MESSAGE_TITLE);
    friendIcon_ = ResourceManager::getInstance()->createSprite(this, hallscene::FRIEND_BTN_A);
    title_ = VespraUtil::createLabel(LabelData(text(R::string::messages_2), TextureConstants::fonts::SWISSB, 22,
                                               engine::Size(0, -1), 0xFFFFFF, 0x6F3400));
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 22, kTextColor));
    messageLabel_ = VespraUtil::createLabel(
        LabelData(text(R::string::wants_to_be_your_friend), TextureConstants::fonts::SWISSB, 22, kTextColor));
    const LabelData accept(text(R::string::accept), TextureConstants::fonts::SWISSB, 20, engine::Size(0, -1),
                           0x000000, 0xFFFFFF);
    const LabelData refuse(text(R::string::refuse), TextureConstants::fonts::SWISSB, 20, engine::Size(0, -1),
                           0x000000, 0xFFFFFF);
    acceptBtn_ = BaseButton::create(btn::BLUE_A, btn::BLUE_B, [this](engine::Ref* sender) { acceptCallback(sender); },
                                    &accept, 3, engine::Size());
    refuseBtn_ = BaseButton::create(btn::BLUE_A, btn::BLUE_B, [this](engine::Ref* sender) { refuseCallback(sender); },
                                    &refuse, 3, engine::Size());
    // One test covers all eight parts before the first is attached, so a failure leaves none of
    // them in the dialog.
    if (bg_ == nullptr || titleBar_ == nullptr || friendIcon_ == nullptr || title_ == nullptr ||
        nameLabel_ == nullptr || messageLabel_ == nullptr || acceptBtn_ == nullptr || refuseBtn_ == nullptr) {
        return false;
    }
    // The background goes in at z 0 and the rest at z 1, which keeps it beneath them.
    addToAnimationNode(bg_, 0);
    addToAnimationNode(titleBar_, 1);
    addToAnimationNode(title_, 1);
    addToAnimationNode(friendIcon_, 1);
    addToAnimationNode(nameLabel_, 1);
    addToAnimationNode(messageLabel_, 1);
    acceptBtn_->setScale(kButtonScale);
    refuseBtn_->setScale(kButtonScale);
    // addBtn puts the buttons in the dialog's menu, not the animation node, which is why layout
    // places them against getMenu().
    addBtn(acceptBtn_);
    addBtn(refuseBtn_);
    return true;
}

void AddFriendMessageDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(bg_);
    LayoutUtil::layoutParentTop(titleBar_);
    // The title and the icon take their places from the title bar, so the bar is placed first.
    LayoutUtil::layoutCenter(title_, titleBar_);
    LayoutUtil::layout(friendIcon_, 1, 0.5f, titleBar_, 1, 0.5f, false, 11, 0);
    layoutName();
    LayoutUtil::layout(messageLabel_, 0, 0, getAnimationNode(), 0, 0, true, kTextX, kMessageY);
    // The two buttons mirror each other, their centres 68 units either side of the menu's middle.
    // On a menu 292 wide that is x = 78 and x = 214.
    LayoutUtil::layout(acceptBtn_, 0.5f, 0, getMenu(), 0.5f, 0, true, -kButtonX, kButtonY);
    LayoutUtil::layout(refuseBtn_, 0.5f, 0, getMenu(), 0.5f, 0, true, kButtonX, kButtonY);
}

// Kept apart from layout so that setPlayerId can place the name again without moving the rest.
void AddFriendMessageDialog::layoutName()
{
    LayoutUtil::layout(nameLabel_, 0, 0, getAnimationNode(), 0, 0, true, kTextX, kNameY);
}

// A second call replaces both id and name, and no answer is sent for the request shown before.
void AddFriendMessageDialog::setPlayerId(int playerId)
{
    // Stored even when the player is not found, so Accept and Refuse still answer for the right id
    // under the default name.
    playerId_ = playerId;
    if (const Player* player = PlayerModel::getInstance()->getPlayer(playerId)) {
        // Real names vary in length and get a limit of 200; the default name below is set as it
        // is.
        VespraUtil::limitName(nameLabel_, player->getPlayerName(), kNameWidth);
    } else {
        nameLabel_->setString(Constants::DEFAULT_USER_NAME);
    }
    // The label's size changes with its text, so its lower left corner is put back at (17, 128).
    layoutName();
}

// The back key does not answer a friend request.
void AddFriendMessageDialog::onKeyReleased(engine::KeyCode) {}

void AddFriendMessageDialog::show()
{
    showMoveUp();
}

void AddFriendMessageDialog::hide()
{
    hideMoveDown();
}

void AddFriendMessageDialog::acceptCallback(engine::Ref*)
{
    hide();
    // playerId_ is not reset after an answer; it stays until the next setPlayerId.
    FriendModel::getInstance()->agreeFriend(playerId_);
}

void AddFriendMessageDialog::refuseCallback(engine::Ref*)
{
    hide();
    FriendModel::getInstance()->refuseFriend(playerId_);
}
