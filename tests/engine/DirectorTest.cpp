/*
 * Checks how the director runs its frames: the order of work within one, when a requested scene
 * change takes place, and what pausing, stopping and ending hold back or tear down. Scene changes
 * and the end of the run are requests that a frame carries out, so the tests issue them, step
 * frames and then look at the result. A parameterised test compares window sizes with the visible
 * part of the design area, and the last test covers the application object.
 */
#include "EngineFixture.h"

#include "engine/ActionManager.h"
#include "engine/Application.h"
#include "engine/CallFunc.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MoveBy.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"

#include <gmock/gmock.h>

#include <ostream>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::JournalNode;
using ::testing::ElementsAre;

namespace {

struct NoBorderCase {
    float frameWidth, frameHeight;
    float visibleWidth, visibleHeight;
    float originX, originY;
};

std::ostream& operator<<(std::ostream& out, const NoBorderCase& c) {
    return out << c.frameWidth << "x" << c.frameHeight;
}

class NoBorderTest : public ::testing::TestWithParam<NoBorderCase> {};

TEST_P(NoBorderTest, CoversTheWindowAndCutsTheOverflowEvenly) {
    const NoBorderCase& c = GetParam();
    GLView* view = GLView::create("sizes");
    view->setFrameSize(c.frameWidth, c.frameHeight);
    // The larger of the two scales wins, so the window is filled. For 2048x1536 they are 2 and
    // about 2.5; the second leaves 2048 * 614 / 1536 = 818.67 of the width visible, and the 205.33
    // cut off splits into 102.67 a side. 2560x1080 scales by 2.5 and loses height instead: 432
    // remain, starting at 91.
    view->setDesignResolutionSize(1024, 614, ResolutionPolicy::NO_BORDER);
    Director* director = Director::getInstance();
    director->setView(view);
    EXPECT_EQ(director->getWinSize(), Size(1024, 614));
    EXPECT_NEAR(director->getVisibleSize().width, c.visibleWidth, 0.01);
    EXPECT_NEAR(director->getVisibleSize().height, c.visibleHeight, 0.01);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.originX, 0.01);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.originY, 0.01);
    // The window's top-left pixel and centre land on the visible area's top-left and the design centre.
    const Vec2 topLeft = view->convertViewToWorld(Vec2(0, 0));
    // Window y grows downwards and world y upwards, so the window's top row maps to the origin
    // plus the visible height.
    EXPECT_NEAR(topLeft.x, c.originX, 0.01);
    EXPECT_NEAR(topLeft.y, c.originY + c.visibleHeight, 0.01);
    const Vec2 centre = view->convertViewToWorld(Vec2(c.frameWidth / 2, c.frameHeight / 2));
    EXPECT_NEAR(centre.x, 512, 0.01);
    EXPECT_NEAR(centre.y, 307, 0.01);
    // And back: a text box's area in the window.
    const Vec2 pixel = view->convertWorldToView(view->convertViewToWorld(Vec2(37, 21)));
    EXPECT_NEAR(pixel.x, 37, 0.01);
    EXPECT_NEAR(pixel.y, 21, 0.01);
    // This suite does not use EngineFixture, which opens a window of its own, so it has to purge
    // the director itself.
    director->purge();
}

INSTANTIATE_TEST_SUITE_P(Windows, NoBorderTest,
                         ::testing::Values(NoBorderCase{1024, 614, 1024, 614, 0, 0},
                                           NoBorderCase{2048, 1536, 818.67f, 614, 102.67f, 0},
                                           NoBorderCase{800, 480, 1023.33f, 614, 0.33f, 0},
                                           NoBorderCase{2560, 1080, 1024, 432, 0, 91}));

class DirectorTest : public EngineFixture {};

TEST_F(DirectorTest, AFrameRunsUpdatesThenActionsThenTheSceneChangeThenThePool) {
    std::vector<std::string> order;
    Node* node = Node::create();
    scene->addChild(node);
    struct Ticker : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
    };
    auto* ticker = engine::create<Ticker>();
    ticker->order = &order;
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    Scene* next = Scene::create();
    node->runAction(CallFunc::create([&] {
        order.push_back("action");
        director->replaceScene(next);
        // Asking for the change from inside an action must not switch at once: the old scene stays
        // current while the frame's actions run.
        EXPECT_EQ(director->getRunningScene(), scene);
    }));
    frames(1);
    EXPECT_THAT(order, ElementsAre("update", "action"));
    EXPECT_EQ(director->getRunningScene(), next);
}

TEST_F(DirectorTest, AReplacedSceneStopsItsActionsAndTheLastRequestWins) {
    Node* node = Node::create();
    // Held by the test so that its action count can still be read after the old scene has been
    // replaced.
    node->retain();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    Scene* skipped = Scene::create();
    Scene* final = Scene::create();
    // Two requests before one frame: the second replaces the first, and skipped is passed over.
    director->replaceScene(skipped);
    director->replaceScene(final);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), final);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();

    Node* inFinal = Node::create();
    final->addChild(inFinal);
    director->replaceScene(final);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), final) << "replacing the running scene with itself changes nothing";
    EXPECT_TRUE(inFinal->isRunning());
}

TEST_F(DirectorTest, PauseHoldsUpdatesAndActionsAndStoppedAnimationHoldsTheWholeFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    int handedOver = 0;
    director->pause();
    // Work handed over during a pause is kept, not dropped: the first frame after resume runs it.
    // Paused time does not count for the move either, as 60 units a second give 1 after one frame.
    director->getScheduler()->performFunctionInMainThread([&] { ++handedOver; });
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(handedOver, 0);
    director->resume();
    frames(1);
    EXPECT_EQ(node->getPositionX(), 1);
    EXPECT_EQ(handedOver, 1);

    // This counts the frames themselves: while animation is stopped, mainLoop calls leave the
    // total where it was.
    const uint64_t before = director->getTotalFrames();
    director->stopAnimation();
    frames(5);
    EXPECT_EQ(director->getTotalFrames(), before);
    director->startAnimation();
    frames(1);
    EXPECT_EQ(director->getTotalFrames(), before + 1);
}

TEST_F(DirectorTest, EndTearsDownAtTheNextFrameAndTheDirectorCanRunAgain) {
    std::vector<std::string> journal;
    scene->addChild(JournalNode::create(&journal, "node"));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*) { return true; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // Set away from 1/60 so that the check below can tell that ending puts the interval back.
    director->setAnimationInterval(1.0 / 30);
    // Drops the enter entry written when the node joined the running scene, leaving just what
    // ending adds.
    journal.clear();
    director->end();
    EXPECT_FALSE(director->isEnded());
    frames(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_THAT(journal, ElementsAre("exit node"));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getView(), nullptr);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);

    Scene* again = Scene::create();
    director->runWithScene(again);
    EXPECT_FALSE(director->isEnded());
    frames(1);
    EXPECT_EQ(director->getRunningScene(), again);
}

// The hand-over at the end of a screen slide: the old layer's last move calls back, the new layer
// leaves the running scene without cleanup and runs in a scene of its own.
TEST_F(DirectorTest, ALayerMovedToANewSceneFromAnActionCallbackKeepsItsScheduledWork) {
    Node* oldLayer = Node::create();
    Node* newLayer = Node::create();
    scene->addChild(oldLayer);
    scene->addChild(newLayer);
    int newLayerTicks = 0;
    newLayer->schedule([&](float) { ++newLayerTicks; }, 0, "tick");
    // Started before the old layer's move of the same length, so in the thirtieth frame this one
    // finishes first and the new layer is at -100 when the callback takes it away.
    newLayer->runAction(MoveBy::create(0.5f, Vec2(-100, 0)));
    Scene* next = nullptr;
    oldLayer->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(-100, 0)), CallFunc::create([&] {
                                             // Passing false keeps the scheduled tick through the
                                             // change of parent; with a cleanup the tick count
                                             // would stand still afterwards.
                                             newLayer->removeFromParentAndCleanup(false);
                                             next = Scene::create();
                                             next->addChild(newLayer);
                                             director->replaceScene(next);
                                         })));
    frames(30);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(newLayer->getParent(), next);
    EXPECT_TRUE(newLayer->isRunning());
    EXPECT_EQ(newLayer->getPositionX(), -100);
    const int ticksAtHandOver = newLayerTicks;
    frames(2);
    // Two more ticks in two frames: the work was neither lost nor registered twice by entering the
    // second scene.
    EXPECT_EQ(newLayerTicks, ticksAtHandOver + 2);
}

class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(ApplicationTest, TheLatestDelegateIsTheInstanceAndTheLanguageIsSettable) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_EQ(Application::getCurrentLanguageCode(), "en");
        Application::setCurrentLanguageCode("zh");
        EXPECT_EQ(Application::getCurrentLanguageCode(), "zh");
        // The language is set through a static function rather than on app, so it is put back for
        // whatever runs next in the process.
        Application::setCurrentLanguageCode("en");
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

} // namespace
