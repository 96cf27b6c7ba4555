/*
 * Checks the toolkit's switches, selector, slider, cell menu and list page, mostly by tapping
 * window points and reading counters that the callbacks raise. Controls under test are placed by
 * centred(), so one known point hits them. A common rule runs through the switches: a tap changes
 * the state and calls back, while a change made from code stays silent. The slider and list page
 * tests need no touches and call the methods directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseListTab.h"
#include "common/OnOffBtn.h"
#include "common/SelectImgButton.h"
#include "common/SelectedButton.h"
#include "common/SliderNode.h"
#include "common/TabelViewMenu.h"
#include "common/ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;
namespace btn = TextureConstants::image::en::btn;

class InputControlTest : public toolkit::ToolkitFixture {
protected:
    // Sets the anchor to the middle before placing, so a tap at centre lands in the middle of the
    // control whatever its size. The same pointer comes back, which lets a test create and place
    // in one expression.
    template <typename Control>
    Control* centred(Control* control) {
        control->setAnchorPoint(Vec2(0.5f, 0.5f));
        control->setPosition(centre);
        scene->addChild(control);
        return control;
    }
    const Vec2 centre{512, 307};
};

TEST_F(InputControlTest, OnOffSwitchFlipsOnTapsOnly) {
    std::vector<bool> states;
    // Declared before the control exists because the callback captures it by reference; the
    // callback first reads it on a tap, when the assignment is done.
    OnOffBtn* toggle = nullptr;
    toggle = centred(OnOffBtn::create(btn::GREEN_A, btn::GREEN_B, btn::BLUE_A, btn::BLUE_B,
                                      [&] { states.push_back(toggle->getState()); }));
    EXPECT_FALSE(toggle->getState());
    EXPECT_TRUE(toggle->getOffButton()->isVisible());
    EXPECT_FALSE(toggle->getOnButton()->isVisible());

    tap(centre);
    // The recorded value is the one after the flip, so the state has to change before the callback
    // runs.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_TRUE(toggle->getOnButton()->isVisible());
    tap(centre);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    // Two changes from code leave the list at 2 entries: setState() must update the buttons
    // without calling back.
    toggle->setState(true);
    toggle->setState(false);
    EXPECT_EQ(states.size(), 2u);
    EXPECT_TRUE(toggle->getOffButton()->isVisible());
    toggle->setEnable(false);
    // A disabled switch ignores the tap, so no third entry appears.
    tap(centre);
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(InputControlTest, ImageToggleCallsOneSidePerTap) {
    int selects = 0;
    int unselects = 0;
    SelectImgButton* toggle = centred(SelectImgButton::create(btn::BLUE_A, btn::BLUE_B, btn::GREEN_A, btn::GREEN_B,
                                                              [&] { ++selects; }, [&] { ++unselects; }));
    EXPECT_FALSE(toggle->isSelected());
    tap(centre);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(unselects, 0);
    tap(centre);
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(unselects, 1);
    // The sum stays 2, one call for each of the two taps; setSelected() itself calls neither side.
    toggle->setSelected(true);
    EXPECT_EQ(selects + unselects, 2);
}

TEST_F(InputControlTest, TwoOptionSelectorOnlyTheOtherHalfReacts) {
    // A picture of known size fixes where the halves lie: 200 wide around x = 512, so they meet at
    // 512.
    const std::string background = picture("selector_200x60.png", 200, 60);
    const LabelData normal("Off", TextureConstants::fonts::SWISSB, 20, -1);
    const LabelData selected("On", TextureConstants::fonts::SWISSB, 20, 0xFFCC00);
    int lefts = 0;
    int rights = 0;
    SelectedButton* selector = centred(SelectedButton::create(background, normal, selected, normal, selected,
                                                              [&] { ++lefts; }, [&] { ++rights; }, 0.5f));
    // The last argument of create() dims the unselected labels: 0.5 of 255 is 127.5, cut to 127.
    EXPECT_EQ(selector->getLeftNormalLabel()->getOpacity(), 127);
    EXPECT_EQ(selector->getRightNormalLabel()->getOpacity(), 127);
    EXPECT_TRUE(selector->isSelectLeft());
    EXPECT_TRUE(selector->getLeftSelectedLabel()->isVisible());
    EXPECT_TRUE(selector->getRightNormalLabel()->isVisible());
    EXPECT_FALSE(selector->getLeftNormalLabel()->isVisible());
    EXPECT_FALSE(selector->getRightSelectedLabel()->isVisible());

    // Half of a half: 50 to either side of the middle is the centre of each 100 wide side.
    const Vec2 left = centre - Vec2(50, 0);
    const Vec2 right = centre + Vec2(50, 0);
    tap(left);
    // The left side is already chosen, so tapping it calls nothing.
    EXPECT_EQ(lefts, 0);
    tap(right);
    EXPECT_EQ(rights, 1);
    EXPECT_FALSE(selector->isSelectLeft());
    // The chosen side is shown by mirroring the one background picture, hence the negative scale.
    EXPECT_FLOAT_EQ(selector->getBackground()->getScaleX(), -1);
    EXPECT_TRUE(selector->getRightSelectedLabel()->isVisible());
    EXPECT_TRUE(selector->getLeftNormalLabel()->isVisible());
    tap(right);
    EXPECT_EQ(rights, 1);
    tap(left);
    EXPECT_EQ(lefts, 1);
    EXPECT_FLOAT_EQ(selector->getBackground()->getScaleX(), 1);

    selector->setEnable(false);
    tap(right);
    EXPECT_EQ(rights, 1);
}

TEST_F(InputControlTest, SliderThumbLengthAndPlace) {
    SliderNode* slider = SliderNode::create(300, 24);
    EXPECT_FALSE(slider->isVisible());
    EXPECT_EQ(slider->getContentSize(), Size(8, 300));
    // The expected length is ratio times 300, but at least the 24 given to create(). The centre is
    // half the length plus position times the free track, with position held to 0..1. For ratio
    // 0.05 the length is raised from 15 to 24, and position 0.5 gives 12 + 0.5 * 276 = 150.
    struct Case {
        float ratio, position, length, centreY;
    };
    const Case cases[] = {
        {0.5f, 0, 150, 75}, {0.5f, 1, 150, 225}, {0.05f, 0.5f, 24, 150}, {0.5f, -0.2f, 150, 75}, {0.5f, 1.3f, 150, 225},
    };
    for (const Case& c : cases) {
        slider->refreshSlider(c.ratio, c.position);
        EXPECT_TRUE(slider->isVisible());
        EXPECT_FLOAT_EQ(slider->getThumb()->getContentSize().height, c.length) << c.ratio << "," << c.position;
        EXPECT_FLOAT_EQ(slider->getThumb()->getPositionY(), c.centreY) << c.ratio << "," << c.position;
    }
    // A ratio of 1 leaves nothing to scroll, so the slider hides. The thumb keeps the 225 of the
    // last case; nothing is worked out for it.
    slider->refreshSlider(1, 0.3f);
    EXPECT_FALSE(slider->isVisible());
    EXPECT_FLOAT_EQ(slider->getThumb()->getPositionY(), 225);
}

TEST_F(InputControlTest, CellMenuTakesTouchesOnlyInsideItsRectangle) {
    int beneath = 0;
    engine::Menu* under = VespraUtil::createMenu();
    // Fills the window beneath the cell menu and counts the touches that get through.
    BaseButton* list = BaseButton::create([&](engine::Ref*) { ++beneath; }, Size(1024, 614));
    list->setPosition(centre);
    under->addChild(list);
    scene->addChild(under);

    int cellTaps = 0;
    TabelViewMenu* menu = TabelViewMenu::create(false);
    EXPECT_FALSE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(menu->isSwallowTouches());
    BaseButton* cellButton = BaseButton::create([&](engine::Ref*) { ++cellTaps; }, Size(100, 40));
    cellButton->setPosition(centre);
    menu->addChild(cellButton);
    scene->addChild(menu);

    tap(centre);
    // Before a touch rectangle is set, the menu takes nothing, even directly over its button.
    EXPECT_EQ(cellTaps, 0);
    EXPECT_EQ(beneath, 1);

    // The button spans y 287 to 327, and the rectangle ends at 200.
    menu->setTouchRect(engine::Rect(0, 0, 1024, 200));  // the item lies above the visible part
    tap(centre);
    EXPECT_EQ(cellTaps, 0);
    EXPECT_EQ(beneath, 2);

    menu->setTouchRect(engine::Rect(0, 0, 1024, 614));
    tap(centre);
    EXPECT_EQ(cellTaps, 1);
    // Not swallowing: the list beneath hears the same touch.
    EXPECT_EQ(beneath, 3);

    TabelViewMenu* swallowing = TabelViewMenu::create(Size(200, 100), true);
    EXPECT_TRUE(swallowing->isSwallowTouches());
    EXPECT_EQ(swallowing->getContentSize(), Size(200, 100));
}

// A page that sizes nothing, and one with a default cell size only.
class PlainPage : public BaseListTab {
public:
    static PlainPage* create() { return engine::createWith(new PlainPage(), [](PlainPage& p) { return p.init(); }); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    // The test never asks for a cell, so there is none to build.
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, ptrdiff_t) override { return nullptr; }
    ptrdiff_t numberOfCellsInTableView(engine::TableView*) override { return 3; }
};

class UniformPage : public PlainPage {
public:
    // Needs its own create(), since the inherited one would build a PlainPage.
    static UniformPage* create() {
        return engine::createWith(new UniformPage(), [](UniformPage& p) { return p.init(); });
    }
    Size cellSizeForTable(engine::TableView*) override { return Size(300, 80); }
};

TEST_F(InputControlTest, ListPageDefaults) {
    PlainPage* plain = PlainPage::create();
    // Goes through the data source interface, the way a table asks for sizes.
    engine::TableViewDataSource* source = plain;
    EXPECT_EQ(source->tableCellSizeForIndex(nullptr, 2), Size(0, 0));
    // These calls carry no expectation; they have to return normally on a page that overrides none
    // of them.
    plain->refreshList();
    plain->setTouchRect();
    plain->setBeforeShow();
    plain->tableCellHighlight(nullptr, nullptr);

    UniformPage* uniform = UniformPage::create();
    source = uniform;
    for (ptrdiff_t i = 0; i < 3; ++i) {
        // The size for an index falls back to the page's uniform size, here 300 x 80 for indices 0
        // to 2.
        EXPECT_EQ(source->tableCellSizeForIndex(nullptr, i), Size(300, 80));
    }
}

} // namespace
