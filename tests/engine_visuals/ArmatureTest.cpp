/*
 * Plays armature movements in a small running scene and checks which movement events arrive and
 * which picture size shows. Time passes only through the director's main loop, which the tests
 * step by fixed amounts, so each expectation can be worked out from movement lengths. A callback
 * set by play() collects the events in a shared list. Pictures and descriptions are written to the
 * asset root before the armature that uses them is created.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "VisualTestSupport.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

class ArmatureTest : public visuals::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The manager is a singleton, so armature data left by an earlier test would still be
        // found here.
        ArmatureDataManager::getInstance()->removeAllArmatureData();
        Director::getInstance()->setView(GLView::create("test"));
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        // A step of zero seconds runs the loop once without using up animation time.
        Director::getInstance()->mainLoop(0);
    }
    void TearDown() override {
        Director::getInstance()->purge();
        ArmatureDataManager::getInstance()->removeAllArmatureData();
        AssetTest::TearDown();
    }
    // The callback is set before the movement starts, otherwise START would be missed. With loop
    // at -1 the description decides whether the movement repeats, while 0 makes it play once.
    Armature* play(const std::string& name, const std::string& movement, int loop = -1) {
        Armature* armature = Armature::create(name);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) { events_.push_back({type, id}); });
        scene_->addChild(armature);
        armature->getAnimation()->play(movement, -1, loop);
        return armature;
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(dt);
    }
    Scene* scene_ = nullptr;
    // Events in order of arrival. The callback writes here through the fixture, so TearDown purges
    // the director while the list still exists.
    std::vector<std::pair<MovementEventType, std::string>> events_;
};

TEST_F(ArmatureTest, WithoutADescriptionTheMovementEndsAfterTheDefaultLength) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo("fla/fantasy/fantasy.png", "fla/fantasy/fantasy_p.plist",
                                                            "fla/fantasy/fantasy_x.xml");
    Armature* armature = play("daochu/fantasy_play", "play");
    EXPECT_EQ(armature->getArmatureData(), nullptr);
    // Nine steps reach 0.9 s and two more reach 1.1 s. The default end lies between them, so float
    // rounding near the end cannot upset the result.
    frames(9, 0.1f);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].first, MovementEventType::START);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    frames(2, 0.1f);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[1], std::make_pair(MovementEventType::COMPLETE, std::string("play")));
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    frames(20, 0.1f);
    EXPECT_EQ(events_.size(), 2u) << "the end is reported once";
}

TEST_F(ArmatureTest, ADescriptionGivesFramesDurationsAndLooping) {
    picture("fla/f1.png", 30, 20, Color4B(255, 0, 0, 255));
    picture("fla/f2.png", 50, 40, Color4B(0, 255, 0, 255));
    // The description is a .json file, although the file is registered below under the same name
    // with .xml.
    std::ofstream(root_ + "fla/effect_x.json") << R"({"armatures": {"daochu/effect": {"movements": {
        "play": {"frames": [{"picture": "fla/f1.png", "duration": 0.2}, {"picture": "fla/f2.png", "duration": 0.3}]},
        "spin": {"loop": true, "frames": [{"picture": "fla/f1.png", "duration": 0.25}]}}}}})";
    // Here "loop" is a string and there are no frames; such a description must leave no armature
    // data.
    std::ofstream(root_ + "fla/broken_x.json") << R"({"armatures": {"daochu/broken": {"movements": {"play": {"loop": "yes"}}}}})";
    ArmatureDataManager::getInstance()->addArmatureFileInfo("fla/effect.png", "fla/effect_p.plist", "fla/effect_x.xml");
    ArmatureDataManager::getInstance()->addArmatureFileInfo("fla/broken.png", "fla/broken_p.plist", "fla/broken_x.xml");
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("daochu/broken"), nullptr);

    Armature* armature = play("daochu/effect", "play");
    ASSERT_NE(armature->getArmatureData(), nullptr);
    EXPECT_EQ(armature->getContentSize(), Size(30, 20));
    // At 0.3 s the first frame (0.2 s) is over and the second, which lasts until 0.5 s, shows.
    frames(3, 0.1f);
    EXPECT_EQ(armature->getContentSize(), Size(50, 40));
    frames(2, 0.1f);
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[1].first, MovementEventType::COMPLETE);

    events_.clear();
    armature->getAnimation()->play("spin");
    // Loops end at 0.25 s and 0.5 s, so two are reported and the third is under way.
    frames(6, 0.1f);  // 0.6 s of a 0.25 s loop
    int loops = 0;
    for (const auto& e : events_) loops += e.first == MovementEventType::LOOP_COMPLETE;
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    armature->getAnimation()->play("spin", -1, 0);  // the caller's loop setting wins
    frames(3, 0.1f);
    EXPECT_EQ(events_.back().first, MovementEventType::COMPLETE);
}

// One step of 1/60 s spans about 167 million loops of 1e-10 s, so stepping through them one by one
// would stall the frame. Only the last event is checked, not how many loops were reported.
TEST_F(ArmatureTest, ALoopOfTinyFramesKeepsPlayingWithoutHangingTheFrame) {
    picture("fla/f1.png", 30, 20, Color4B(255, 0, 0, 255));
    std::ofstream(root_ + "fla/tiny_x.json") << R"({"armatures": {"daochu/tiny": {"movements": {
        "spin": {"loop": true, "frames": [{"picture": "fla/f1.png", "duration": 1e-10}]}}}}})";
    ArmatureDataManager::getInstance()->addArmatureFileInfo("fla/tiny.png", "fla/tiny_p.plist", "fla/tiny_x.xml");
    Armature* armature = play("daochu/tiny", "spin");
    frames(3, 1.0f / 60);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(armature->getContentSize(), Size(30, 20));
    EXPECT_EQ(events_.back().first, MovementEventType::LOOP_COMPLETE);
}

} // namespace
