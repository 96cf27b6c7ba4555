/*
 * Drives the screen switcher and the flow manager above it one fixed frame at a time, then checks
 * which layer is running, who receives touches and in which order the end-of-slide calls arrive. A
 * switch requested by a test takes effect as frames are pumped, with the switcher's update before
 * the director's main loop. Test layers and switch callbacks write to one shared call log, so a
 * single list shows their relative order. The parameterised part at the end walks to a screen by
 * the real route and tells a slide from a replacement after one frame.
 */
#include "app/AppFixture.h"

#include "app/LayerSwitchManager.h"
#include "app/VespraManager.h"
#include "common/CloseOperatorLayer.h"
#include "common/MainLayer.h"
#include "common/NotificationDialog.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/NotificationCenter.h"
#include "engine/Touch.h"
#include "gamescene/MainGameLayer.h"
#include "hall/HallLayer.h"
#include "login/LoginLayer.h"
#include "login/LogoLayer.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "resources/Messages.h"

#include <string>
#include <vector>

using apptest::AppFixture;
using apptest::kFrame;

namespace {

// One static list serves the layers and the callbacks alike. It outlives a test, so SetUp clears
// it.
std::vector<std::string>& calls()
{
    static std::vector<std::string> list;
    return list;
}

// A screen that reports its entrance and the touches it gets.
class TestLayer : public MainLayer {
public:
    // Hands out an autoreleased layer, so a caller that needs it across frames has to retain it,
    // as make() does.
    static TestLayer* create(const std::string& name)
    {
        auto* layer = new TestLayer(name);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool init() override
    {
        MainLayer::init();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The bounding box is in the parent's space, so the touch is converted through the parent.
        // A layer without a parent refuses the touch, and that check has to stay first because the
        // second operand dereferences the parent.
        listener->onTouchBegan = [this](engine::Touch* touch) {
            if (getParent() == nullptr ||
                !getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()))) {
                return false;
            }
            ++touches;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    void showFinished() override { calls().push_back(name_ + ".showFinished"); }

    int touches = 0;

private:
    explicit TestLayer(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

class ScreenFlowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        calls().clear();
        switcher = LayerSwitchManager::getInstance();
    }
    // The references taken in make() are given back after the base teardown, so the layers stay
    // alive for as long as it runs.
    void TearDown() override
    {
        AppFixture::TearDown();
        for (TestLayer* layer : kept_) {
            layer->release();
        }
    }
    // Held by the test across frames, as the managers hold their screens.
    TestLayer* make(const std::string& name)
    {
        TestLayer* layer = TestLayer::create(name);
        layer->retain();
        kept_.push_back(layer);
        return layer;
    }
    // A frame of the screen switcher as the pump runs it.
    void pumpFrames(int count)
    {
        // The update comes first, so a scene change it asks for can be handled by the main loop of
        // the same frame. The frame counts in the tests rest on this order.
        for (int i = 0; i < count; ++i) {
            switcher->update(kFrame);
            director->mainLoop(kFrame);
        }
    }
    void show(MainLayer* layer)
    {
        switcher->replaceScene(layer);
        pumpFrames(1);
    }
    // A tap on the middle of each screen, wherever the slide has put it.
    void tapBoth(MainLayer* a, MainLayer* b)
    {
        // (512, 307) is the middle of a 1024 x 614 layer in its own coordinates, and the
        // conversion follows the layer while it slides. Passing one layer twice gives it two taps.
        for (MainLayer* layer : {a, b}) {
            const engine::Vec2 at = layer->convertToWorldSpace(engine::Vec2(512, 307));
            director->getEventDispatcher()->dispatchTouchBegan(1, at);
            director->getEventDispatcher()->dispatchTouchEnded(1, at);
        }
    }
    // Enters the screen flow at the logo and runs out the slide to the login screen.
    void onLoginScreen()
    {
        // The frame in between lets the logo switch run before the login switch is asked for. The
        // first test sees a slide end within 32 frames, so 40 leave some room.
        VespraManager::getInstance()->startLogoAct();
        pumpFrames(1);
        VespraManager::getInstance()->enterLogin();
        pumpFrames(40);
    }

    LayerSwitchManager* switcher = nullptr;

private:
    std::vector<TestLayer*> kept_;
};

TEST_F(ScreenFlowTest, SlideBlocksBothScreensThenGivesTheNewOneItsOwnCentredScene)
{
    TestLayer* from = make("from");
    TestLayer* to = make("to");
    show(from);
    switcher->slideToLayer(from, to, SWITCH_TYPE_FROM_RIGHT, [] { calls().push_back("callback"); });
    pumpFrames(1);

    ASSERT_TRUE(switcher->onAnimation());
    EXPECT_EQ(running(), to->getParent());
    EXPECT_TRUE(from->getInputBlocker()->isVisible());
    EXPECT_TRUE(to->getInputBlocker()->isVisible());
    EXPECT_FALSE(from->isKeyboardEnabled());
    // The taps land on the middle of each layer, so counters still at zero show that the visible
    // blockers really stop touches.
    tapBoth(from, to);
    EXPECT_EQ(0, from->touches);
    EXPECT_EQ(0, to->touches);

    // This makes 16 frames, at which the slide must still run with nothing logged. The next 16
    // bring it to 32, by which it must have ended.
    pumpFrames(15);
    EXPECT_TRUE(switcher->onAnimation()) << "a slide lasts 0.5 s";
    EXPECT_TRUE(calls().empty());
    pumpFrames(16);
    EXPECT_FALSE(switcher->onAnimation());
    // The entrance hook has to run before the switch's callback.
    EXPECT_EQ((std::vector<std::string>{"to.showFinished", "callback"}), calls());
    pumpFrames(1);
    EXPECT_EQ(to, runningLayer());
    EXPECT_EQ(1u, running()->getChildrenCount());
    EXPECT_FLOAT_EQ(512, to->getPositionX());
    EXPECT_FLOAT_EQ(307, to->getPositionY());
    EXPECT_FALSE(to->getInputBlocker()->isVisible());
    EXPECT_TRUE(to->isKeyboardEnabled());
    tapBoth(to, to);
    EXPECT_EQ(2, to->touches);
}

TEST_F(ScreenFlowTest, SlideDirectionAndDistanceFollowTheType)
{
    for (const int type : {SWITCH_TYPE_FROM_RIGHT, SWITCH_TYPE_FROM_LEFT}) {
        TestLayer* from = make("from");
        TestLayer* to = make("to");
        show(from);
        switcher->slideToLayer(from, to, type, nullptr);
        pumpFrames(1);
        // The sign lets one pair of expectations serve both directions: the new layer sits at
        // +1024 from the old one, or at -1024. Both layers move together, so the gap still holds
        // after the first frame.
        const float sign = type == SWITCH_TYPE_FROM_RIGHT ? 1.0f : -1.0f;
        // Half of each width apart, then both move by that distance the other way.
        EXPECT_NEAR(sign * 1024, to->getPositionX() - from->getPositionX(), 0.01) << "type " << type;
        pumpFrames(15);
        // The old layer leaves its centre at 512 away from the newcomer: below 512 for a slide
        // from the right, above it for one from the left, which the sign turns negative too.
        EXPECT_LT(sign * (from->getPositionX() - 512), 0) << "type " << type;
        pumpFrames(30);
        ASSERT_FALSE(switcher->onAnimation());
    }
}

TEST_F(ScreenFlowTest, TheOldScreensObserversGoWhenTheSlideStarts)
{
    TestLayer* from = make("from");
    TestLayer* to = make("to");
    show(from);
    // Asserted first, so the later false cannot come from an observer that was never there.
    ASSERT_TRUE(engine::NotificationCenter::getInstance()->hasObserver(from, Messages::NETWORK_ERROR));
    switcher->slideToLayer(from, to, SWITCH_TYPE_FROM_RIGHT, nullptr);
    pumpFrames(1);
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(from, Messages::NETWORK_ERROR));
    engine::NotificationCenter::getInstance()->postNotification(Messages::NETWORK_ERROR);
    EXPECT_FALSE(from->getNotificationDialog()->getIsShow());
}

TEST_F(ScreenFlowTest, TwoSwitchesOfOneFrameRunOneAfterTheOther)
{
    TestLayer* a = make("a");
    TestLayer* b = make("b");
    TestLayer* c = make("c");
    show(a);
    // Both slides are asked for before a frame runs. b is the target of the first and the source
    // of the second, so the second has to wait until b has arrived.
    switcher->slideToLayer(a, b, SWITCH_TYPE_FROM_RIGHT, [] { calls().push_back("first"); });
    switcher->slideToLayer(b, c, SWITCH_TYPE_FROM_LEFT, [] { calls().push_back("second"); });
    // Stops in the very frame that logs the first slide's end, so the state between the two slides
    // can be checked. The limit of 60 turns an endless slide into a failed expectation.
    for (int i = 0; i < 60 && calls().empty(); ++i) {
        pumpFrames(1);
    }
    EXPECT_EQ((std::vector<std::string>{"b.showFinished", "first"}), calls());
    EXPECT_EQ(nullptr, c->getParent());
    EXPECT_FALSE(switcher->onAnimation());
    pumpFrames(1);
    EXPECT_TRUE(switcher->onAnimation()) << "the second starts on the next pump call";
    pumpFrames(32);
    EXPECT_EQ((std::vector<std::string>{"b.showFinished", "first", "c.showFinished", "second"}), calls());
    pumpFrames(1);
    EXPECT_EQ(c, runningLayer());
}

TEST_F(ScreenFlowTest, ReplacementCallsItsCallbackOnceAndFreesTheTask)
{
    TestLayer* to = make("to");
    // The waiting switch has to hold one reference of its own, so the count is compared before any
    // frame runs.
    const unsigned references = to->getReferenceCount();
    switcher->forceSwitchToLayer(to, [] { calls().push_back("callback"); });
    EXPECT_EQ(references + 1, to->getReferenceCount());
    pumpFrames(3);
    // Three frames must not repeat the callback, and a replacement logs no showFinished as a slide
    // does.
    EXPECT_EQ((std::vector<std::string>{"callback"}), calls());
    EXPECT_EQ(to, runningLayer());
    EXPECT_FALSE(switcher->onAnimation());
}

TEST_F(ScreenFlowTest, ImmediateReplacementDuringASlideLetsLaterSwitchesRun)
{
    onLoginScreen();
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
    pumpFrames(10);
    ASSERT_TRUE(switcher->onAnimation());

    // The forced return comes 10 frames into the slide, before its normal end. The replacement
    // itself has to end the animation state, or the flow below could not go on.
    VespraManager::getInstance()->quitToLogin(true);
    pumpFrames(2);
    EXPECT_FALSE(switcher->onAnimation());
    EXPECT_EQ(LoginManager::getInstance()->getLoginLayer(), runningLayer());

    // The flow goes on: the lobby slides in and its entrance finishes.
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
    pumpFrames(40);
    EXPECT_FALSE(switcher->onAnimation());
    EXPECT_EQ(HallManager::getInstance()->getHallLayer(), runningLayer());
}

TEST_F(ScreenFlowTest, ReplacementFromOutsideAFrameWaitsForTheSceneBeforeTheNextSlide)
{
    onLoginScreen();
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
    pumpFrames(10);
    // As after a long pause: the forced return and a new switch, before the next frame.
    VespraManager::getInstance()->quitToLogin(true);
    // No frame runs between the two calls, so this slide is asked for while the login screen's
    // scene is not yet running.
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
    pumpFrames(45);
    EXPECT_FALSE(switcher->onAnimation());
    EXPECT_EQ(HallManager::getInstance()->getHallLayer(), runningLayer());
}

// One row: the screen to leave, the force argument, and whether a slide or a replacement is
// expected.
struct QuitCase {
    const char* from;
    bool force;
    bool slides;
};

class QuitToLoginTest : public ScreenFlowTest, public ::testing::WithParamInterface<QuitCase> {
protected:
    // Goes through login to the lobby and from there to the game, with 40 frames for each slide. A
    // name other than "login" and "game" ends in the lobby.
    void reach(const std::string& screen)
    {
        onLoginScreen();
        if (screen == "login") {
            return;
        }
        VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
        pumpFrames(40);
        if (screen == "game") {
            VespraManager::getInstance()->startGame();
            pumpFrames(40);
        }
    }
};

TEST_P(QuitToLoginTest, ReplacesOnLoginOrWhenForcedAndSlidesFromTheLeftOtherwise)
{
    const QuitCase& c = GetParam();
    reach(c.from);
    // A plain pointer without a reference. It is dereferenced only in the slide branch, where the
    // old screen still shares the scene; the replacement branch just compares addresses.
    MainLayer* before = VespraManager::getInstance()->getCurLayer();
    ASSERT_EQ(before, runningLayer());

    VespraManager::getInstance()->quitToLogin(c.force);
    EXPECT_EQ(LAYER_ID_LOGIN, VespraManager::getInstance()->getCurLayerId());
    pumpFrames(1);
    EXPECT_EQ(c.slides, switcher->onAnimation());
    MainLayer* login = VespraManager::getInstance()->getCurLayer();
    EXPECT_EQ(LoginManager::getInstance()->getLoginLayer(), login);
    if (c.slides) {
        EXPECT_EQ(before->getParent(), login->getParent()) << "both slide in the old scene";
        EXPECT_LT(login->getPositionX(), before->getPositionX()) << "from the left";
    } else {
        EXPECT_EQ(login, runningLayer());
        EXPECT_NE(before, login) << "a fresh login screen";
    }
    pumpFrames(40);
    EXPECT_EQ(login, runningLayer());
}

// Three screens with both values of force. A slide is expected from the lobby and the game without
// force; from the login screen even an unforced quit replaces.
INSTANTIATE_TEST_SUITE_P(Screens, QuitToLoginTest,
                         ::testing::Values(QuitCase{"login", false, false}, QuitCase{"login", true, false},
                                           QuitCase{"hall", false, true}, QuitCase{"hall", true, false},
                                           QuitCase{"game", false, true}, QuitCase{"game", true, false}));

// After the logo no frame is pumped, so the ids and the current layer must follow the calls
// themselves and not the arrival of the scenes.
TEST_F(ScreenFlowTest, IdsChangeWhenTheSwitchIsQueued)
{
    VespraManager* flow = VespraManager::getInstance();
    flow->startLogoAct();
    EXPECT_EQ(LAYER_ID_LOGO, flow->getCurLayerId());
    pumpFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<LogoLayer*>(runningLayer()));
    flow->enterLogin();
    EXPECT_EQ(LAYER_ID_LOGIN, flow->getCurLayerId());
    EXPECT_NE(nullptr, dynamic_cast<LoginLayer*>(flow->getCurLayer()));
    flow->enterHall(SWITCH_TYPE_FROM_RIGHT);
    EXPECT_EQ(LAYER_ID_HALL, flow->getCurLayerId());
    flow->startGame();
    EXPECT_EQ(LAYER_ID_GAME, flow->getCurLayerId());
    EXPECT_EQ(MainGameManager::getInstance()->getGameLayer(), flow->getCurLayer());
}

} // namespace
