/*
 * Computes node positions and scales from the sizes in force at the call. The named placements are
 * fixed pairs of normalised points handed to layout, which does the arithmetic and sets the
 * position; the parent and screen variants reach it through inParent. The fit methods change scale
 * alone, and layout measures the scaled node, so scale first and place afterwards. No state is
 * kept here: window and screen figures are read afresh from Director and Screen.
 */
#include "utils/LayoutUtil.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Node.h"
#include "utils/Screen.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

// Where the position lies in the node's box: a node that ignores its anchor for position (layers,
// scenes, raw menus) is placed by its bottom-left corner.
Vec2 positionPoint(const Node* node) {
    return node->isIgnoreAnchorPointForPosition() ? Vec2(0, 0) : node->getAnchorPoint();
}

} // namespace

// Finds the target point p, then steps back from it by the distance between the node's own
// positioning point and the point that has to land there. A sibling target must share the node's
// parent, because its position is used in the same space.
void LayoutUtil::layout(Node* node, float nodeX, float nodeY, Node* target, float targetX, float targetY,
                        bool inParent, float offsetX, float offsetY) {
    const Vec2 anchor = positionPoint(node);
    // A fraction of the node's box: with anchor 0.5 and nodeX 1, d.x is 0.5, so the node is set
    // half its width to the left of p.
    const Vec2 d(nodeX - anchor.x, nodeY - anchor.y);
    Vec2 p;
    if (inParent) {
        // Children live in the parent's own space, so the parent's position and scale must stay
        // out: a content width of 400 with targetX 0.5 gives 200.
        const Size& size = target->getContentSize();
        p = Vec2(size.width * targetX, size.height * targetY);
    } else {
        // A sibling's scale does count. At x 300 with box width 80 and anchor 0.5, targetX 0 gives
        // 300 - 40 = 260, its left edge.
        const Size box = target->getBoundingBox().size;
        const Vec2 targetAnchor = positionPoint(target);
        p = Vec2(target->getPositionX() + box.width * (targetX - targetAnchor.x),
                 target->getPositionY() + box.height * (targetY - targetAnchor.y));
    }
    // Continuing with p.x 260, a node 100 wide and d.x 0.5, x becomes 210 and the node's right
    // edge touches 260. Offsets are added last and are not scaled.
    const Size box = node->getBoundingBox().size;
    node->setPosition(p.x - d.x * box.width + offsetX, p.y - d.y * box.height + offsetY);
}

// The node's right edge meets the target's left edge. Offsets are not mirrored by side: a gap here
// needs a negative offsetX, while layoutRight needs a positive one.
void LayoutUtil::layoutLeft(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 1, 0.5f, target, 0, 0.5f, false, offsetX, offsetY);
}

void LayoutUtil::layoutRight(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 0, 0.5f, target, 1, 0.5f, false, offsetX, offsetY);
}

void LayoutUtil::layoutTop(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 0.5f, 0, target, 0.5f, 1, false, offsetX, offsetY);
}

void LayoutUtil::layoutBottom(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 0.5f, 1, target, 0.5f, 0, false, offsetX, offsetY);
}

void LayoutUtil::layoutCenter(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 0.5f, 0.5f, target, 0.5f, 0.5f, false, offsetX, offsetY);
}

// The corner variants sit beside the target with tops or bottoms level, not diagonally from it:
// both y values are 1 here, and both are 0 in layoutLeftBottom.
void LayoutUtil::layoutLeftTop(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 1, 1, target, 0, 1, false, offsetX, offsetY);
}

void LayoutUtil::layoutRightTop(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 0, 1, target, 1, 1, false, offsetX, offsetY);
}

void LayoutUtil::layoutLeftBottom(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 1, 0, target, 0, 0, false, offsetX, offsetY);
}

void LayoutUtil::layoutRightBottom(Node* node, Node* target, float offsetX, float offsetY) {
    layout(node, 0, 0, target, 1, 0, false, offsetX, offsetY);
}

namespace {

// Using one point for both boxes keeps the node flush inside the parent's edge. The node must
// already have been added to a parent, since layout reads the parent's size.
void inParent(Node* node, float x, float y, float offsetX, float offsetY) {
    LayoutUtil::layout(node, x, y, node->getParent(), x, y, true, offsetX, offsetY);
}

} // namespace

void LayoutUtil::layoutParentLeft(Node* node, float offsetX, float offsetY) {
    inParent(node, 0, 0.5f, offsetX, offsetY);
}

// A margin from the right or top edge takes a negative offset; from the left or bottom edge, a
// positive one.
void LayoutUtil::layoutParentRight(Node* node, float offsetX, float offsetY) {
    inParent(node, 1, 0.5f, offsetX, offsetY);
}

void LayoutUtil::layoutParentTop(Node* node, float offsetX, float offsetY) {
    inParent(node, 0.5f, 1, offsetX, offsetY);
}

void LayoutUtil::layoutParentBottom(Node* node, float offsetX, float offsetY) {
    inParent(node, 0.5f, 0, offsetX, offsetY);
}

void LayoutUtil::layoutParentCenter(Node* node, float offsetX, float offsetY) {
    inParent(node, 0.5f, 0.5f, offsetX, offsetY);
}

void LayoutUtil::layoutParentLeftTop(Node* node, float offsetX, float offsetY) {
    inParent(node, 0, 1, offsetX, offsetY);
}

void LayoutUtil::layoutParentRightTop(Node* node, float offsetX, float offsetY) {
    inParent(node, 1, 1, offsetX, offsetY);
}

void LayoutUtil::layoutParentLeftBottom(Node* node, float offsetX, float offsetY) {
    inParent(node, 0, 0, offsetX, offsetY);
}

void LayoutUtil::layoutParentRightBottom(Node* node, float offsetX, float offsetY) {
    inParent(node, 1, 0, offsetX, offsetY);
}

// The screen variants measure the node's direct parent, not the window, so they suit nodes added
// straight to a layer that fills the screen.
void LayoutUtil::layoutScreenLeft(Node* node, float offsetX, float offsetY) {
    layoutParentLeft(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenRight(Node* node, float offsetX, float offsetY) {
    layoutParentRight(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenTop(Node* node, float offsetX, float offsetY) {
    layoutParentTop(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenBottom(Node* node, float offsetX, float offsetY) {
    layoutParentBottom(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenLeftTop(Node* node, float offsetX, float offsetY) {
    layoutParentLeftTop(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenRightTop(Node* node, float offsetX, float offsetY) {
    layoutParentRightTop(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenLeftBottom(Node* node, float offsetX, float offsetY) {
    layoutParentLeftBottom(node, offsetX, offsetY);
}

void LayoutUtil::layoutScreenRightBottom(Node* node, float offsetX, float offsetY) {
    layoutParentRightBottom(node, offsetX, offsetY);
}

// The larger ratio wins: a 1000 x 500 node in a 1280 x 720 window has ratios 1.28 and 1.44, takes
// 1.44 and becomes 1440 wide. Neither content side may be zero.
void LayoutUtil::fitScreenCut(Node* node) {
    const Size win = engine::Director::getInstance()->getWinSize();
    const Size& size = node->getContentSize();
    node->setScale(std::max(win.width / size.width, win.height / size.height));
}

void LayoutUtil::fitScreen(Node* node) {
    const Screen* screen = Screen::getCurrentScreen();
    // With no current screen the node keeps the scale it had.
    if (screen == nullptr) {
        return;
    }
    node->setScaleX(screen->getFitScreenScaleX());
    node->setScaleY(screen->getFitScreenScaleY());
}

// Stretches each axis by itself, so the picture's proportions may change.
void LayoutUtil::fullfillScreen(Node* node) {
    fullfillToTargetSize(node, engine::Director::getInstance()->getVisibleSize(), false);
}

// Ratios come from the unscaled content size, so repeated calls do not build up. A 200 x 100 node
// for a 100 x 100 target becomes 100 x 50 with keepRatio and 100 x 100 without. Content sides must
// not be zero.
void LayoutUtil::fullfillToTargetSize(Node* node, const Size& size, bool keepRatio) {
    const Size& content = node->getContentSize();
    const float sx = size.width / content.width;
    const float sy = size.height / content.height;
    if (keepRatio) {
        node->setScale(std::min(sx, sy));
    } else {
        node->setScaleX(sx);
        node->setScaleY(sy);
    }
}

engine::Rect LayoutUtil::getScreenVisibleRect() {
    const engine::Director* director = engine::Director::getInstance();
    return engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

// Includes the visible origin, so it is not simply half the visible size.
Vec2 LayoutUtil::getScreenCenter() {
    const engine::Rect rect = getScreenVisibleRect();
    return Vec2(rect.getMidX(), rect.getMidY());
}

// Half the difference from the design width: 50 when the visible area is 100 narrower, -50 when it
// is 100 wider.
float LayoutUtil::getScreenVisibleOffsetX() {
    return (Screen::DESIGN_WIDTH - engine::Director::getInstance()->getVisibleSize().width) / 2;
}

float LayoutUtil::getScreenVisibleOffsetY() {
    return (Screen::DESIGN_HEIGHT - engine::Director::getInstance()->getVisibleSize().height) / 2;
}

// True when width divided by height is below Screen::MIN_ASPECT_RATIO; an equal ratio gives false.
bool LayoutUtil::isWideScreen() {
    const Size win = engine::Director::getInstance()->getWinSize();
    return win.width / win.height < Screen::MIN_ASPECT_RATIO;
}

Vec2 LayoutUtil::getAnchorPoint(int type) {
    switch (type) {
    case ANCHOR_LEFT_BOTTOM: return Vec2(0, 0);
    case ANCHOR_RIGHT_BOTTOM: return Vec2(1, 0);
    case ANCHOR_RIGHT_TOP: return Vec2(1, 1);
    case ANCHOR_LEFT_TOP: return Vec2(0, 1);
    case ANCHOR_TOP: return Vec2(0.5f, 1);
    case ANCHOR_LEFT: return Vec2(0, 0.5f);
    case ANCHOR_RIGHT: return Vec2(1, 0.5f);
    case ANCHOR_BOTTOM: return Vec2(0.5f, 0);
    // ANCHOR_CENTER has no case of its own and is answered here too.
    default: return Vec2(0.5f, 0.5f);
    }
}
