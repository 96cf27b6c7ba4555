/*
 * Builds one tab out of a menu button and a selected-state picture laid over the same place, and
 * switches between them by visibility. create hands everything to init, which leaves the building
 * to initItems. The owner later calls setTabState when the selection changes; a press on the
 * button does not switch the tab here.
 */
#include "common/BaseTab.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

BaseTab* BaseTab::create(const std::string& normal, const std::string& selected, const std::string& selectedState,
                         BaseButton::Callback callback, const LabelData& normalStyle,
                         const LabelData& selectedStyle) {
    return engine::createWith(new BaseTab(), [&](BaseTab& tab) {
        // The callback is captured by reference and moved on, so this lambda can pass it along
        // just once.
        return tab.init(normal, selected, selectedState, std::move(callback), normalStyle, selectedStyle);
    });
}

bool BaseTab::init(const std::string& normal, const std::string& selected, const std::string& selectedState,
                   BaseButton::Callback callback, const LabelData& normalStyle, const LabelData& selectedStyle) {
    if (!Node::init()) {
        return false;
    }
    initItems(normal, selected, selectedState, std::move(callback), normalStyle, selectedStyle);
    return true;
}

void BaseTab::initItems(const std::string& normal, const std::string& selected, const std::string& selectedState,
                        BaseButton::Callback callback, const LabelData& normalStyle,
                        const LabelData& selectedStyle) {
    button_ = BaseButton::create(normal, selected, std::move(callback), &normalStyle, -2.0f, engine::Size());
    // The tab and its menu both take the button's size, which the centring further down relies on.
    setContentSize(button_->getContentSize());
    menu_ = VespraUtil::createMenu(button_->getContentSize());
    menu_->addChild(button_);
    addChild(menu_);
    engine::Label* selectedLabel = VespraUtil::createLabel(selectedStyle);
    selectedSprite_ = ResourceManager::getInstance()->createSprite(this, selectedState, false);
    // The selected-state picture may be missing; the tab then shows nothing while selected, and
    // setTabState makes the same check.
    if (selectedSprite_ != nullptr) {
        selectedSprite_->addChild(selectedLabel);
        addChild(selectedSprite_);
    }
    // Layout comes after the addChild calls because these helpers place a node relative to its
    // parent.
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentCenter(button_);
    if (selectedSprite_ != nullptr) {
        LayoutUtil::layoutParentTop(selectedSprite_);
        LayoutUtil::layoutParentCenter(selectedLabel, 0, -2);
    }
    // A new tab starts as not selected.
    setTabState(true);
}

// The two visibilities are opposites, so button and picture do not show together.
void BaseTab::setTabState(bool normal) {
    button_->setVisible(normal);
    if (selectedSprite_ != nullptr) {
        selectedSprite_->setVisible(!normal);
    }
}
