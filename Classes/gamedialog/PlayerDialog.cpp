/*
 * Switches one card between a profile page and a gift page that lie on top of each other. setInfo
 * fills the profile, whose Send button calls back into sendCallback to turn the page. Which page
 * is visible is the only page state, and the table's events are handled according to it.
 */
#include "gamedialog/PlayerDialog.h"

#include "engine/Scale9Sprite.h"
#include "gamedialog/PlayerInfoNode.h"
#include "gamedialog/SendGiftNode.h"
#include "model/Player.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(435, 397);
const engine::Rect kBgInsets(15, 15, 20, 20);

} // namespace

PlayerDialog* PlayerDialog::create()
{
    return engine::createWith(new PlayerDialog(), [](PlayerDialog& dialog) { return dialog.init(); });
}

bool PlayerDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    setAnimationNode(kSize, engine::Vec2(0.5f, 0.5f));
    bg_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::playerinfo::BG, kSize.width,
                                         kSize.height, kBgInsets);
    // The page gets a callback instead of a pointer to the dialog; it captures this, and the page
    // lives within the dialog.
    infoNode_ = PlayerInfoNode::create([this] { sendCallback(); });
    sendGiftNode_ = SendGiftNode::create();
    if (bg_ == nullptr || infoNode_ == nullptr || sendGiftNode_ == nullptr) {
        return false;
    }
    addToAnimationNode(bg_, 0);
    addToAnimationNode(infoNode_, 1);
    addToAnimationNode(sendGiftNode_, 1);
    sendGiftNode_->setVisible(false);
    layout();
    return true;
}

void PlayerDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(bg_);
    LayoutUtil::layoutParentCenter(infoNode_);
    LayoutUtil::layoutParentCenter(sendGiftNode_);
}

// Each call returns to the profile page. If the card is already in its show state it is shown at
// once, so the zoom does not start over.
void PlayerDialog::show()
{
    setBeforeShow();
    if (getIsShow()) {
        showImmediately();
    } else {
        showZoomIn();
    }
}

void PlayerDialog::hide()
{
    hideZoomOut();
}

void PlayerDialog::setBeforeShow()
{
    infoNode_->setVisible(true);
    sendGiftNode_->setVisible(false);
}

void PlayerDialog::showFinished()
{
    BaseDialog::showFinished();
    // Set even though the gift page is hidden at this point, so that its touch area is ready when
    // Send turns to it.
    sendGiftNode_->setTouchRect();
}

void PlayerDialog::setInfo(const Player* player)
{
    if (player == nullptr) {
        // Ends the show state too, so the next card is not taken for one already open.
        hideImmediately();
        return;
    }
    // The comparison must come before playerId_ is overwritten. An update for the same player
    // leaves the gift page open; a different id turns back to the profile.
    if (player->getPlayerID() != playerId_) {
        infoNode_->setVisible(true);
        sendGiftNode_->setVisible(false);
    }
    playerId_ = player->getPlayerID();
    infoNode_->setInfo(player);
}

void PlayerDialog::sendCallback()
{
    infoNode_->setVisible(false);
    // The gift page is prepared while still hidden, before it replaces the profile.
    sendGiftNode_->setBeforeShow();
    sendGiftNode_->setVisible(true);
}

void PlayerDialog::setGiftSelect(int row, int column)
{
    sendGiftNode_->giftSelected(row, column);
}

void PlayerDialog::changeSelectPlayer()
{
    sendGiftNode_->setSendBtnEnable();
}

// Withdraws gift sending from an open card: on the gift page the whole card closes, on the profile
// only the Send button is disabled. A hidden card needs nothing, since setButtons decides the
// button anew with the next setInfo.
void PlayerDialog::setSendGiftNotEnable()
{
    if (!isVisible()) {
        return;
    }
    if (sendGiftNode_->isVisible()) {
        hide();
    } else {
        infoNode_->setSendGiftNotEnable();
    }
}

void PlayerDialog::playerChange()
{
    if (isVisible() && sendGiftNode_->isVisible()) {
        sendGiftNode_->refreshPlayer();
    }
}
