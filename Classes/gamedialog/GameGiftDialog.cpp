/*
 * Frames a SendGiftNode in two mirrored background halves and forwards table events to it. A show
 * first resets the gift node, then zooms in; once the opening has finished, showFinished sets the
 * node's touch area. Gift choices and player changes pass straight through, so the dialog keeps no
 * selection of its own.
 */
#include "gamedialog/GameGiftDialog.h"

#include "engine/Scale9Sprite.h"
#include "gamedialog/SendGiftNode.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(435, 406);
const engine::Rect kBgInsets(12, 25, 12, 20);
constexpr float kPanelUp = 6;

} // namespace

GameGiftDialog* GameGiftDialog::create()
{
    return engine::createWith(new GameGiftDialog(), [](GameGiftDialog& dialog) { return dialog.init(); });
}

bool GameGiftDialog::init()
{
    using namespace TextureConstants::image::en::gamescene::dialog;
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    // The anchor is the middle of the top edge, so the zoom scales the panel downwards from there.
    setAnimationNode(kSize, engine::Vec2(0.5f, 1));
    bgLeft_ = VespraUtil::createScale9Sprite(BG, kSize.width / 2, kSize.height, kBgInsets);
    bgRight_ = VespraUtil::createScale9Sprite(BG, kSize.width / 2, kSize.height, kBgInsets);
    sendGiftNode_ = SendGiftNode::create();
    if (bgLeft_ == nullptr || bgRight_ == nullptr || sendGiftNode_ == nullptr) {
        return false;
    }
    // One texture serves both halves, each 217.5 wide; the negative scale mirrors the right one.
    bgRight_->setScaleX(-1);
    addToAnimationNode(bgLeft_, 0);
    addToAnimationNode(bgRight_, 0);
    addToAnimationNode(sendGiftNode_, 1);
    layout();
    return true;
}

void GameGiftDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentLeft(bgLeft_);
    LayoutUtil::layoutRight(bgRight_, bgLeft_);
    LayoutUtil::layoutParentBottom(sendGiftNode_, 0, kPanelUp);
}

void GameGiftDialog::show()
{
    setBeforeShow();
    showZoomIn();
}

void GameGiftDialog::hide()
{
    hideZoomOut();
}

void GameGiftDialog::setBeforeShow()
{
    sendGiftNode_->setBeforeShow();
}

void GameGiftDialog::showFinished()
{
    BaseDialog::showFinished();
    sendGiftNode_->setTouchRect();
}

void GameGiftDialog::setGiftSelect(int row, int column)
{
    sendGiftNode_->giftSelected(row, column);
}

void GameGiftDialog::changeSelectPlayer()
{
    sendGiftNode_->setSendBtnEnable();
}

// A hidden dialog skips the refresh, because show() runs setBeforeShow() before the panel is seen
// again.
void GameGiftDialog::playerChange()
{
    if (isVisible()) {
        sendGiftNode_->refreshPlayer();
    }
}
