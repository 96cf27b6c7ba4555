/*
 * Checks that StopAllActUtil::stopAllAct() ends the actions of a node and its descendants, while a
 * separate node and a scheduled update keep running. Each node gets two long actions, so stopping
 * just one of them would show in the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "utils/StopAllActUtil.h"

namespace {

// An action that would run for a long time.
class Hold : public engine::ActionInterval {
public:
    static Hold* create() {
        auto* hold = new Hold();
        hold->initWithDuration(100);
        hold->autorelease();
        return hold;
    }
    void update(float) override {}
};

TEST(StopAllActUtilTest, StopsTheWholeBranchButNotItsUpdates) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    engine::Node* outside = engine::Node::create();
    // The test keeps its own reference to the two nodes without a parent and gives it back at the
    // end.
    root->retain();
    outside->retain();
    root->addChild(child);
    child->addChild(grandchild);
    for (engine::Node* node : std::vector<engine::Node*>{root, child, grandchild, outside}) {
        node->runAction(Hold::create());
        node->runAction(Hold::create());
    }
    grandchild->scheduleUpdate();

    StopAllActUtil::stopAllAct(root);
    StopAllActUtil::stopAllAct(nullptr);

    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(outside->getNumberOfRunningActions(), 2u);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduledUpdate(grandchild));

    // These actions and the update survived on purpose, so they are ended by hand before the nodes
    // are released.
    outside->stopAllActions();
    grandchild->unscheduleUpdate();
    outside->release();
    root->release();
}

} // namespace
