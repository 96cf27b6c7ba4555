/*
 * Feeds a table view from rows that the page owns. initPage builds the view and the empty-list
 * label, then refreshList turns the model's list into rows and reloads the table, which asks back
 * for its cells through the methods that read items_. Each row in items_ holds one reference,
 * given back by clearItemList, so rows must leave the vector only that way. After clearing, the
 * table must be reloaded before it is used again, since it still knows the old rows.
 */
#include "mission/MissionListTab.h"

#include "engine/Label.h"
#include "mission/MissionListItem.h"
#include "model/MissionData.h"
#include "model/MissionModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

// The pages end 99 below the top of the screen's design height: the panel's frame and its tabs.
constexpr float kPageInset = 99;

} // namespace

MissionListTab::~MissionListTab()
{
    clearItemList();
}

// Run by create() of the concrete page and not by a constructor, because it relies on the virtual
// listType, emptyTextId and createItem. A design height of 640 gives a page 541 high.
bool MissionListTab::initPage()
{
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(engine::Size(MissionListItem::WIDTH,
                                Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(engine::Vec2(0, 0));
    initItems();
    if (tableView_ == nullptr || emptyLabel_ == nullptr) {
        return false;
    }
    refreshList();
    return true;
}

void MissionListTab::initItems()
{
    tableView_ = engine::TableView::create(this, getContentSize());
    const LabelData emptyStyle(RUtils::getInstance()->getString(static_cast<R::string::name>(emptyTextId())),
                               TextureConstants::fonts::SWISSB, 22, engine::Size(0, -1), 0xFF000000, 0xFFFFFF);
    emptyLabel_ = VespraUtil::createLabel(emptyStyle);
    if (tableView_ == nullptr || emptyLabel_ == nullptr) {
        return;
    }
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    tableView_->reloadData();
    tableView_->setTouchEnabled(true);
    tableView_->setIgnoreAnchorPointForPosition(false);
    emptyLabel_->setVisible(false);
    addChild(tableView_);
    addChild(emptyLabel_);
    LayoutUtil::layoutParentBottom(tableView_);
    LayoutUtil::layoutParentCenter(emptyLabel_);
}

void MissionListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::Size MissionListTab::cellSizeForTable(engine::TableView*)
{
    return engine::Size(MissionListItem::WIDTH, MissionListItem::HEIGHT);
}

engine::TableViewCell* MissionListTab::tableCellAtIndex(engine::TableView* table, ptrdiff_t idx)
{
    // Every row is the page's own: a queued cell is only let go.
    table->dequeueCell();
    // An index outside the rows yields null instead of reading past the vector.
    return idx >= 0 && idx < ptrdiff_t(items_.size()) ? items_[idx] : nullptr;
}

ptrdiff_t MissionListTab::numberOfCellsInTableView(engine::TableView*)
{
    return ptrdiff_t(items_.size());
}

bool MissionListTab::listsMission(const MissionData&) const
{
    return true;
}

void MissionListTab::clearItemList()
{
    for (MissionListItem* item : items_) {
        item->release();
    }
    items_.clear();
}

void MissionListTab::refreshList()
{
    clearItemList();
    // The pointers are gathered first, so the model's own container is not being walked while rows
    // are created and filled.
    std::vector<const MissionData*> missions;
    for (const auto& mission : MissionModel::getInstance()->getMissions(listType())) {
        missions.push_back(mission.get());
    }
    for (const MissionData* mission : missions) {
        if (!listsMission(*mission)) {
            continue;
        }
        MissionListItem* item = createItem();
        if (item == nullptr) {
            continue;
        }
        item->setInfo(*mission);
        // Keeps the row alive while it is scrolled out of the table and has no parent.
        item->retain();
        items_.push_back(item);
    }
    tableView_->reloadData();
    // The rows are new and have not been given a touch rectangle yet.
    setTouchRect();
    emptyLabel_->setVisible(items_.empty());
}

void MissionListTab::setTouchRect()
{
    // The page's visible area in world space: a button scrolled out of it must not react, and the
    // result holds only for the page's current position.
    const engine::Rect rect(convertToWorldSpace(engine::Vec2(0, 0)), getContentSize());
    for (MissionListItem* item : items_) {
        item->setTouchRect(rect);
    }
}

void MissionListTab::setBeforeShow()
{
    const int first = MissionModel::getInstance()->firstEnableRewardIndex(listType());
    // With nothing to claim, the scroll position stays as it was.
    if (first < 0) {
        return;
    }
    const double view = tableView_->getViewSize().height;
    const double content = tableView_->getContentSize().height;
    const double rowBottom = (first + 1) * double(MissionListItem::HEIGHT);
    // Offset that puts the first row at the top, used when the wanted row already fits there.
    // Otherwise the row is centred: with a view of 450, ten rows (890) and first = 6, rowBottom is
    // 623 and the offset is -267 + 180.5 = -86.5. For the last row the sum would be 180.5, and the
    // cap at 0 keeps the list's end at the bottom of the view.
    double offset = view - content;
    if (rowBottom > view) {
        offset = (rowBottom - content) + (view - MissionListItem::HEIGHT) / 2;
        if (offset > 0) {
            offset = 0;
        }
    }
    tableView_->setContentOffset(engine::Vec2(0, static_cast<float>(offset)), false);
}

void MissionListTab::rewardSuccess(int missionId)
{
    for (MissionListItem* item : items_) {
        item->rewardSucess(missionId);
    }
}

void MissionListTab::rewardFailed(int missionId)
{
    for (MissionListItem* item : items_) {
        item->rewardFailed(missionId);
    }
}

// Share outcomes reach every page, but do nothing unless a page overrides these two.
void MissionListTab::rewardShareSuccess(int) {}

void MissionListTab::rewardShareFailed(int) {}
