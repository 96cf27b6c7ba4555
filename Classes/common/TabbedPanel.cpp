/*
 * Supplies the shared pieces of a tabbed panel as functions that keep no state of their own. A
 * dialog creates the background, back button, tabs and clipping, adds them to its own nodes, and
 * only then calls the layout functions, which place parts relative to their parents or to each
 * other. On a tap, indexOf turns the sender into a tab index, which select can use to update the
 * whole bar.
 */
#include "common/TabbedPanel.h"

#include <string>
#include <utility>

#include "common/BaseTab.h"
#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace friends = TextureConstants::image::en::hallscene::friends;
namespace btn = TextureConstants::image::en::btn;
using engine::Size;
using engine::Vec2;

// The panel is this much lower than the screen's design height.
constexpr float kPanelInset = 18;

} // namespace

// Needs a current screen. A scaled design height of 768 gives a panel 750 high.
float TabbedPanel::height() {
    return Screen::getCurrentScreen()->getScaledDesignedHeight() - kPanelInset;
}

engine::Scale9Sprite* TabbedPanel::createBackground() {
    return createBackground(friends::BG);
}

engine::Scale9Sprite* TabbedPanel::createBackground(const char* picture) {
    // The rectangle marks the middle that stretches; the borders around it, such as the 30 at the
    // left, keep their size when the height changes.
    return VespraUtil::createScale9Sprite(picture, WIDTH, height(), engine::Rect(30, 73, 942, 500));
}

BaseButton* TabbedPanel::createBackButton(BaseButton::Callback callback) {
    return BaseButton::createAddTouchRectBtn(btn::BACK_A, btn::BACK_B, std::move(callback), Size(65, 65));
}

// A tab left out moves the later ones forward, so an index into the result matches the titles only
// when every tab was made.
std::vector<BaseTab*> TabbedPanel::createTabs(const std::vector<R::string::name>& titles,
                                              const BaseButton::Callback& select) {
    const char* const font = TextureConstants::fonts::SWISSB;
    std::vector<BaseTab*> tabs;
    for (R::string::name text : titles) {
        const std::string& title = RUtils::getInstance()->getString(text);
        BaseTab* tab = BaseTab::create(friends::TAB_A, friends::TAB_B, friends::TAB_C, select,
                                       LabelData(title, font, 26, Size(0, -1), 0xFF000000, 0xCEDAFF),
                                       LabelData(title, font, 26, Size(0, -1), 0xFFFFFF, 0xA14903));
        if (tab != nullptr) {
            tabs.push_back(tab);
        }
    }
    return tabs;
}

engine::ClippingNode* TabbedPanel::createClipping(engine::Node* owner) {
    engine::Sprite* stencil = ResourceManager::getInstance()->createSprite(owner, friends::BG_CLIP);
    // Without a stencil no clipping is made, so past the null check below both pointers are valid.
    engine::ClippingNode* clipping = stencil != nullptr ? engine::ClippingNode::create(stencil) : nullptr;
    if (clipping == nullptr) {
        return nullptr;
    }
    // The stencil's bottom middle sits on the clipping node's origin, the same point layoutPage
    // places pages from.
    stencil->setAnchorPoint(Vec2(0.5f, 0));
    stencil->setPosition(Vec2(0, 0));
    clipping->setInverted(true);
    clipping->setAlphaThreshold(0);
    return clipping;
}

void TabbedPanel::layoutBar(engine::Scale9Sprite* background, BaseButton* back, const std::vector<BaseTab*>& tabs) {
    LayoutUtil::layoutParentCenter(background);
    // Placed from its own parent, not the background, so the button must already have been added
    // to one.
    LayoutUtil::layout(back, 0.5f, 0.5f, back->getParent(), 0.5f, 1, true, -455, -40);
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The tabs step by 189 from 96: the first three have x offsets of 96, 285 and 474.
        LayoutUtil::layout(tabs[i], 0, 0, background, 0, 1, false, 96 + 189 * float(i), -71);
    }
}

void TabbedPanel::layout(engine::Scale9Sprite* background, BaseButton* back, const std::vector<BaseTab*>& tabs,
                         engine::ClippingNode* clipping) {
    layoutBar(background, back, tabs);
    LayoutUtil::layoutParentBottom(clipping);
}

// Puts the page's bottom middle 8 above the clipping's origin, in line with the stencil.
void TabbedPanel::layoutPage(engine::Node* page, engine::ClippingNode* clipping) {
    LayoutUtil::layout(page, 0.5f, 0, clipping, 0, 0, true, 0, 8);
}

// Visits every tab, so the earlier choice is released without being remembered. An index that
// matches no tab leaves none selected.
void TabbedPanel::select(const std::vector<BaseTab*>& tabs, int index) {
    for (size_t k = 0; k < tabs.size(); ++k) {
        tabs[k]->setTabState(int(k) != index);
    }
}

// A result of 0 can mean the first tab, no match or an empty list, so callers cannot tell these
// apart.
int TabbedPanel::indexOf(const std::vector<BaseTab*>& tabs, const engine::Ref* sender) {
    int index = 0;
    for (size_t k = 0; k < tabs.size(); ++k) {
        if (tabs[k]->getMenuItem() == sender) {
            index = int(k);
        }
    }
    return index;
}
