/*
 * Lets the user choose a gift and send it to one or both opponents. The gift is looked up from the
 * table's level and the selected grid cell, in the same way for the price check and for sending.
 * Send's state is worked out afresh by setSendBtnEnable from the ticks, the gift and the user's
 * coins, so any change to one of these has to be followed by a call to it. Sending adds one
 * request per ticked player and then closes the dialogs.
 */
#include "gamedialog/SendGiftNode.h"

#include <cstdint>

#include "common/BaseButton.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "gamedialog/GameGiftTab.h"
#include "gamedialog/SendGiftPlayerNode.h"
#include "manager/GameDialogManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(423, 385);
// Also the range of client seats asked for, 0 and 1. layout uses both nodes by index, so it needs
// at least two.
constexpr int kTargets = 2;
constexpr float kLineStretch = 41.2f;
constexpr float kSendScale = 0.83f;

// Looked up at each use and not stored, so it follows the current level and selection. Both
// callers handle a null result.
GiftConfig* chosenGift(const GameGiftTab* tab)
{
    return ConfigModel::getInstance()->getGiftConfig(GameDeskModel::getInstance()->getLevel(), tab->getSelectRow(),
                                                     tab->getSelectColumn());
}

} // namespace

SendGiftNode* SendGiftNode::create()
{
    return engine::createWith(new SendGiftNode(), [](SendGiftNode& node) { return node.init(); });
}

bool SendGiftNode::init()
{
    using namespace TextureConstants::image::en::gamescene;
    if (!Node::init()) {
        return false;
    }
    setContentSize(kSize);
    setIgnoreAnchorPointForPosition(false);
    // A node's index in playerNodes_ is the client seat it stands for, and refreshPlayer relies on
    // that.
    for (int i = 0; i < kTargets; ++i) {
        SendGiftPlayerNode* target = SendGiftPlayerNode::create();
        if (target == nullptr) {
            return false;
        }
        addChild(target);
        playerNodes_.push_back(target);
    }
    lowerLine_ = ResourceManager::getInstance()->createSprite(this, dialog::DIVIDING_LINE);
    upperLine_ = ResourceManager::getInstance()->createSprite(this, dialog::DIVIDING_LINE);
    giftTab_ = GameGiftTab::create();
    menu_ = VespraUtil::createMenu(kSize);
    const LabelData caption(RUtils::getInstance()->getString(R::string::send_3), TextureConstants::fonts::SWISSB, 26,
                            engine::Size(0, -1), 0x000000, 0xFFFFFF);
    sendBtn_ = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B, fantasy::BTN_C,
                                  [this](engine::Ref* sender) { sendCallback(sender); }, &caption, 3,
                                  engine::Size());
    if (lowerLine_ == nullptr || upperLine_ == nullptr || giftTab_ == nullptr || menu_ == nullptr ||
        sendBtn_ == nullptr) {
        return false;
    }
    lowerLine_->setScaleX(kLineStretch);
    upperLine_->setScaleX(kLineStretch);
    addChild(lowerLine_);
    addChild(upperLine_);
    addChild(giftTab_);
    sendBtn_->setScale(kSendScale);
    menu_->addChild(sendBtn_);
    addChild(menu_);
    layout();
    // The targets are still hidden at this point and count as unticked, so Send starts disabled.
    setSendBtnEnable();
    return true;
}

void SendGiftNode::layout()
{
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentBottom(sendBtn_, 0, 8);
    // The two lines divide the height of 385: Send lies below 70, the gift tab starts at 72, and
    // the players sit above 310 with their centres at 385 - 36 = 349.
    LayoutUtil::layout(lowerLine_, 0.5f, 0.5f, this, 0.5f, 0, true, 0, 70);
    LayoutUtil::layout(upperLine_, 0.5f, 0.5f, this, 0.5f, 0, true, 0, 310);
    LayoutUtil::layoutParentBottom(giftTab_, 0, 72);
    LayoutUtil::layout(playerNodes_[0], 0, 0.5f, this, 0, 1, true, 9, -36);
    LayoutUtil::layout(playerNodes_[1], 0, 0.5f, this, 0.5f, 1, true, 9, -36);
}

void SendGiftNode::setBeforeShow()
{
    refreshPlayer();
}

// Reloads both targets from the current seats. setInfo ticks every player it finds, so a refresh
// also undoes a tick the user had removed.
void SendGiftNode::refreshPlayer()
{
    for (int seat = 0; seat < kTargets; ++seat) {
        if (const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat)) {
            playerNodes_[seat]->setInfo(player->getPlayerID());
        } else {
            // Hiding is enough to leave an empty seat out, because isSelected is false for a
            // hidden node.
            playerNodes_[seat]->setVisible(false);
        }
    }
    layout();
    setSendBtnEnable();
}

// The tab has to take the new selection first, since setSendBtnEnable reads it back through
// chosenGift.
void SendGiftNode::giftSelected(int row, int column)
{
    giftTab_->giftSelected(row, column);
    setSendBtnEnable();
}

void SendGiftNode::setSendBtnEnable()
{
    int64_t ticked = 0;
    for (const SendGiftPlayerNode* target : playerNodes_) {
        ticked += target->isSelected() ? 1 : 0;
    }
    const GiftConfig* gift = chosenGift(giftTab_);
    const User* user = UserModel::getInstance()->getUser();
    // In 64 bits: a dear gift times two players must not wrap into an affordable price.
    const bool affordable =
        gift != nullptr && user != nullptr && user->getCoin() >= static_cast<int64_t>(gift->getPrice()) * ticked;
    // With nobody ticked the total price is 0 and counts as affordable, hence the separate test.
    // Exactly enough coins will do: a gift of 500 for two players needs 1000.
    sendBtn_->setEnabled(ticked > 0 && affordable);
}

// The rectangle is in world coordinates, so it has to be set again whenever the panel has moved.
void SendGiftNode::setTouchRect()
{
    const engine::Vec2 origin = giftTab_->convertToWorldSpace(engine::Vec2(0, 0));
    giftTab_->setTouchRect(engine::Rect(origin, giftTab_->getContentSize()));
}

// Without a gift no request is added, but the dialogs close all the same.
void SendGiftNode::sendCallback(engine::Ref*)
{
    if (const GiftConfig* gift = chosenGift(giftTab_)) {
        for (const SendGiftPlayerNode* target : playerNodes_) {
            if (target->isSelected()) {
                GameDeskModel::getInstance()->addSendGiftRequest(target->getPlayerId(), gift->getGiftID());
            }
        }
    }
    // The panel can be hosted by either dialog, so both are hidden without asking which one is
    // open.
    GameDialogManager::getInstance()->hideDialog(GAME_DIALOG_PLAYER);
    GameDialogManager::getInstance()->hideDialog(GAME_DIALOG_GIFT);
}
