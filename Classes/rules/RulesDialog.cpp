/*
 * Builds a three-tab help dialog in which tab k shows page k. init has initItems create the
 * background, back button, tabs and pages, refuses the dialog if any is missing, then lays them
 * out and opens the first tab. A tab press reaches selectCallback, which turns the sender into an
 * index and passes it to both setSelectTab and showNode, so highlight and page move together. All
 * pages stay attached and only their visibility changes.
 */
#include "rules/RulesDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/TabbedPanel.h"
#include "engine/Scale9Sprite.h"
#include "resources/R.h"
#include "resources/TextureConstants.h"
#include "rules/CardTypeNode.h"
#include "rules/PineappleNode.h"
#include "rules/RoyaltiesNode.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kShadowOpacity = 153;

} // namespace

RulesDialog* RulesDialog::create()
{
    return engine::createWith(new RulesDialog(), [](RulesDialog& dialog) { return dialog.init(); });
}

bool RulesDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    initItems();
    // initItems returns nothing, so its failures show only here: a null pointer or a wrong count.
    // With two pages out of three the size is 2 and init fails, so tab and page indexes can't
    // drift apart.
    if (background_ == nullptr || closeButton_ == nullptr || tabs_.size() != TAB_COUNT ||
        pages_.size() != TAB_COUNT) {
        return false;
    }
    layout();
    setSelectTab(0);
    showNode(0);
    return true;
}

void RulesDialog::initItems()
{
    background_ = TabbedPanel::createBackground(TextureConstants::image::en::hallscene::rules::BG);
    setAnimationNode(engine::Size(TabbedPanel::WIDTH, TabbedPanel::height()), engine::Vec2(0.5f, 0.5f));
    closeButton_ = TabbedPanel::createBackButton([this](engine::Ref* sender) { closeCallback(sender); });
    // The order of the titles must match the order of the pages created below, as one index serves
    // both lists.
    tabs_ = TabbedPanel::createTabs({R::string::pineapple_2, R::string::card_type, R::string::royalties_2},
                                    [this](engine::Ref* sender) { selectCallback(sender); });
    for (engine::Node* page :
         std::initializer_list<engine::Node*>{PineappleNode::create(), CardTypeNode::create(), RoyaltiesNode::create()}) {
        // A page that failed to build is left out rather than stored as null, so the loops over
        // pages_ need no null check.
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    if (background_ == nullptr || closeButton_ == nullptr) {
        return;
    }
    addToAnimationNode(background_, 0);
    addBtn(closeButton_);
    for (BaseTab* tab : tabs_) {
        addToAnimationNode(tab, 1);
    }
    for (engine::Node* page : pages_) {
        addToAnimationNode(page, 1);
    }
}

void RulesDialog::layout()
{
    BaseDialog::layout();
    // Lets layout run harmlessly while initItems has not yet filled these fields.
    if (background_ == nullptr || closeButton_ == nullptr) {
        return;
    }
    TabbedPanel::layoutBar(background_, closeButton_, tabs_);
    for (engine::Node* page : pages_) {
        LayoutUtil::layout(page, 0.5f, 1, background_, 0.5f, 1, false, 0, -73);
    }
}

void RulesDialog::show()
{
    showShadow();
    showZoomIn();
}

void RulesDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void RulesDialog::closeCallback(engine::Ref*)
{
    hide();
}

void RulesDialog::selectCallback(engine::Ref* sender)
{
    const int index = TabbedPanel::indexOf(tabs_, sender);
    setSelectTab(index);
    showNode(index);
}

void RulesDialog::setSelectTab(int index)
{
    TabbedPanel::select(tabs_, index);
}

void RulesDialog::showNode(int index)
{
    // Exactly one page is visible for an index of 0 to 2; an index outside the list hides them
    // all.
    for (size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setVisible(int(k) == index);
    }
}
