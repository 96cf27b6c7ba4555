/*
 * Runs the engine's actions on nodes in a live scene and compares the node's state after a set
 * number of frames. A table drives one parameterised test: a start state is put on a node, the
 * action is built and run, frames are stepped and the state is read back. Separate tests cover
 * when actions end, the order of callbacks, stopping from within a callback and missing parts; the
 * last group plays frame animations on a sprite. Time moves with the frames() calls, so results
 * depend on frame counts and not on the clock.
 */
#include "EngineFixture.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialIn.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/EaseExponentialOut.h"
#include "engine/EaseInOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Hide.h"
#include "engine/Image.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Place.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Spawn.h"
#include "engine/Texture2D.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

using namespace engine;
using enginetest::EngineFixture;
using ::testing::ElementsAre;

namespace {

// The defaults are neutral, so a case names just the properties it is about, and the comparison
// still notices when an action disturbs another one. stateOf fills the struct by position, so
// field order matters.
struct NodeState {
    Vec2 position;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    int opacity = 255;
    bool visible = true;
};

NodeState stateOf(const Node* node) {
    return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(), node->getOpacity(),
            node->isVisible()};
}

void applyState(Node* node, const NodeState& state) {
    node->setPosition(state.position);
    node->setScale(state.scaleX, state.scaleY);
    node->setRotation(state.rotation);
    node->setOpacity(static_cast<uint8_t>(state.opacity));
    node->setVisible(state.visible);
}

// One table row, filled by position. It holds a factory rather than an action because the table is
// built during static initialisation, before a test has set up the director. Steps times dt is the
// time that passes: 30 steps of 1/60 s make 0.5 s.
struct ActionCase {
    const char* name;
    std::function<Action*()> make;
    NodeState start;
    int steps;
    float dt;
    NodeState expected;
    float tolerance; // 0: exact
};

std::ostream& operator<<(std::ostream& out, const ActionCase& c) {
    return out << c.name;
}

NodeState at(float x, float y) {
    NodeState s;
    s.position = Vec2(x, y);
    return s;
}
NodeState scaled(float sx, float sy) {
    NodeState s;
    s.scaleX = sx;
    s.scaleY = sy;
    return s;
}
NodeState turned(float degrees) {
    NodeState s;
    s.rotation = degrees;
    return s;
}
NodeState opaque(int opacity, bool visible = true) {
    NodeState s;
    s.opacity = opacity;
    s.visible = visible;
    return s;
}

constexpr float F = enginetest::kFrame;

const ActionCase kCases[] = {
    {"MoveTo end", [] { return MoveTo::create(0.5f, Vec2(100, 50)); }, at(0, 0), 30, F, at(100, 50), 0},
    {"MoveTo half", [] { return MoveTo::create(0.5f, Vec2(100, 50)); }, at(0, 0), 15, F, at(50, 25), 1e-3f},
    {"MoveTo overshooting frame", [] { return MoveTo::create(0.5f, Vec2(100, 50)); }, at(0, 0), 8, 0.07f,
     at(100, 50), 0},
    {"MoveBy end", [] { return MoveBy::create(0.5f, Vec2(10, -20)); }, at(5, 5), 30, F, at(15, -15), 0},
    {"ScaleTo uniform", [] { return ScaleTo::create(0.2f, 0.6f); }, scaled(1, 1), 12, F, scaled(0.6f, 0.6f), 0},
    {"ScaleTo mirrored", [] { return ScaleTo::create(0.2f, 2, -1); }, scaled(1, 1), 12, F, scaled(2, -1), 0},
    {"RotateTo", [] { return RotateTo::create(0.5f, 90); }, turned(0), 30, F, turned(90), 0},
    {"RotateTo the short way", [] { return RotateTo::create(0.5f, -90); }, turned(350), 30, F, turned(270), 0},
    {"RotateBy", [] { return RotateBy::create(0.5f, 720); }, turned(10), 30, F, turned(730), 0},
    {"FadeIn", [] { return FadeIn::create(0.2f); }, opaque(0), 12, F, opaque(255), 0},
    {"FadeOut", [] { return FadeOut::create(1.0f); }, opaque(255), 60, F, opaque(0), 0},
    {"FadeTo", [] { return FadeTo::create(0.5f, 51); }, opaque(255), 30, F, opaque(51), 0},
    {"FadeTo half", [] { return FadeTo::create(1.0f, 0); }, opaque(255), 30, F, opaque(127), 0},
    {"Place", [] { return Place::create(Vec2(3, 4)); }, at(0, 0), 1, F, at(3, 4), 0},
    {"Hide", [] { return Hide::create(); }, opaque(255, true), 1, F, opaque(255, false), 0},
    {"Show", [] { return Show::create(); }, opaque(255, false), 1, F, opaque(255, true), 0},
    {"DelayTime", [] { return DelayTime::create(0.5f); }, at(1, 2), 30, F, at(1, 2), 0},
    {"Sequence first half", [] {
         // Thirty frames end right at the seam between the two moves. Frame lengths added up as
         // floats may land slightly to either side of it, hence the tolerance.
         return Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100)));
     }, at(0, 0), 30, F, at(100, 0), 1e-3f},
    {"Sequence end", [] {
         return Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100)));
     }, at(0, 0), 60, F, at(100, 100), 0},
    {"Spawn, shorter part done", [] {
         // At 0.25 s the fade is complete and the move is halfway, at 50. The shorter part must
         // hold its end value while the longer one goes on.
         return Spawn::create(MoveTo::create(0.5f, Vec2(100, 0)), FadeOut::create(0.25f));
     }, at(0, 0), 15, F, [] { NodeState s = at(50, 0); s.opacity = 0; return s; }(), 1e-3f},
    {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4); }, at(0, 0), 60, F,
     at(40, 0), 0},
    {"RepeatForever", [] { return RepeatForever::create(RotateBy::create(1.0f, 360)); }, turned(0), 90, F,
     turned(540), 1e-2f},
    {"EaseExponentialIn end", [] { return EaseExponentialIn::create(MoveTo::create(0.5f, Vec2(100, 0))); },
     at(0, 0), 30, F, at(100, 0), 0},
    {"EaseExponentialIn half", [] { return EaseExponentialIn::create(MoveTo::create(0.5f, Vec2(100, 0))); },
     at(0, 0), 15, F, at(3.125f, 0), 1e-3f},
    {"EaseExponentialOut end", [] { return EaseExponentialOut::create(MoveBy::create(0.5f, Vec2(100, 0))); },
     at(0, 0), 30, F, at(100, 0), 0},
    {"EaseExponentialOut half", [] { return EaseExponentialOut::create(MoveBy::create(0.5f, Vec2(100, 0))); },
     at(0, 0), 15, F, at(96.875f, 0), 1e-3f},
    {"EaseExponentialInOut end",
     [] { return EaseExponentialInOut::create(MoveTo::create(0.5f, Vec2(100, 0))); }, at(0, 0), 30, F,
     at(100, 0), 0},
    {"EaseExponentialInOut half",
     [] { return EaseExponentialInOut::create(MoveTo::create(0.5f, Vec2(100, 0))); }, at(0, 0), 15, F,
     at(50, 0), 1e-3f},
    {"EaseInOut end", [] { return EaseInOut::create(ScaleTo::create(0.2f, 0.6f), 2); }, scaled(1, 1), 12, F,
     scaled(0.6f, 0.6f), 0},
    {"EaseInOut quarter", [] { return EaseInOut::create(MoveTo::create(1.0f, Vec2(100, 0)), 2); }, at(0, 0),
     15, F, at(12.5f, 0), 1e-3f},
};

// EngineFixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ActionTableTest : public EngineFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTableTest, ReachesTheStateAfterTheSteps) {
    const ActionCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    applyState(node, c.start);
    node->runAction(c.make());
    frames(c.steps, c.dt);
    const NodeState got = stateOf(node);
    const float tol = c.tolerance;
    // Rows with tolerance 0 demand the target value itself, with no rounding left over from adding
    // up frames. Opacity and visibility are compared exactly in both branches.
    if (tol == 0) {
        EXPECT_EQ(got.position, c.expected.position) << got.position.x << "," << got.position.y;
        EXPECT_EQ(got.scaleX, c.expected.scaleX);
        EXPECT_EQ(got.scaleY, c.expected.scaleY);
        EXPECT_EQ(got.rotation, c.expected.rotation);
    } else {
        EXPECT_NEAR(got.position.x, c.expected.position.x, tol);
        EXPECT_NEAR(got.position.y, c.expected.position.y, tol);
        EXPECT_NEAR(got.scaleX, c.expected.scaleX, tol);
        EXPECT_NEAR(got.scaleY, c.expected.scaleY, tol);
        EXPECT_NEAR(got.rotation, c.expected.rotation, tol);
    }
    EXPECT_EQ(got.opacity, c.expected.opacity);
    EXPECT_EQ(got.visible, c.expected.visible);
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionTableTest, ::testing::ValuesIn(kCases));

class ActionTest : public EngineFixture {};

TEST_F(ActionTest, FiniteActionsEndAndLeaveTheManager) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.5f, Vec2(100, 0)));
    // After 29 frames, about 0.483 s, the move still runs; the thirtieth reaches 0.5 s and must
    // drop it in that same frame.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncFiresExactlyOnceWherePlaced) {
    Node* node = Node::create();
    scene->addChild(node);
    int alone = 0, atEnd = 0, repeated = 0;
    node->runAction(CallFunc::create([&] { ++alone; }));
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++atEnd; })));
    node->runAction(Repeat::create(CallFunc::create([&] { ++repeated; }), 3));
    // Five frames are about 0.083 s, short of the 0.1 s delay but enough for the lone call and the
    // three instant repeats. The sixty later frames show that nothing fires again.
    frames(5);
    EXPECT_EQ(alone, 1);
    EXPECT_EQ(atEnd, 0);
    EXPECT_EQ(repeated, 3);
    frames(1);
    EXPECT_EQ(atEnd, 1) << "at 0.1 s: six frames";
    frames(60);
    EXPECT_EQ(alone + atEnd + repeated, 5);
}

TEST_F(ActionTest, ActionsOfOneFrameRunInTheOrderStartedAcrossNodes) {
    std::vector<std::string> order;
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    // The start order differs from the tree order on purpose of the check: second was added later
    // but acts first, and its other action comes after first's, so actions are not grouped by
    // node.
    second->runAction(CallFunc::create([&] { order.push_back("second"); }));
    first->runAction(CallFunc::create([&] { order.push_back("first"); }));
    second->runAction(CallFunc::create([&] { order.push_back("second again"); }));
    frames(1);
    EXPECT_THAT(order, ElementsAre("second", "first", "second again"));
}

TEST_F(ActionTest, ActionsOfANodeThatIsNotRunningWait) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // Frames spent off the stage must not use up the action's 0.5 s: after addChild the node still
    // needs the full thirty frames to move 30. Nothing here retains the node, so it also has to
    // outlive the wait.
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionTest, ACallStoppingOrRemovingItsOwnNodeEndsTheSequenceSafely) {
    Node* node = Node::create();
    scene->addChild(node);
    // The whole sequence takes 0.2 s, well within thirty frames, so a node still at 10 shows that
    // the last move did not start.
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([node] {
                                         node->stopAllActions();
                                     }),
                                     MoveBy::create(0.1f, Vec2(10, 0))));
    frames(30);
    EXPECT_EQ(node->getPositionX(), 10);

    bool after = false;
    Node* doomed = Node::create();
    scene->addChild(doomed);
    // Both calls are instant and could run within one step, so the sequence has to notice right
    // after the first one returns that its node was removed.
    doomed->runAction(Sequence::create(CallFunc::create([doomed] { doomed->removeFromParent(); }),
                                       CallFunc::create([&after] { after = true; })));
    frames(3); // the node is gone: its manager reference was the last one
    EXPECT_FALSE(after);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Each move must add its own change to the current position. Setting start plus progress instead
// would let the later move win and end at (0, 50).
TEST_F(ActionTest, MovesOfOneNodeAddUp) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
}

TEST_F(ActionTest, CreateWithAMissingPartGivesNothing) {
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2()), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseExponentialOut::create(nullptr), nullptr);
}

} // namespace

namespace {

class AnimateTest : public EngineFixture {
protected:
    // The x origin of the rectangle identifies a frame: the 40x10 texture holds four 10x10 pieces,
    // at 0, 10, 20 and 30.
    SpriteFrame* frameAt(float x) { return SpriteFrame::createWithTexture(texture, Rect(x, 0, 10, 10)); }
    std::shared_ptr<Texture2D> texture = [] {
        Image pixels;
        pixels.initWithSize(40, 10, Color4B(255, 255, 255, 255));
        return Texture2D::create(std::move(pixels));
    }();
};

// Each picture lasts 0.1 s, six steps, and all three last eighteen. After 1, 7 and 18 steps the
// sprite shows 0, 10 and 20; it starts on 30, outside the animation, so the first check needs a
// real change.
TEST_F(AnimateTest, ShowsEachFrameForItsTimeAndEndsOnTheLastOrTheOriginal) {
    Sprite* sprite = Sprite::createWithSpriteFrame(frameAt(30));
    scene->addChild(sprite);
    Animation* animation = Animation::create({frameAt(0), frameAt(10), frameAt(20)}, 0.1f);
    ASSERT_NE(animation, nullptr);
    animation->retain(); // used again after the first run lets go of it
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    sprite->runAction(Animate::create(animation));
    frames(1);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 0);
    frames(6);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 10);
    frames(11);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 20);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    animation->setRestoreOriginalFrame(true);
    // The first run left the sprite on 20. The second has to return to what the sprite showed at
    // its start, so 30 is put back first.
    sprite->setSpriteFrame(frameAt(30));
    sprite->runAction(Animate::create(animation));
    frames(9);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 10);
    frames(9);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 30);
    animation->release();
}

TEST_F(AnimateTest, NonSpritesAndMissingFramesAreHarmless) {
    EXPECT_EQ(Animation::create({}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create({frameAt(0), nullptr}, 0.1f), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // A plain node has no picture to change, yet the action must still run out its 0.1 s and leave
    // the manager.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create(Animation::create({frameAt(0)}, 0.1f)));
    frames(10);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

} // namespace
