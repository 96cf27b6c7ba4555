/*
 * Checks the placement, scaling and anchor helpers against positions worked out by hand, and the
 * removal of observers from a branch of nodes. makeNode() builds nodes of a given size and anchor,
 * which the tests join to a parent before placing them. Most placement cases use a 100 x 40 node
 * with a centred anchor, so its half size of 50 and 20 appears in the expected numbers.
 */
#include <gtest/gtest.h>

#include "common/ToolkitFixture.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "utils/LayoutUtil.h"
#include "utils/ObserverUtil.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

Node* makeNode(const Size& size, const Vec2& anchor) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    return node;
}

class LayoutUtilTest : public toolkit::ToolkitFixture {};

// The parent's scale of 3 must not enter the result, because a child's position is in the parent's
// own units.
TEST_F(LayoutUtilTest, ParentPlacementsUseTheParentsContentSizeEvenWhenScaled) {
    Node* parent = makeNode(Size(400, 300), Vec2(0, 0));
    parent->setScale(3);
    Node* node = makeNode(Size(100, 40), Vec2(0.5f, 0.5f));
    parent->addChild(node);

    struct Case {
        // Default arguments are lost through a function pointer, so the loop has to pass both
        // offsets.
        void (*place)(Node*, float, float);
        Vec2 expected;
    };
    const Case cases[] = {
        {LayoutUtil::layoutParentLeftTop, Vec2(60, 275)},   {LayoutUtil::layoutParentCenter, Vec2(210, 145)},
        {LayoutUtil::layoutParentLeft, Vec2(60, 145)},      {LayoutUtil::layoutParentRight, Vec2(360, 145)},
        {LayoutUtil::layoutParentTop, Vec2(210, 275)},      {LayoutUtil::layoutParentBottom, Vec2(210, 15)},
        {LayoutUtil::layoutParentRightTop, Vec2(360, 275)}, {LayoutUtil::layoutParentLeftBottom, Vec2(60, 15)},
        {LayoutUtil::layoutParentRightBottom, Vec2(360, 15)}, {LayoutUtil::layoutScreenLeft, Vec2(60, 145)},
        {LayoutUtil::layoutScreenRightTop, Vec2(360, 275)},
    };
    for (const Case& c : cases) {
        // The offsets are added along the axes, so -5 moves down. Left top gives 0 + 50 + 10 = 60
        // and 300 - 20 - 5 = 275.
        c.place(node, 10, -5);
        EXPECT_EQ(node->getPosition(), c.expected) << c.expected.x << "," << c.expected.y;
    }
}

TEST_F(LayoutUtilTest, SiblingPlacementsUseBothScaledBoxes) {
    Node* parent = Node::create();
    Node* sibling = makeNode(Size(50, 20), Vec2(0, 0));
    // The sibling's box runs from (100, 100) to (150, 120), and the expected values below start
    // from these edges.
    sibling->setPosition(100, 100);
    Node* node = makeNode(Size(100, 40), Vec2(0.5f, 0.5f));
    parent->addChild(sibling);
    parent->addChild(node);

    LayoutUtil::layoutRight(node, sibling, 8, 0);
    // Right edge 150, gap 8 and half width 50 give 208; the y is the sibling's middle.
    EXPECT_EQ(node->getPosition(), Vec2(208, 110));
    LayoutUtil::layoutBottom(node, sibling, 10, 0);
    EXPECT_EQ(node->getPosition(), Vec2(135, 80));
    LayoutUtil::layoutLeftTop(node, sibling);
    // Left of the sibling with the tops level: 100 - 50 = 50 and 120 - 20 = 100.
    EXPECT_EQ(node->getPosition(), Vec2(50, 100));

    // Halving both boxes: the node is placed by its visible size beside the visible sibling.
    sibling->setScale(0.5f);
    node->setScale(0.5f);
    LayoutUtil::layoutRight(node, sibling, 0, 0);
    // The sibling now ends at 125 and half the node's visible width is 25, which gives 150.
    EXPECT_EQ(node->getPosition(), Vec2(150, 105));
}

TEST_F(LayoutUtilTest, ANodeThatIgnoresItsAnchorIsPlacedByItsCorner) {
    Node* parent = makeNode(Size(400, 300), Vec2(0, 0));
    Node* node = makeNode(Size(100, 40), Vec2(0.5f, 0.5f));
    node->setIgnoreAnchorPointForPosition(true);
    parent->addChild(node);
    LayoutUtil::layoutParentCenter(node);
    // Compares the box, not the position, since the position now means the corner: (400 - 100) / 2
    // and (300 - 40) / 2.
    EXPECT_EQ(node->getBoundingBox().origin, Vec2(150, 130));
}

TEST_F(LayoutUtilTest, ScalingHelpers) {
    Node* node = makeNode(Size(200, 100), Vec2(0.5f, 0.5f));
    LayoutUtil::fullfillToTargetSize(node, Size(400, 400), false);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 4);
    // Keeping the proportions takes the smaller factor, 2 rather than 4. The node is already
    // scaled here, so the factors must come from its unscaled size.
    LayoutUtil::fullfillToTargetSize(node, Size(400, 400), true);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);

    director->getView()->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NO_BORDER);
    Node* background = makeNode(Size(1024, 614), Vec2(0.5f, 0.5f));
    // Covers the whole screen and lets the rest be cut: 1280 / 1024 = 1.25 beats 720 / 614, about
    // 1.17.
    LayoutUtil::fitScreenCut(background);
    EXPECT_FLOAT_EQ(background->getScale(), 1.25f);
}

TEST_F(LayoutUtilTest, AnchorTable) {
    EXPECT_EQ(LayoutUtil::getAnchorPoint(ANCHOR_LEFT_TOP), Vec2(0, 1));
    EXPECT_EQ(LayoutUtil::getAnchorPoint(ANCHOR_BOTTOM), Vec2(0.5f, 0));
    // Values outside the table fall back to the centre, on both sides of its range.
    EXPECT_EQ(LayoutUtil::getAnchorPoint(9), Vec2(0.5f, 0.5f));
    EXPECT_EQ(LayoutUtil::getAnchorPoint(-1), Vec2(0.5f, 0.5f));
}

TEST_F(LayoutUtilTest, ObserverRemovesTheObserversOfAWholeBranch) {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    Node* outsider = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    // The child between root and grandchild gets no observer, so the walk must go on through a
    // node that has none.
    for (Node* node : {root, grandchild, outsider}) {
        center->addObserver(node, [](const engine::NotificationCenter::Payload&) {}, "layout_test");
    }
    ObserverUtil::unregisterObservers(root);
    // A null root has to be accepted and change nothing.
    ObserverUtil::unregisterObservers(nullptr);
    EXPECT_FALSE(center->hasObserver(root, "layout_test"));
    EXPECT_FALSE(center->hasObserver(grandchild, "layout_test"));
    EXPECT_TRUE(center->hasObserver(outsider, "layout_test"));
    // The centre is a shared instance, so the remaining observer is taken out by hand and does not
    // reach later tests.
    center->removeAllObservers(outsider);
}

} // namespace
