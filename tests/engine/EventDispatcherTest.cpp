/*
 * Checks who hears touches and key releases, and in what order. Listeners write what they receive
 * into a shared list; a test attaches them to nodes, places the nodes in the scene, dispatches
 * input directly and compares the list. A listener's answer to the began phase decides whether it
 * gets the later phases, and its swallow setting decides whether listeners behind it are asked
 * once it has taken the touch. Further tests remove listeners, also in the middle of a dispatch.
 */
#include "EngineFixture.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

#include <gmock/gmock.h>

using namespace engine;
using enginetest::EngineFixture;
using ::testing::ElementsAre;

namespace {

class EventDispatcherTest : public EngineFixture {
protected:
    EventDispatcher& dispatcher() { return *director->getEventDispatcher(); }

    // A node with a listener that records its name on every phase and takes touches when `takes`.
    Node* listening(const std::string& name, bool takes, bool swallows) {
        Node* node = Node::create();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value, since the closure outlives this call. The returned value
        // is what claims the touch; after a refusal no later phase arrives.
        listener->onTouchBegan = [this, name, takes](Touch*) {
            heard.push_back(name + " began");
            return takes;
        };
        listener->onTouchMoved = [this, name](Touch*) { heard.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*) { heard.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*) { heard.push_back(name + " cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    // Both calls use touch id 0, which ties the end to the listeners that took the beginning.
    void tap() {
        dispatcher().dispatchTouchBegan(0, Vec2(10, 10));
        dispatcher().dispatchTouchEnded(0, Vec2(10, 10));
    }

    std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, HigherZIsAskedBeforeLowerZOnTheSameParent) {
    scene->addChild(listening("low", true, true), 1);
    scene->addChild(listening("high", true, true), 101);
    tap();
    EXPECT_THAT(heard, ElementsAre("high began", "high ended"));
}

TEST_F(EventDispatcherTest, ALaterSiblingIsAskedFirstAndTheWholeTreeCounts) {
    Node* early = listening("early", false, false);
    Node* later = listening("later", false, false);
    scene->addChild(early);
    scene->addChild(later);
    early->addChild(listening("child of early", false, false), 50);
    later->addChild(listening("behind later", false, false), -1);
    // The order runs from front to back through the whole tree. A z value counts among siblings,
    // so the child at 50 still comes after later and its child, while a child at -1 comes after
    // its own parent.
    tap();
    EXPECT_THAT(heard, ElementsAre("later began", "behind later began", "child of early began", "early began"));
}

TEST_F(EventDispatcherTest, SwallowingTakerBlocksLowerListenersAndAPassingOneDoesNot) {
    scene->addChild(listening("bottom", true, true), 0);
    Node* top = listening("top", true, false);
    scene->addChild(top, 2);
    tap();
    // Top takes the touch without swallowing it, so both nodes hold it and both hear the end, in
    // the same order as the beginning.
    EXPECT_THAT(heard, ElementsAre("top began", "bottom began", "top ended", "bottom ended"));

    heard.clear();
    top->removeFromParent();
    scene->addChild(listening("swallower", true, true), 3);
    tap();
    EXPECT_THAT(heard, ElementsAre("swallower began", "swallower ended"));
}

TEST_F(EventDispatcherTest, ATouchNotTakenGoesNowhereLater) {
    scene->addChild(listening("refuses", false, true));
    dispatcher().dispatchTouchBegan(0, Vec2(1, 1));
    dispatcher().dispatchTouchMoved(0, Vec2(2, 2));
    dispatcher().dispatchTouchCancelled(0, Vec2(2, 2));
    EXPECT_THAT(heard, ElementsAre("refuses began"));
}

TEST_F(EventDispatcherTest, InvisibleNodesAreAskedAndNodesOffTheStageAreNot) {
    Node* hidden = listening("hidden", false, false);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Node* offStage = listening("off stage", true, true);
    offStage->retain();
    // The off-stage listener would take the touch if it were asked, so the lone entry shows that
    // it was left out. A handler that cares about visibility has to check it itself.
    tap();
    EXPECT_THAT(heard, ElementsAre("hidden began"));
    offStage->release();
}

TEST_F(EventDispatcherTest, TouchLocationsArriveInWorldCoordinates) {
    Node* node = Node::create();
    node->setPosition(100, 100);
    scene->addChild(node);
    Vec2 local;
    std::vector<const Touch*> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch) {
        local = node->convertTouchToNodeSpace(touch);
        seen.push_back(touch);
        return true;
    };
    Vec2 delta;
    listener->onTouchMoved = [&](Touch* touch) {
        delta = touch->getDelta();
        seen.push_back(touch);
    };
    Vec2 start;
    listener->onTouchEnded = [&](Touch* touch) {
        start = touch->getStartLocation();
        seen.push_back(touch);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher().dispatchTouchBegan(3, Vec2(130, 120));
    dispatcher().dispatchTouchMoved(3, Vec2(135, 110));
    dispatcher().dispatchTouchEnded(3, Vec2(136, 111));
    // (130, 120) less the node's (100, 100) is (30, 20), and the move from there to (135, 110) is
    // (5, -10). The start stays at the first location even though the touch ends at (136, 111).
    EXPECT_EQ(local, Vec2(30, 20));
    EXPECT_EQ(delta, Vec2(5, -10));
    EXPECT_EQ(start, Vec2(130, 120));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0] == seen[1] && seen[1] == seen[2]) << "one Touch object through all phases";
}

TEST_F(EventDispatcherTest, AHandlerRemovingListenersDuringADispatchIsSafe) {
    Node* top = listening("top", false, false);
    Node* bottom = listening("bottom", true, true);
    scene->addChild(bottom, 0);
    scene->addChild(top, 1);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*) {
        bottom->removeFromParent();
        dispatcher().removeEventListenersForTarget(top);
        // Refusing the touch matters: if the remover took it, silence from the others could come
        // from swallowing and not from their removal.
        return false;
    };
    Node* front = Node::create();
    scene->addChild(front, 2);
    dispatcher().addEventListenerWithSceneGraphPriority(remover, front);
    tap();
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, RemovalTakesOnlyTheNamedListenersAndKeepsTheOrderOfTheRest) {
    // Later checks count from this baseline, so they do not depend on how many listeners exist
    // already.
    const size_t before = dispatcher().getListenerCount();
    Node* shared = listening("first", false, false);
    auto* second = EventListenerTouchOneByOne::create();
    second->onTouchBegan = [this](Touch*) {
        heard.push_back("second began");
        return false;
    };
    // Registered on the same node after the first listener, so it is asked after it.
    dispatcher().addEventListenerWithSceneGraphPriority(second, shared);
    Node* other = listening("other", false, false);
    scene->addChild(other, 0);
    scene->addChild(shared, 1);
    EXPECT_EQ(dispatcher().getListenerCount(), before + 3);
    tap();
    EXPECT_THAT(heard, ElementsAre("first began", "second began", "other began"));

    heard.clear();
    dispatcher().removeEventListener(second);
    EXPECT_FALSE(second->isRegistered());
    // A second removal of the same listener must change nothing and leave the others in place.
    dispatcher().removeEventListener(second);
    tap();
    EXPECT_THAT(heard, ElementsAre("first began", "other began"));

    heard.clear();
    // The second listener is already gone, so this takes away one and leaves the other node's.
    dispatcher().removeEventListenersForTarget(shared);
    EXPECT_EQ(dispatcher().getListenerCount(), before + 1);
    tap();
    EXPECT_THAT(heard, ElementsAre("other began"));

    other->removeFromParent();
    frames(1);  // the frame's pool lets the node go, and its listener with it
    EXPECT_EQ(dispatcher().getListenerCount(), before);
}

class KeyLayer : public Layer {
public:
    static KeyLayer* create(std::vector<std::string>* heard, const std::string& name) {
        auto* layer = new KeyLayer();
        layer->heard_ = heard;
        layer->name_ = name;
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Stores the key as its number, which is why the expected entries for BACK end in 6.
    void onKeyReleased(KeyCode key) override { heard_->push_back(name_ + " " + std::to_string(int(key))); }

private:
    std::vector<std::string>* heard_ = nullptr;
    std::string name_;
};

TEST_F(EventDispatcherTest, EveryKeyboardLayerHearsTheKeyFrontMostFirst) {
    KeyLayer* screen = KeyLayer::create(&heard, "screen");
    KeyLayer* dialog = KeyLayer::create(&heard, "dialog");
    KeyLayer* hiddenDialog = KeyLayer::create(&heard, "hidden dialog");
    KeyLayer* quiet = KeyLayer::create(&heard, "quiet");
    scene->addChild(screen);
    screen->addChild(dialog, 10);
    screen->addChild(hiddenDialog, 5);
    screen->addChild(quiet, 20);
    hiddenDialog->setVisible(false);
    // Quiet has the highest z of the children but no keyboard enabled, so it must not appear. The
    // key is not used up by the first layer that hears it: the others follow by falling z, and the
    // parent comes last.
    for (KeyLayer* layer : {screen, dialog, hiddenDialog}) {
        layer->setKeyboardEnabled(true);
    }
    dispatcher().dispatchKeyReleased(KeyCode::BACK);
    EXPECT_THAT(heard, ElementsAre("dialog 6", "hidden dialog 6", "screen 6"));

    heard.clear();
    dialog->setKeyboardEnabled(false);
    EXPECT_FALSE(dialog->isKeyboardEnabled());
    dialog->removeFromParent();
    dispatcher().dispatchKeyReleased(KeyCode::BACK);
    EXPECT_THAT(heard, ElementsAre("hidden dialog 6", "screen 6"));
}

} // namespace
