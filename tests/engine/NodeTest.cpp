/*
 * Checks a node's life on and off the stage, the order of its children, its transforms, cascading
 * opacity and colour, and how objects are created and released. Nodes enter when their tree joins
 * the running scene and exit when it leaves; a shared journal records that order, while tick
 * counts and positions show whether updates and actions ran. Time moves through frames(n), sixty
 * frames to the second. A test that keeps a detached node across frames retains it first, since
 * the pool drops its reference at the end of a frame.
 */
#include <cmath>
#include <cstring>

#include "EngineFixture.h"

#include "engine/AutoreleasePool.h"
#include "engine/MoveBy.h"
#include "engine/Scheduler.h"

#include <gmock/gmock.h>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::JournalNode;
using ::testing::ElementsAre;

namespace {

class NodeTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(NodeTest, EnterAndExitFollowAddDetachAndSceneReplacement) {
    JournalNode* parent = JournalNode::create(&journal, "parent");
    parent->addChild(JournalNode::create(&journal, "child"));
    EXPECT_TRUE(journal.empty()) << "a tree off the stage does not enter";

    scene->addChild(parent);
    EXPECT_THAT(journal, ElementsAre("enter parent", "enter child"));
    EXPECT_TRUE(parent->isRunning());

    journal.clear();
    // No frame runs between this and the next addChild, so the pool's reference keeps the parent
    // alive meanwhile.
    parent->removeFromParentAndCleanup(false);
    EXPECT_THAT(journal, ElementsAre("exit child", "exit parent"));
    EXPECT_FALSE(parent->isRunning());

    journal.clear();
    scene->addChild(parent);
    Scene* next = Scene::create();
    next->addChild(JournalNode::create(&journal, "next"));
    director->replaceScene(next);
    EXPECT_EQ(director->getRunningScene(), scene) << "the change waits for the frame";
    journal.clear();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_THAT(journal, ElementsAre("exit child", "exit parent", "enter next"));
}

TEST_F(NodeTest, DetachWithoutCleanupKeepsActionsAndUpdatesWhichResumeWhenRunningAgain) {
    JournalNode* node = JournalNode::create(&journal, "node");
    // Holds the node through its time without a parent; the release at the end balances it.
    node->retain();
    scene->addChild(node);
    node->scheduleUpdate();
    // 60 units in one second is one unit a frame, so position and tick count should agree at each
    // check.
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->ticks, 30);

    node->removeFromParentAndCleanup(false);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30) << "paused off the stage";
    EXPECT_EQ(node->ticks, 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    Scene* next = Scene::create();
    next->addChild(node);
    director->replaceScene(next);
    frames(1); // the scene changes at the end of this frame
    // The node was still paused in the frame before, so these 30 alone bring it from 30 to 60 and
    // finish the action.
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->ticks, 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(NodeTest, RemovalWithCleanupEndsActionsAndUpdates) {
    JournalNode* node = JournalNode::create(&journal, "node");
    node->retain();
    scene->addChild(node);
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(1);
    // Cleanup drops the action and the update, so joining the scene again resumes nothing: ticks
    // and position stay at 1.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->addChild(node);
    frames(10);
    EXPECT_EQ(node->ticks, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
    node->release();
}

TEST_F(NodeTest, OffStageNodeTicksOnlyOnceResumed) {
    JournalNode* pump = JournalNode::create(&journal, "pump");
    pump->retain();
    pump->scheduleUpdate();
    frames(3);
    EXPECT_EQ(pump->ticks, 0);
    // The pump has no parent, so no enter will resume it; its update waits paused until this call.
    director->getScheduler()->resumeTarget(pump);
    frames(3);
    EXPECT_EQ(pump->ticks, 3);
    EXPECT_FLOAT_EQ(pump->elapsed, 3 * enginetest::kFrame);
    pump->unscheduleUpdate();
    frames(1);
    EXPECT_EQ(pump->ticks, 3);
    pump->release();
}

TEST_F(NodeTest, ChildrenKeepZOrderThenInsertionOrder) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 5);
    parent->addChild(b, 1);
    parent->addChild(c, 5);
    parent->addChild(d, -1);
    EXPECT_THAT(parent->getChildren(), ElementsAre(d, b, a, c));

    // The z order stays 5, but the child is placed anew and so lands after c.
    parent->reorderChild(a, 5);
    EXPECT_THAT(parent->getChildren(), ElementsAre(d, b, c, a)) << "a reordered child goes behind its equals";
    b->setLocalZOrder(9);
    EXPECT_THAT(parent->getChildren(), ElementsAre(d, c, a, b));
    EXPECT_EQ(b->getLocalZOrder(), 9);

    b->setTag(7);
    EXPECT_EQ(parent->getChildByTag(7), b);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // Reading b here relies on the pool, which still holds it because no frame has run.
    EXPECT_EQ(b->getParent(), nullptr);
}

// The anchor is the middle of a 40 by 20 box placed at (10, 10), so the lower-left corner is at
// (-10, 0) in the parent and, with the parent at (100, 50), at (90, 50) in the world.
TEST_F(NodeTest, TransformsFollowAnchorScaleRotationAndMirroring) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(10, 10);
    parent->addChild(node);

    EXPECT_EQ(node->getBoundingBox(), Rect(-10, 0, 40, 20));
    EXPECT_EQ(node->convertToWorldSpace(Vec2(0, 0)), Vec2(90, 50));

    node->setScale(2);
    EXPECT_EQ(node->getBoundingBox(), Rect(-30, -10, 80, 40));
    node->setScale(1);
    node->setRotation(90); // clockwise: the bottom-left corner goes to the top-left
    EXPECT_EQ(node->getBoundingBox(), Rect(0, -10, 20, 40));
    // The corner's offset from the anchor, (-20, -10), turns to (-10, 20); adding (10, 10) and the
    // parent's (100, 50) gives (100, 80).
    EXPECT_EQ(node->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 80));
    node->setRotation(0);

    node->setScaleX(-1);
    EXPECT_EQ(node->getBoundingBox(), Rect(-10, 0, 40, 20)) << "mirrored about the anchor";
    EXPECT_EQ(node->convertToWorldSpace(Vec2(0, 0)), Vec2(130, 50));
    EXPECT_EQ(node->convertToNodeSpace(Vec2(130, 50)), Vec2(0, 0));

    node->setScaleX(1);
    // Now the position places the lower-left corner itself, so the box starts at (10, 10).
    node->setIgnoreAnchorPointForPosition(true);
    EXPECT_EQ(node->getBoundingBox(), Rect(10, 10, 40, 20));
}

// Unrotated boxes take two corners instead of four; the result must be the four corners' to the bit
// (signs of zero and NaNs included), since layouts compare and add these figures.
TEST(AffineTransformTest, AnUnrotatedBoxIsBitForBitTheFourCornersBox) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    const AffineTransform transforms[] = {
        {},
        {2, 0, 0, 3, 10, -5},
        {-1, 0, 0, 1, 40, 0},      // mirrored
        {1, -0.0f, -0.0f, -1, -0.0f, -0.0f},
        {0, 0, 0, 0, -0.0f, 7},    // scaled to nothing
        {-0.0f, 0, 0, -0.0f, 0, 0},
        {nan, 0, 0, 1, 0, 0},
        {1, 0, 0, 1, nan, inf},
        {0.5f, 0.25f, -0.25f, 0.5f, 3, 4}, // rotated: the four corners themselves
    };
    // Zero, negative, infinite and NaN sizes are here because a shortcut can differ on them:
    // infinity times a zero coefficient is NaN, for instance, and a negative width swaps left and
    // right.
    const Rect rects[] = {
        {0, 0, 40, 20}, {0, 0, 0, 0}, {0, 0, -0.0f, 5}, {0, 0, inf, 1}, {0, 0, nan, 1},
        {-5, 3, 10, 10}, {2, 2, -10, 4}, {-0.0f, 0, 1, 1},
    };
    for (const AffineTransform& t : transforms) {
        for (const Rect& r : rects) {
            const Rect fast = t.applyToRect(r);
            const Rect slow = t.cornersBox(r);
            // Compares bytes because == holds 0 and -0 equal and a NaN unequal to itself.
            EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0)
                << "transform " << t.a << " " << t.b << " " << t.c << " " << t.d << " " << t.tx << " " << t.ty
                << ", rect " << r.origin.x << " " << r.origin.y << " " << r.size.width << " " << r.size.height;
        }
    }
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // 128 * 128 / 255 is 64.25, shown as 64; the child's own opacity is unchanged by it.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);

    Node* late = Node::create();
    late->setOpacity(255);
    child->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 64);
    child->removeChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 255);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Channel by channel: 255 * 128 / 255 = 128, 0 * 255 / 255 = 0, 128 * 255 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
}

class FailingNode : public Node {
public:
    // Static, since the count is read after the object is gone.
    static int destroyed;
    ~FailingNode() override { ++destroyed; }
    bool init() override { return false; }
};
int FailingNode::destroyed = 0;

TEST_F(NodeTest, CreateDeletesTheObjectWhenInitFails) {
    EXPECT_EQ(engine::create<FailingNode>(), nullptr);
    EXPECT_EQ(FailingNode::destroyed, 1);
}

TEST_F(NodeTest, PoolDropsItsReferenceAtTheEndOfTheFrame) {
    Node* kept = Node::create();
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(kept));
    frames(1);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(kept));
    // The retain is the one reference left; without it the frame's end would have destroyed the
    // node.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
}

TEST_F(NodeTest, LayerAndSceneAreWindowSizedAndIgnoreTheirAnchor) {
    EXPECT_EQ(scene->getContentSize(), Size(1024, 614));
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Were the anchor applied, the box would start at (-512, -307).
    EXPECT_EQ(scene->getBoundingBox(), Rect(0, 0, 1024, 614));
}

} // namespace
