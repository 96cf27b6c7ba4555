/*
 * Holds three mission pages behind a row of tabs and shows one at a time. init builds all parts
 * and fails when one is missing; show picks the opening tab, prepares the pages and then starts
 * the animation. Refreshes and claim outcomes arriving later are passed on to the pages. A mission
 * type doubles as the index into tabs_ and pages_, so the order in which both are filled matters.
 * The event page counts down only while it is the selected one, and hide stops it.
 */
#include "mission/MissionDialog.h"

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/TabbedPanel.h"
#include "engine/ClippingNode.h"
#include "engine/Scale9Sprite.h"
#include "mission/CommonListTab.h"
#include "mission/DailyListTab.h"
#include "mission/EventListTab.h"
#include "model/MissionData.h"
#include "model/MissionModel.h"
#include "resources/R.h"

namespace {

constexpr int kShadowOpacity = 153;
// The order in which lists are tried when choosing the tab to open on.
constexpr int kChoiceOrder[] = {MISSION_TYPE_EVENT, MISSION_TYPE_DAILY, MISSION_TYPE_COMMON};

} // namespace

MissionDialog* MissionDialog::create()
{
    return engine::createWith(new MissionDialog(), [](MissionDialog& dialog) { return dialog.init(); });
}

bool MissionDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadowOpacity);
    initItems();
    // initItems leaves out a page that could not be created, which would move the later pages to
    // the wrong index. Demanding the exact count turns that into a failed init, so the rest of the
    // class can index pages_ by type.
    if (background_ == nullptr || clippingNode_ == nullptr || closeButton_ == nullptr ||
        tabs_.size() != TAB_COUNT || pages_.size() != TAB_COUNT) {
        return false;
    }
    layout();
    return true;
}

void MissionDialog::initItems()
{
    background_ = TabbedPanel::createBackground();
    setAnimationNode(engine::Size(TabbedPanel::WIDTH, TabbedPanel::height()), engine::Vec2(0.5f, 0.5f));
    closeButton_ = TabbedPanel::createBackButton([this](engine::Ref* sender) { closeCallback(sender); });
    tabs_ = TabbedPanel::createTabs({R::string::daily, R::string::event, R::string::common},
                                    [this](engine::Ref* sender) { selectCallback(sender); });
    // The order has to match both the tab titles above and the MISSION_TYPE values, since
    // pages_[type] is how a page is found.
    for (MissionListTab* page : std::initializer_list<MissionListTab*>{
             DailyListTab::create(), EventListTab::create(), CommonListTab::create()}) {
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    // Rows scrolled under the panel's frame are hidden.
    clippingNode_ = TabbedPanel::createClipping(this);
    if (background_ == nullptr || clippingNode_ == nullptr || closeButton_ == nullptr) {
        return;
    }
    addToAnimationNode(background_, 0);
    addToAnimationNode(clippingNode_, 1);
    addBtn(closeButton_);
    for (BaseTab* tab : tabs_) {
        addToAnimationNode(tab, 1);
    }
    for (MissionListTab* page : pages_) {
        clippingNode_->addChild(page);
    }
}

void MissionDialog::layout()
{
    BaseDialog::layout();
    TabbedPanel::layout(background_, closeButton_, tabs_, clippingNode_);
    for (MissionListTab* page : pages_) {
        TabbedPanel::layoutPage(page, clippingNode_);
    }
}

// Two passes over the lists: a reward to claim in any list beats an unfinished mission in any
// other. If only the common list has a claimable reward, the common tab opens even though event
// missions are still unfinished. With neither, the event tab is the default.
int MissionDialog::chooseTab()
{
    MissionModel* model = MissionModel::getInstance();
    for (int type : kChoiceOrder) {
        if (model->firstEnableRewardIndex(type) >= 0) {
            return type;
        }
    }
    for (int type : kChoiceOrder) {
        if (model->haveNotFinishMission(type)) {
            return type;
        }
    }
    return MISSION_TYPE_EVENT;
}

void MissionDialog::setBeforeShow()
{
    const int index = chooseTab();
    setSelectTab(index);
    showNode(index);
    // All pages are scrolled, not just the chosen one, so a later tab switch finds its page
    // already in position.
    for (MissionListTab* page : pages_) {
        page->setBeforeShow();
    }
}

void MissionDialog::setSelectTab(int index)
{
    TabbedPanel::select(tabs_, index);
}

// An index that matches no page hides them all and stops the countdown.
void MissionDialog::showNode(int index)
{
    for (size_t j = 0; j < pages_.size(); ++j) {
        pages_[j]->setVisible(int(j) == index);
    }
    if (index == MISSION_TYPE_EVENT) {
        eventPage()->startCountdown();
    } else {
        eventPage()->stopCountdown();
    }
}

EventListTab* MissionDialog::eventPage() const
{
    return static_cast<EventListTab*>(pages_[MISSION_TYPE_EVENT]);
}

// The selection is read back from the pages' visibility, so there is no second copy of it to keep
// in step; -1 means that none is visible.
int MissionDialog::getSelectedIndex() const
{
    for (size_t j = 0; j < pages_.size(); ++j) {
        if (pages_[j]->isVisible()) {
            return int(j);
        }
    }
    return -1;
}

void MissionDialog::selectCallback(engine::Ref* sender)
{
    const int index = TabbedPanel::indexOf(tabs_, sender);
    setSelectTab(index);
    showNode(index);
}

void MissionDialog::closeCallback(engine::Ref*)
{
    hide();
}

void MissionDialog::show()
{
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void MissionDialog::showFinished()
{
    BaseDialog::showFinished();
    // Touch rectangles are in world coordinates, so they are taken again once the dialog has
    // reached its final size and place.
    for (MissionListTab* page : pages_) {
        page->setTouchRect();
    }
}

void MissionDialog::hide()
{
    // Hiding leaves the selected page as it is, so the countdown must be stopped here; showNode
    // starts it again if the next show opens on the event tab.
    eventPage()->stopCountdown();
    hideShadow();
    hideZoomOut();
}

void MissionDialog::refreshAllMission()
{
    for (MissionListTab* page : pages_) {
        page->refreshList();
    }
}

void MissionDialog::refreshMission(int type)
{
    // A type without a page is ignored.
    if (type >= 0 && type < int(pages_.size())) {
        pages_[type]->refreshList();
    }
}

// The outcome carries only a mission id and no type, so every page is told.
void MissionDialog::rewardSuccess(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardSuccess(missionId);
    }
}

void MissionDialog::rewardFailed(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardFailed(missionId);
    }
}

void MissionDialog::rewardShareSuccess(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardShareSuccess(missionId);
    }
}

void MissionDialog::rewardShareFailed(int missionId)
{
    for (MissionListTab* page : pages_) {
        page->rewardShareFailed(missionId);
    }
}
