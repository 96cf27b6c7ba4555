/*
 * Builds a screen-wide bar of ten category buttons, each with a name over it, a second grey name
 * beneath it and separator lines between neighbours. init fixes the width first, because every
 * size and position derives from it; initItems then creates and checks the parts before adding
 * them, and layout places them. A tap travels from the button through the menu to onTypeCallback,
 * which reports the button's tag as the category. The two setBtnEnable overloads and getBtnPos
 * index the lists filled by initItems, so they rely on init having succeeded.
 */
#include "gamescene/PokerTypeBtnBar.h"

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace fantasy = TextureConstants::image::en::gamescene::fantasy;

namespace {

constexpr float kBarHeight = 86;
constexpr float kFontSize = 22;
constexpr float kLongNameLineHeight = 22;
// Index of the royal straight flush in kTypeNames, the one name that gets an explicit line height;
// the others pass 0.
constexpr int kLongName = 9;

// The position in this table is the category number: the same index becomes the button's tag and
// reaches the callback, so reordering the names would put them on the wrong buttons.
const R::string::name kTypeNames[PokerTypeBtnBar::TYPE_COUNT] = {
    R::string::high_card,       R::string::pair,           R::string::two_pair,
    R::string::three_of_a_kind, R::string::straight,       R::string::flush,
    R::string::full_house,      R::string::four_of_a_kind, R::string::straight_flush,
    R::string::royal_straight_flush,
};

float lineHeightOf(int type) {
    return type == kLongName ? kLongNameLineHeight : 0;
}

} // namespace

PokerTypeBtnBar* PokerTypeBtnBar::create() {
    return engine::createWith(new PokerTypeBtnBar(), [](PokerTypeBtnBar& bar) { return bar.init(); });
}

bool PokerTypeBtnBar::init() {
    if (!Node::init()) {
        return false;
    }
    Screen* screen = Screen::getCurrentScreen();
    if (screen == nullptr) {
        engine::Log::print("PokerTypeBtnBar: no screen to size the bar by");
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    // Must be set before initItems, since cellWidth divides this value.
    width_ = screen->getScaledDesignedWidth();
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

// The 34 taken off is two outer margins of 8 plus nine gaps of 2 between the ten cells. A width of
// 1034 gives cells of 100, the figure used in the examples below.
float PokerTypeBtnBar::cellWidth() const {
    return float((double(width_) - 34) / 10);
}

bool PokerTypeBtnBar::initItems() {
    const float d = cellWidth();
    const RUtils* texts = RUtils::getInstance();
    background_ = VespraUtil::createScale9Sprite(fantasy::TYPE_BTN_BG, width_, kBarHeight, engine::Rect(50, 20, 900, 40));
    if (background_ == nullptr) {
        return false;
    }
    setContentSize(engine::Size(width_, kBarHeight));
    for (int i = 0; i < TYPE_COUNT; ++i) {
        const LabelData style(texts->getString(kTypeNames[i]), TextureConstants::fonts::SWISSB, kFontSize, 0xD0D0D0,
                              engine::Size(89, 0), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        greyLabels_.push_back(VespraUtil::createLabel(style, lineHeightOf(i)));
    }
    ResourceManager* resources = ResourceManager::getInstance();
    // Separators stand between neighbours, so there is one fewer than there are buttons.
    for (int j = 0; j < TYPE_COUNT - 1; ++j) {
        lowerLines_.push_back(resources->createSprite(this, fantasy::TYPE_BTN_LINE_1));
        upperLines_.push_back(resources->createSprite(this, fantasy::TYPE_BTN_LINE));
    }
    auto callback = [this](engine::Ref* sender) { onTypeCallback(sender); };
    for (int k = 0; k < TYPE_COUNT; ++k) {
        // The two outer buttons use their own picture and are 8 wider than a cell, which fills the
        // margin out to the bar's edge: 108 against 100.
        const bool end = k == 0 || k == TYPE_COUNT - 1;
        BaseButton* button =
            end ? BaseButton::create9SpriteBtn(fantasy::TYPE_BTN_1_A, fantasy::TYPE_BTN_1_B, callback, d + 8, kBarHeight,
                                               engine::Rect(17, 20, 8, 30))
                : BaseButton::create9SpriteBtn(fantasy::TYPE_BTN_2_A, fantasy::TYPE_BTN_2_B, callback, d, kBarHeight,
                                               engine::Rect(2, 2, 16, 50));
        if (button == nullptr) {
            return false;
        }
        // The tag is the only link from a tapped button back to its category.
        button->setTag(k);
        if (k == TYPE_COUNT - 1) {
            // The right end reuses the left end's picture, mirrored.
            button->setScaleX(-1);
        }
        buttons_.push_back(button);
    }
    menu_ = VespraUtil::createMenu(getContentSize());
    if (menu_ == nullptr) {
        return false;
    }
    for (BaseButton* button : buttons_) {
        menu_->addChild(button);
    }
    for (int i = 0; i < TYPE_COUNT; ++i) {
        const LabelData style(texts->getString(kTypeNames[i]), TextureConstants::fonts::SWISSB, kFontSize,
                              engine::Size(0, -1), 0x000000, -1, engine::Size(99, 72), engine::TextHAlignment::CENTER,
                              engine::TextVAlignment::CENTER);
        btnLabels_.push_back(VespraUtil::createLabel(style, lineHeightOf(i)));
    }
    // Lines and labels were stored without a check when created. They are all tested here, before
    // the first addChild, so that no null reaches the tree or layout.
    for (const auto* list : {&lowerLines_, &upperLines_}) {
        for (engine::Sprite* line : *list) {
            if (line == nullptr) {
                return false;
            }
        }
    }
    for (const auto* list : {&greyLabels_, &btnLabels_}) {
        for (engine::Label* label : *list) {
            if (label == nullptr) {
                return false;
            }
        }
    }
    // The background, grey names and lower lines go in at order 0, the menu, button names and
    // upper lines at 1. Moving the grey names up to 1 would stop the buttons from covering them.
    addChild(background_, 0);
    for (engine::Label* label : greyLabels_) {
        addChild(label, 0);
    }
    for (engine::Sprite* line : lowerLines_) {
        addChild(line, 0);
    }
    addChild(menu_, 1);
    for (engine::Label* label : btnLabels_) {
        addChild(label, 1);
    }
    for (engine::Sprite* line : upperLines_) {
        addChild(line, 1);
    }
    return true;
}

void PokerTypeBtnBar::layout() {
    const float d = cellWidth();
    LayoutUtil::layoutParentCenter(background_);
    for (int i = 0; i < TYPE_COUNT; ++i) {
        // Centre of cell i: with cells of 100 the names stand at 58, 160, 262 and so on. Both
        // labels of a category share the point, so one name replaces the other in place when the
        // button is hidden or shown.
        const float x = d / 2 + 8 + i * (d + 2);
        LayoutUtil::layout(greyLabels_[i], 0.5f, 0.5f, this, 0, 0, true, x, 47);
        LayoutUtil::layout(btnLabels_[i], 0.5f, 0.5f, this, 0, 0, true, x, 47);
    }
    for (int j = 0; j < TYPE_COUNT - 1; ++j) {
        // Line j starts 2 before the right edge of button j: at 106 for the first and 208 for the
        // second. The upper and lower line of a pair coincide.
        const float x = d + 6 + j * (d + 2);
        LayoutUtil::layout(lowerLines_[j], 0, 0, this, 0, 0, true, x, 0);
        LayoutUtil::layout(upperLines_[j], 0, 0, this, 0, 0, true, x, 0);
    }
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentLeftBottom(buttons_[0]);
    for (int k = 1; k < TYPE_COUNT; ++k) {
        // Button 0 covers 0 to 108, so button 1 starts at 110, leaving the gap of 2. Button 9
        // starts at 926 and, being 108 wide, ends exactly at 1034.
        LayoutUtil::layout(buttons_[k], 0, 0, menu_, 0, 0, true, d + 10 + (k - 1) * (d + 2), 0);
    }
}

void PokerTypeBtnBar::onTypeCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Without a callback, or with a sender that is not a node, the tap is dropped.
    if (typeCallback_ && button != nullptr) {
        typeCallback_(button->getTag());
    }
}

// Changes visibility only, while the int overload changes only the enabled state; neither resets
// what the other has set. Flags {true, false, true} show buttons 0 and 2 and hide the rest.
void PokerTypeBtnBar::setBtnEnable(const std::vector<bool>& flags) {
    for (int i = 0; i < TYPE_COUNT; ++i) {
        const bool shown = size_t(i) < flags.size() && flags[size_t(i)];
        buttons_[size_t(i)]->setVisible(shown);
        btnLabels_[size_t(i)]->setVisible(shown);
    }
    for (int j = 0; j < TYPE_COUNT - 1; ++j) {
        // An upper line follows the button on its left. The lower lines are not touched and stay
        // as they were.
        upperLines_[size_t(j)]->setVisible(buttons_[size_t(j)]->isVisible());
    }
}

void PokerTypeBtnBar::setBtnEnable(int type) {
    for (int i = 0; i < TYPE_COUNT; ++i) {
        buttons_[size_t(i)]->setEnabled(i == type);
    }
}

engine::Vec2 PokerTypeBtnBar::getBtnPos(int type) const {
    // A category outside 0 to 9 yields a default-constructed point instead of indexing past the
    // list.
    if (type < 0 || type >= TYPE_COUNT) {
        return engine::Vec2();
    }
    const BaseButton* button = buttons_[size_t(type)];
    const engine::Vec2& p = button->getPosition();
    const engine::Size& size = button->getContentSize();
    const engine::Vec2& anchor = button->getAnchorPoint();
    // Moves from the anchor to the top centre, whatever the anchor is. A 108 by 86 button at (0,
    // 0) gives (54, 86) with anchor (0, 0).
    return engine::Vec2(p.x + size.width * (0.5f - anchor.x), p.y + size.height * (1 - anchor.y));
}
