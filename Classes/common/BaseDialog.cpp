/*
 * Gives dialogs their common frame: a shadow at the back, an animated node holding the content and
 * menu, and an input blocker on top. A show or hide method first passes beginShow or beginHide,
 * which sets the state flags, raises the blocker and stops the running motion. It then sets the
 * starting values and runs a motion together with a fade, and the closing callback clears the
 * flags and lowers the blocker. The immediate variants go through the same start and finish steps
 * without a motion. Touches and the back key are accepted only while the dialog is visible.
 */
#include "common/BaseDialog.h"

#include <utility>

#include "common/CloseOperatorLayer.h"
#include "common/ShadowSprite.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/EaseExponentialIn.h"
#include "engine/EaseExponentialOut.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MoveBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Touch.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// The blocker's 101 puts it above the shadow at 0 and the animated node at 1. The menu's order
// counts only inside the animated node, so content added there above 1 is drawn over the buttons.
constexpr int kShadowZ = 0;
constexpr int kAnimationZ = 1;
constexpr int kMenuZ = 1;
constexpr int kBlockerZ = 101;
constexpr float kZoomOutScale = 0.6f;

} // namespace

BaseDialog::~BaseDialog() = default;

bool BaseDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    // createBaseItems has to come before setAnimationNode, which uses the node it makes. The
    // dialog starts invisible, so hide requests and touches are refused until a show method runs.
    setKeyboardEnabled(true);
    registerTouch();
    createBaseItems();
    createShadow();
    setCascadeOpacityEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setVisible(false);
    setAnimationNode(getContentSize(), engine::Vec2(0.5f, 0.5f));
    return true;
}

void BaseDialog::registerTouch() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing works together with onTouchBegan: a touch inside the visible dialog is claimed
    // and kept from listeners behind it, while one outside is not claimed. The callbacks hold a
    // plain this, which is why the listener is bound to this node.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BaseDialog::createBaseItems() {
    animationNode_ = engine::Node::create();
    animationNode_->setIgnoreAnchorPointForPosition(false);
    animationNode_->setCascadeOpacityEnabled(true);
    addChild(animationNode_, kAnimationZ);
    menu_ = VespraUtil::createMenu();
    animationNode_->addChild(menu_, kMenuZ);
    // The blocker and the shadow are children of the dialog, not of the animated node, so they do
    // not move or scale with the content.
    inputBlocker_ = CloseOperatorLayer::create();
    inputBlocker_->setVisible(false);
    addChild(inputBlocker_, kBlockerZ);
}

void BaseDialog::createShadow() {
    shadow_ = ShadowSprite::create();
    addChild(shadow_, kShadowZ);
}

bool BaseDialog::getIsShow() const {
    return isShow_;
}

void BaseDialog::setIsShow(bool isShow) {
    isShow_ = isShow;
}

// The bounding box is expressed in the parent's coordinates, so the world point is converted to
// that space first. Without a parent the point is compared as it is.
bool BaseDialog::inArea(const engine::Vec2& point) const {
    const engine::Vec2 local = getParent() != nullptr ? getParent()->convertToNodeSpace(point) : point;
    return getBoundingBox().containsPoint(local);
}

// Refits the menu, blocker and shadow after a size change. Sizes are set before positions because
// centring depends on them. setAnimationNode does not resize the menu, so call this after it.
void BaseDialog::layout() {
    menu_->setContentSize(animationNode_->getContentSize());
    inputBlocker_->setContentSize(getContentSize());
    const engine::Vec2& anchor = animationNode_->getAnchorPoint();
    LayoutUtil::layout(animationNode_, anchor.x, anchor.y, this, anchor.x, anchor.y, true);
    LayoutUtil::layoutParentCenter(shadow_, 0, 0);
    LayoutUtil::layoutParentCenter(menu_, 0, 0);
    LayoutUtil::layoutParentCenter(inputBlocker_, 0, 0);
}

void BaseDialog::hideFinished() {
    animationNode_->stopAllActions();
    // The dialog is hidden before animationEnd lowers the blocker, so its buttons are not exposed
    // in between.
    setVisible(false);
    animationEnd(false);
}

void BaseDialog::showFinished() {
    animationEnd(true);
}

void BaseDialog::setBeforeShow() {}

bool BaseDialog::onTouchBegan(engine::Touch* touch) {
    return isVisible() && inArea(touch->getLocation());
}

namespace {

std::function<bool()>& backKeyBlocker() {
    // One blocker is shared by all dialogs and is created on first use. It starts empty, which
    // onKeyReleased treats as not blocked; setting an empty function restores that.
    static std::function<bool()> blocker;
    return blocker;
}

} // namespace

void BaseDialog::setBackKeyBlocker(std::function<bool()> blocker) {
    backKeyBlocker() = std::move(blocker);
}

void BaseDialog::onKeyReleased(engine::KeyCode key) {
    const std::function<bool()>& blocked = backKeyBlocker();
    // The blocker is consulted only for the back key on a visible dialog, and a true result keeps
    // the dialog open. During a hide animation the dialog is still visible, so a second press
    // calls hide again; beginHide turns that away for animated hides.
    if (key == engine::KeyCode::BACK && isVisible() && !(blocked && blocked())) {
        hide();
    }
}

// Puts the node's anchor on the same fraction of the dialog: (0.5, 0.5) centres it, (0.5, 0) sets
// it at the middle of the bottom edge. The scale goes back to 1 first, as a zoom may have left
// another value.
void BaseDialog::setAnimationNode(const engine::Size& size, const engine::Vec2& anchor) {
    animationNode_->setScale(1);
    animationNode_->setContentSize(size);
    animationNode_->setAnchorPoint(anchor);
    LayoutUtil::layout(animationNode_, anchor.x, anchor.y, this, anchor.x, anchor.y, true);
}

// Adds to the current position, so repeated calls add up. layout and setAnimationNode place the
// node afresh, so apply the offset after them.
void BaseDialog::setAnimationNodePosOffset(float dx, float dy) {
    animationNode_->setPosition(animationNode_->getPosition() + engine::Vec2(dx, dy));
}

void BaseDialog::addToAnimationNode(engine::Node* node, int zOrder) {
    animationNode_->addChild(node, zOrder);
}

void BaseDialog::addBtn(engine::MenuItem* item) {
    menu_->addChild(item);
}

void BaseDialog::setShadowMaxOpacity(int opacity) {
    shadow_->setMaxOpacity(opacity);
}

void BaseDialog::showShadow() {
    // Must be called before the show method, because beginShow sets showing_ and this check would
    // then skip the shadow. hideShadow likewise belongs before the hide.
    if (!showing_) {
        shadow_->show();
    }
}

void BaseDialog::hideShadow() {
    if (!hiding_ && isVisible()) {
        shadow_->hide();
    }
}

// ---- animations ----

bool BaseDialog::beginShow() {
    if (showing_) {
        return false;
    }
    animationStart(true);
    animationNode_->stopAllActions();
    return true;
}

bool BaseDialog::beginHide() {
    // A hide may interrupt a show, because runShowAnimation makes the dialog visible at once. A
    // dialog that is not visible has nothing to animate, so the request is refused.
    if (hiding_ || !isVisible()) {
        return false;
    }
    animationStart(false);
    animationNode_->stopAllActions();
    return true;
}

// Expects the caller to have set the starting scale, position and opacity. Motion and fade share
// one duration and one easing curve. The flags and blocker are released only by the last step, so
// code that stops these actions must finish the state itself.
void BaseDialog::runShowAnimation(engine::ActionInterval* motion, float duration) {
    animationNode_->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::Spawn::create(motion, engine::FadeIn::create(duration))),
        engine::CallFunc::create([this] { showFinished(); })));
    setVisible(true);
}

void BaseDialog::runHideAnimation(engine::ActionInterval* motion, float duration) {
    animationNode_->runAction(engine::Sequence::create(
        engine::EaseExponentialIn::create(engine::Spawn::create(motion, engine::FadeOut::create(duration))),
        engine::CallFunc::create([this] { hideFinished(); })));
}

void BaseDialog::showImmediately() {
    // Skips the beginShow check, so it also completes a show in progress. Scale and opacity are
    // set outright because a stopped animation may have left them partway.
    animationStart(true);
    animationNode_->stopAllActions();
    animationNode_->setScale(1);
    animationNode_->setOpacity(255);
    setVisible(true);
    showFinished();
}

void BaseDialog::hideImmediately() {
    animationStart(false);
    setVisible(false);
    animationNode_->stopAllActions();
    hideFinished();
}

void BaseDialog::showZoomIn() {
    if (!beginShow()) {
        return;
    }
    // Starting from nothing must be set before the animation runs, since the scale and fade
    // continue from the current values.
    animationNode_->setScale(0);
    animationNode_->setOpacity(0);
    runShowAnimation(engine::ScaleTo::create(ZOOM_IN_INTERVAL, 1), ZOOM_IN_INTERVAL);
}

void BaseDialog::hideZoomOut() {
    if (!beginHide()) {
        return;
    }
    runHideAnimation(engine::ScaleTo::create(ZOOM_OUT_INTERVAL, kZoomOutScale), ZOOM_OUT_INTERVAL);
}

void BaseDialog::showMoveUp() {
    if (!beginShow()) {
        return;
    }
    const float h = animationNode_->getContentSize().height;
    animationNode_->setOpacity(0);
    // Starts with the top edge on the dialog's bottom edge. With h 400 and anchor y 0.5 this gives
    // -200, so the node spans -400 to 0; moving up by 400 ends at 200, spanning 0 to 400. The end
    // position follows from h and the anchor, not from the earlier layout.
    animationNode_->setPositionY(-h * (1 - animationNode_->getAnchorPoint().y));
    runShowAnimation(engine::MoveBy::create(MOVE_UP_INTERVAL, engine::Vec2(0, h)), MOVE_UP_INTERVAL);
}

void BaseDialog::hideMoveDown() {
    if (!beginHide()) {
        return;
    }
    // Moves by the node's own height from wherever it stands, undoing the distance covered by
    // showMoveUp.
    const float h = animationNode_->getContentSize().height;
    runHideAnimation(engine::MoveBy::create(MOVE_DOWN_INTERVAL, engine::Vec2(0, -h)), MOVE_DOWN_INTERVAL);
}

void BaseDialog::showMoveDown() {
    if (!beginShow()) {
        return;
    }
    const float h = animationNode_->getContentSize().height;
    animationNode_->setOpacity(0);
    // Starts with the bottom edge on the dialog's top edge. In a dialog 720 high, with h 400 and
    // anchor y 0.5, this is 920; moving down 400 ends at 520, which puts the top edge at 720.
    animationNode_->setPositionY(getContentSize().height + h * animationNode_->getAnchorPoint().y);
    runShowAnimation(engine::MoveBy::create(MOVE_DOWN_INTERVAL, engine::Vec2(0, -h)), MOVE_DOWN_INTERVAL);
}

void BaseDialog::hideMoveUp() {
    if (!beginHide()) {
        return;
    }
    const float h = animationNode_->getContentSize().height;
    runHideAnimation(engine::MoveBy::create(MOVE_UP_INTERVAL, engine::Vec2(0, h)), MOVE_UP_INTERVAL);
}

void BaseDialog::showMoveRight() {
    if (!beginShow()) {
        return;
    }
    const float w = animationNode_->getContentSize().width;
    animationNode_->setOpacity(0);
    // Starts with the right edge at x 0. With w 300 and anchor x 0 the node goes from -300 to 0
    // and ends flush with the dialog's left side.
    animationNode_->setPositionX(-w * (1 - animationNode_->getAnchorPoint().x));
    runShowAnimation(engine::MoveBy::create(MOVE_RIGHT_INTERVAL, engine::Vec2(w, 0)), MOVE_RIGHT_INTERVAL);
}

void BaseDialog::hideMoveLeft() {
    if (!beginHide()) {
        return;
    }
    const float w = animationNode_->getContentSize().width;
    runHideAnimation(engine::MoveBy::create(MOVE_LEFT_INTERVAL, engine::Vec2(-w, 0)), MOVE_LEFT_INTERVAL);
}

void BaseDialog::showMoveLeft() {
    if (!beginShow()) {
        return;
    }
    const float w = animationNode_->getContentSize().width;
    animationNode_->setOpacity(0);
    // Starts with the left edge on the dialog's right side. In a dialog 1280 wide, with w 300 and
    // anchor x 1, it goes from 1580 to 1280 and ends flush with that side.
    animationNode_->setPositionX(getContentSize().width + w * animationNode_->getAnchorPoint().x);
    runShowAnimation(engine::MoveBy::create(MOVE_LEFT_INTERVAL, engine::Vec2(-w, 0)), MOVE_LEFT_INTERVAL);
}

void BaseDialog::hideMoveRight() {
    if (!beginHide()) {
        return;
    }
    const float w = animationNode_->getContentSize().width;
    runHideAnimation(engine::MoveBy::create(MOVE_RIGHT_INTERVAL, engine::Vec2(w, 0)), MOVE_RIGHT_INTERVAL);
}

// Sets exactly one of the two direction flags and shows the blocker. isShow_ changes here, at the
// start, so getIsShow already returns false while a hiding dialog is still on screen.
void BaseDialog::animationStart(bool show) {
    showing_ = show;
    hiding_ = !show;
    setEnableOperator(false);
    setIsShow(show);
}

// Both directions end in the same state, with no animation flagged and the blocker hidden, so the
// argument is not needed.
void BaseDialog::animationEnd(bool /*show*/) {
    showing_ = false;
    hiding_ = false;
    setEnableOperator(true);
}

void BaseDialog::setEnableOperator(bool enable) {
    inputBlocker_->setVisible(!enable);
}

// The node's box is in the dialog's coordinates, so the dialog converts the point. This tests the
// content area only, whereas inArea tests the whole dialog.
bool BaseDialog::inAnimationNode(const engine::Vec2& point) const {
    return animationNode_->getBoundingBox().containsPoint(convertToNodeSpace(point));
}
