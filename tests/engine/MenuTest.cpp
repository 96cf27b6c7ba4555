/*
 * Checks how a menu takes a touch, presses the item under it and runs the item's callback when the
 * touch ends there. The fixture nests scene, holder, menu and item; tests send touches through the
 * director's dispatcher and read the result from the item, the menu's state and the activation
 * counter. A touch has to begin before it can move, end or be cancelled, and the rule table plays
 * one such touch for each arrangement of menu, item and holder.
 */
#include "EngineFixture.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Touch.h"

#include <functional>
#include <ostream>

using namespace engine;
using enginetest::EngineFixture;

namespace {

Node* image(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// Half of the 1024 by 614 window. The menu sits here with its 100 by 50 item centred on it, so
// offsets up to (50, 25) lie on the item.
const Vec2 kCentre(512, 307);

class MenuTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = Node::create();
        scene->addChild(holder);
        normal = image(100, 50);
        pressed = image(100, 50);
        disabled = image(100, 50);
        item = MenuItemSprite::create(normal, pressed, disabled, [this](Ref* sender) {
            ++activations;
            lastSender = sender;
        });
        menu = Menu::create(static_cast<MenuItem*>(item));
        holder->addChild(menu);
    }

    EventDispatcher& dispatcher() { return *director->getEventDispatcher(); }
    void touchAt(const Vec2& p) { dispatcher().dispatchTouchBegan(0, p); }
    void moveTo(const Vec2& p) { dispatcher().dispatchTouchMoved(0, p); }
    void endAt(const Vec2& p) { dispatcher().dispatchTouchEnded(0, p); }

    Node* holder = nullptr;
    Node* normal = nullptr;
    Node* pressed = nullptr;
    Node* disabled = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    int activations = 0;
    Ref* lastSender = nullptr;
};

TEST_F(MenuTest, ATapOnTheItemPressesItAndActivatesItWithItselfAsSender) {
    EXPECT_EQ(menu->getPosition(), kCentre);
    EXPECT_EQ(item->getContentSize(), Size(100, 50));
    touchAt(kCentre + Vec2(49, 24));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    endAt(kCentre);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(lastSender, item);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, MovingOffUnselectsAndEndingOffOrCancellingActivatesNothing) {
    touchAt(kCentre);
    moveTo(kCentre + Vec2(200, 0));
    EXPECT_FALSE(item->isSelected());
    // The menu still tracks the touch after it left the item, so coming back selects the item
    // again.
    moveTo(kCentre);
    EXPECT_TRUE(item->isSelected());
    moveTo(kCentre + Vec2(200, 0));
    endAt(kCentre + Vec2(200, 0));
    EXPECT_EQ(activations, 0);

    touchAt(kCentre);
    // Cancelled while over the pressed item, where an ending touch would have activated it.
    dispatcher().dispatchTouchCancelled(0, kCentre);
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

struct RuleCase {
    const char* name;
    // Gets the fixture's objects as arguments because the table is built before a fixture exists.
    std::function<void(MenuTest&, Menu*, MenuItemSprite*, Node*)> arrange;
    Vec2 at;
    bool taken;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RuleCase& c) {
    return out << c.name;
}

// The item reaches 50 to each side of its centre and the edge counts, so 50 is taken and 51 is
// not. Mirroring keeps the area, so 40 still hits; half scale cuts the reach to 25, so 40 misses.
const RuleCase kRules[] = {
    {"plain", [](MenuTest&, Menu*, MenuItemSprite*, Node*) {}, kCentre, true},
    {"on the item's edge", [](MenuTest&, Menu*, MenuItemSprite*, Node*) {}, kCentre + Vec2(50, 25), true},
    {"beside the item", [](MenuTest&, Menu*, MenuItemSprite*, Node*) {}, kCentre + Vec2(51, 0), false},
    {"menu hidden", [](MenuTest&, Menu* m, MenuItemSprite*, Node*) { m->setVisible(false); }, kCentre, false},
    {"menu disabled", [](MenuTest&, Menu* m, MenuItemSprite*, Node*) { m->setEnabled(false); }, kCentre, false},
    {"ancestor hidden", [](MenuTest&, Menu*, MenuItemSprite*, Node* h) { h->setVisible(false); }, kCentre, false},
    {"item disabled", [](MenuTest&, Menu*, MenuItemSprite* i, Node*) { i->setEnabled(false); }, kCentre, false},
    {"item hidden", [](MenuTest&, Menu*, MenuItemSprite* i, Node*) { i->setVisible(false); }, kCentre, false},
    {"item mirrored", [](MenuTest&, Menu*, MenuItemSprite* i, Node*) { i->setScaleX(-1); }, kCentre + Vec2(40, 0),
     true},
    {"item scaled down", [](MenuTest&, Menu*, MenuItemSprite* i, Node*) { i->setScale(0.5f); },
     kCentre + Vec2(40, 0), false},
};

class MenuRuleTest : public MenuTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MenuRuleTest, TakesTheTouchOnlyUnderTheRule) {
    const RuleCase& c = GetParam();
    c.arrange(*this, menu, item, holder);
    touchAt(c.at);
    EXPECT_EQ(menu->getState() == Menu::State::TRACKING_TOUCH, c.taken);
    endAt(c.at);
    EXPECT_EQ(activations, c.taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuRuleTest, ::testing::ValuesIn(kRules));

TEST_F(MenuTest, ADisabledItemShowsItsDisabledImage) {
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());
}

TEST_F(MenuTest, APassingMenuLetsTheTouchReachTheNodesBelow) {
    int below = 0;
    Node* under = Node::create();
    scene->addChild(under, -1);
    auto* listener = EventListenerTouchOneByOne::create();
    // The comparison is true on each call, so the listener counts the touch and claims it.
    listener->onTouchBegan = [&](Touch*) { return ++below > 0; };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, under);

    touchAt(kCentre);
    endAt(kCentre);
    EXPECT_EQ(below, 0);
    // The menu still takes the touch itself, which is why activations reach 2 while the node below
    // hears its first.
    menu->setSwallowTouches(false);
    touchAt(kCentre);
    endAt(kCentre);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(activations, 2);
}

// A menu that also demands a touch rectangle, as list cells need.
class RectMenu : public Menu {
public:
    Rect touchRect;
    // The rectangle is tested first; outside it Menu::onTouchBegan is not called, so the menu's
    // state stays as it was.
    bool onTouchBegan(Touch* touch) override {
        return touchRect.containsPoint(touch->getLocation()) && Menu::onTouchBegan(touch);
    }
};

TEST_F(MenuTest, ASubclassCanNarrowWhereTouchesAreTaken) {
    auto* narrow = engine::create<RectMenu>();
    MenuItemSprite* other = MenuItemSprite::create(image(100, 50), nullptr, [this](Ref*) { ++activations; });
    narrow->addChild(other);
    // Order 5 puts this menu above the first one, so it is offered the touch first.
    holder->addChild(narrow, 5);
    touchAt(kCentre);
    endAt(kCentre);
    EXPECT_EQ(activations, 1) << "an empty rectangle takes nothing; the menu beneath does";
    narrow->touchRect = Rect(0, 0, 1024, 614);
    touchAt(kCentre);
    EXPECT_TRUE(other->isSelected());
    endAt(kCentre);
    // One more, not two: the upper menu kept the touch from the one beneath.
    EXPECT_EQ(activations, 2);
}

TEST_F(MenuTest, ACallbackRemovingTheMenuIsSafe) {
    item->setCallback([this](Ref*) {
        ++activations;
        // Removes the menu and the item while the item's own callback is running; afterwards the
        // test looks only at holder and the counter.
        holder->removeAllChildren();
    });
    touchAt(kCentre);
    endAt(kCentre);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

} // namespace
