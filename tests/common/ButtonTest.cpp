/*
 * Checks picture buttons and tabs: their size, the order of callback and click sound, the dimming
 * of icon and label, the drawing order and the placement. A test builds its buttons through one of
 * the create overloads, then either reads their geometry or puts them in the running scene and
 * taps a scene position. Sounds are judged from the audio engine's request list, which the fixture
 * empties before each test. A tap reaches a button only once its menu is in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/ToolkitFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"

namespace {

namespace btn = TextureConstants::image::en::btn;
using engine::Size;
using engine::Vec2;

// The natural size of the button picture these tests use, whatever art is installed.
Size pictureSize() {
    engine::Sprite* sprite = engine::Sprite::create(btn::BLUE_A);
    // A picture that cannot be loaded gives an empty size here instead of a null dereference.
    return sprite != nullptr ? sprite->getContentSize() : Size();
}

class ButtonTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // A clock far apart per call, so the repeat guard never drops a click. It outlives the test.
        AudioManager::getInstance()->setClock([now = int64_t(0)]() mutable { return now += 1000; });
        // The setting lives outside the fixture, so it is switched on for each test; with sound
        // off there would be no plays to count.
        LocalDataManager::getInstance()->setSoundEnable(true);
        // Comes last so that nothing requested during set-up is counted as a click.
        engine::AudioEngine::getInstance().clearRequests();
    }

    // Puts the button in a menu in the running scene.
    engine::Menu* inMenu(BaseButton* button) {
        engine::Menu* menu = VespraUtil::createMenu();
        menu->addChild(button);
        // The tests tap this same point, so position and taps must change together.
        button->setPosition(Vec2(512, 307));
        scene->addChild(menu);
        return menu;
    }

    size_t playsOf(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : engine::AudioEngine::getInstance().getRequests()) {
            // The comparison adds 1 or 0: a request counts when it is a play and its path matches
            // exactly.
            count += request.kind == engine::AudioEngine::Request::Kind::Play && request.path == path;
        }
        return count;
    }

    // Handed to create by address, so it is a member and stays alive for the whole test.
    LabelData style{"OK", TextureConstants::fonts::SWISSB, 20, -1};
};

TEST_F(ButtonTest, SizeCountsOnlyWhenBothSidesAreAboveZero) {
    // One side at zero discards the other as well: 100 by 0 gives the picture's full size, not 100
    // by the picture's height.
    const std::vector<std::pair<Size, Size>> cases = {
        {Size(0, 0), pictureSize()},
        {Size(100, 0), pictureSize()},
        {Size(0, 50), pictureSize()},
        {Size(200, 50), Size(200, 50)},
    };
    for (const auto& [size, expected] : cases) {
        BaseButton* button = BaseButton::create(btn::BLUE_A, btn::BLUE_B, nullptr, size);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), expected) << size.width << "x" << size.height;
    }
    BaseButton* nine = BaseButton::create9SpriteBtn(btn::BLUE_A, btn::BLUE_B, nullptr, 300, 60, engine::Rect(10, 10, 10, 10));
    EXPECT_EQ(nine->getContentSize(), Size(300, 60));
    // Without a picture there is no natural size to fall back on, so the size passed in is the
    // whole extent of the button.
    BaseButton* invisible = BaseButton::create(nullptr, Size(40, 30));
    EXPECT_EQ(invisible->getContentSize(), Size(40, 30));
}

TEST_F(ButtonTest, CallbackRunsBeforeTheClickSound) {
    // Starts at a value the count would not reach, so the 0 checked below can only have been
    // written by the callback.
    size_t playsInsideCallback = 99;
    int calls = 0;
    BaseButton* button = BaseButton::create(btn::BLUE_A, btn::BLUE_B, [&](engine::Ref* sender) {
        ++calls;
        EXPECT_NE(dynamic_cast<BaseButton*>(sender), nullptr);
        playsInsideCallback = playsOf(TextureConstants::sound::SYSTEM_BTN);
    }, Size());
    inMenu(button);
    tap(Vec2(512, 307));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(playsInsideCallback, 0u);
    EXPECT_EQ(playsOf(TextureConstants::sound::SYSTEM_BTN), 1u);

    // A tap beside the picture is not the button's.
    tap(Vec2(512 + pictureSize().width, 307));
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonTest, EmptySoundPathStillRunsTheCallback) {
    int calls = 0;
    BaseButton* button = BaseButton::create(btn::BLUE_A, btn::BLUE_B, [&](engine::Ref*) { ++calls; }, Size());
    button->setSoundPath("");
    inMenu(button);
    tap(Vec2(512, 307));
    EXPECT_EQ(calls, 1);
    // The whole request list has to be empty, not just the plays of one path.
    EXPECT_TRUE(engine::AudioEngine::getInstance().getRequests().empty());
    button->setSoundPath(TextureConstants::sound::SYSTEM_BTN);
    EXPECT_STREQ(button->getSoundPath(), TextureConstants::sound::SYSTEM_BTN);
}

TEST_F(ButtonTest, DisabledIconAndLabelDimOnlyWithADisabledPicture) {
    struct Case {
        std::string disabled;
        bool enabled;
        uint8_t opacity;
    };
    // 153 is 60% of the full opacity of 255.
    const Case cases[] = {
        {btn::BLUE_C, false, 153},
        {btn::BLUE_C, true, 255},
        {"", false, 255},
    };
    for (const Case& c : cases) {
        BaseButton* button = BaseButton::create(btn::BLUE_A, btn::BLUE_B, c.disabled, nullptr,
                                                TextureConstants::image::en::gamescene::playerinfo::COIN_ICON,
                                                &style, 4, 6, 1, 2, Size(300, 80));
        ASSERT_TRUE(button->hasIcon() && button->hasLabel());
        EXPECT_EQ(button->hasDisabled(), !c.disabled.empty());
        // Disabling first gives the enabled case something to undo: its 255 shows that the dimming
        // is lifted again, not merely that it was absent.
        button->setEnabled(false);
        button->setEnabled(c.enabled);
        EXPECT_EQ(button->getIcon()->getOpacity(), c.opacity) << c.disabled << c.enabled;
        EXPECT_EQ(button->getLabel()->getOpacity(), c.opacity) << c.disabled << c.enabled;
    }
}

// Whichever state picture shows, the icon and the label are drawn over it.
TEST_F(ButtonTest, IconAndLabelLieAboveEveryStatePicture) {
    BaseButton* button = BaseButton::create(btn::BLUE_A, btn::BLUE_B, btn::BLUE_C, nullptr,
                                            TextureConstants::image::en::gamescene::playerinfo::COIN_ICON, &style,
                                            4, 6, 1, 2, Size(300, 80));
    button->setDisabledImage(engine::Sprite::create(btn::BLUE_C)); // a state picture set afterwards
    button->setEnabled(false);
    for (const engine::Node* picture :
         {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
        ASSERT_NE(picture, nullptr);
        // Strictly below: with equal orders the result would hang on which node was added last,
        // and the disabled picture was set after the icon and the label.
        EXPECT_LT(picture->getLocalZOrder(), button->getIcon()->getLocalZOrder());
        EXPECT_LT(picture->getLocalZOrder(), button->getLabel()->getLocalZOrder());
    }
}

TEST_F(ButtonTest, IconCountsFromTheLeftEdgeAndLabelFromTheRight) {
    BaseButton* button = BaseButton::create(btn::BLUE_A, btn::BLUE_B, nullptr,
                                            TextureConstants::image::en::gamescene::playerinfo::COIN_ICON, &style, 4,
                                            6, 1, 2, Size(300, 80));
    // On a 300 by 80 button the icon starts at 4 and the label ends at 300 - 6 = 294. The vertical
    // offsets count up from the middle at 40, giving 41 and 42.
    const engine::Rect icon = button->getIcon()->getBoundingBox();
    const engine::Rect label = button->getLabel()->getBoundingBox();
    EXPECT_FLOAT_EQ(icon.getMinX(), 4);
    EXPECT_FLOAT_EQ(icon.getMidY(), 41);
    EXPECT_FLOAT_EQ(label.getMaxX(), 294);
    EXPECT_FLOAT_EQ(label.getMidY(), 42);

    // With no icon the label is centred across the button, at 150, and the single offset lifts it
    // from 40 to 43.
    BaseButton* labelOnly = BaseButton::create(btn::BLUE_A, btn::BLUE_B, nullptr, &style, 3, Size(300, 80));
    EXPECT_FALSE(labelOnly->hasIcon());
    EXPECT_FLOAT_EQ(labelOnly->getLabel()->getBoundingBox().getMidX(), 150);
    EXPECT_FLOAT_EQ(labelOnly->getLabel()->getBoundingBox().getMidY(), 43);
}

TEST_F(ButtonTest, TabShowsItsButtonUntilSelected) {
    LabelData selectedStyle("Tab", TextureConstants::fonts::SWISSB, 20, 0xFFCC00);
    std::vector<engine::Ref*> senders;
    BaseTab* tab = BaseTab::create(btn::BLUE_A, btn::BLUE_B, btn::GREEN_A,
                                   [&](engine::Ref* sender) { senders.push_back(sender); }, style, selectedStyle);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getContentSize(), pictureSize());
    EXPECT_TRUE(tab->getMenuItem()->isVisible());
    EXPECT_FALSE(tab->getSelectedSprite()->isVisible());
    // Anchored at its middle, the tab has its centre on the point tapped below.
    tab->setAnchorPoint(Vec2(0.5f, 0.5f));
    tab->setPosition(Vec2(512, 307));
    scene->addChild(tab);

    tap(Vec2(512, 307));
    ASSERT_EQ(senders.size(), 1u);
    // The callback receives the inner menu item and not the tab, so a handler that tells tabs
    // apart must compare with getMenuItem().
    EXPECT_EQ(senders[0], tab->getMenuItem());

    // The argument says whether the button is shown, so false is the selected state.
    tab->setTabState(false);
    EXPECT_FALSE(tab->getMenuItem()->isVisible());
    EXPECT_TRUE(tab->getSelectedSprite()->isVisible());
    tap(Vec2(512, 307));
    // The hidden button takes no touch, so tapping a selected tab does not run the callback again.
    EXPECT_EQ(senders.size(), 1u);
}

} // namespace
