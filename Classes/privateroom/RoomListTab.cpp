/*
 * Shows the friends' desks held by GameModel as a table of RoomItem rows, narrowed by the chosen
 * tab. setBeforeShow empties the table and starts the spinner, showFinished asks GameModel for the
 * desks, and the success or failure handler ends the wait. refreshList builds the rows, both after
 * a load and after a tab press, and the table's data methods read them from items_. While the tab
 * is in use, a change to items_ or to a row's height has to be followed by reloadData, or the
 * table keeps showing the old state.
 */
#include "privateroom/RoomListTab.h"

#include <initializer_list>
#include <string>

#include "common/BaseTab.h"
#include "common/LoadingTextNode.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "model/FriendDeskData.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "privateroom/RoomItem.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;

constexpr float kSideMargin = 394;
constexpr float kLineMargin = 420;
constexpr float kTopMargin = 82;
constexpr float kHeaderHeight = 52;
constexpr float kSeparatorY = -75;
// The table is this much shorter than the tab, which leaves room above it for the header and the
// separator, 75 below the top edge.
constexpr float kTableMargin = 84;
constexpr float kTabX = 37;
constexpr float kTabStep = 184;
constexpr float kLoadingScale = 0.7f;
// The height a row gains when its password line opens.
constexpr float kOpenGrowth = RoomItem::OPEN_HEIGHT - RoomItem::CLOSED_HEIGHT;
// Must keep the order of the FILTER_ constants: a tab's place in this array is used as its filter
// number.
const R::string::name kFilterNames[RoomListTab::FILTER_COUNT] = {R::string::all, R::string::pineapple,
                                                                 R::string::fantasyland};
const R::string::name kColumnNames[] = {R::string::player, R::string::table, R::string::stake_2, R::string::players};
// Shares of the separator's width, paired by index with kColumnNames; a new column needs an entry
// in both arrays, since layoutItems reads one point for each caption.
const float kColumnPoints[] = {0.147f, 0.44f, 0.576f, 0.74f};

std::string text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

LabelData tabStyle(R::string::name id, int colour)
{
    return LabelData(text(id), TextureConstants::fonts::SWISSB, 23, engine::Size(0, -1), 0xFFFFFF, colour);
}

// FILTER_ALL lets any desk type through. A type that is neither pineapple nor fourteen therefore
// appears under that tab alone, and an unknown filter number keeps nothing.
bool keeps(int filter, int deskType)
{
    return filter == RoomListTab::FILTER_ALL ||
           (filter == RoomListTab::FILTER_PINEAPPLE && deskType == DESK_TYPE_PRIVATE_PINEAPPLE) ||
           (filter == RoomListTab::FILTER_FANTASY && deskType == DESK_TYPE_PRIVATE_FOURTEEN);
}

} // namespace

RoomListTab* RoomListTab::create()
{
    return engine::createWith(new RoomListTab(), [](RoomListTab& list) { return list.init(); });
}

// Gives back the references that refreshList took on the rows still listed.
RoomListTab::~RoomListTab()
{
    clearItemList();
}

bool RoomListTab::init()
{
    // initItems reads the screen's size without testing the pointer, so a null screen must stop
    // here.
    if (!BaseListTab::init() || Screen::getCurrentScreen() == nullptr) {
        return false;
    }
    if (!initItems()) {
        return false;
    }
    layoutItems();
    return true;
}

bool RoomListTab::initItems()
{
    namespace room = en::hallscene::privateroom;
    const Screen* screen = Screen::getCurrentScreen();
    const float width = screen->getScaledDesignedWidth() - kSideMargin;
    const float height = screen->getScaledDesignedHeight() - kTopMargin;
    tableView_ = initTableView(engine::Size(width, height - kTableMargin));
    if (tableView_ == nullptr) {
        return false;
    }
    setContentSize(engine::Size(width, height));
    background_ = VespraUtil::createScale9Sprite(en::gamescene::playerinfo::BG, width, height,
                                                 engine::Rect(15, 15, 20, 20));
    header_ = VespraUtil::createScale9Sprite(room::PRIVATE_TABLE_TITLE, width, kHeaderHeight,
                                             engine::Rect(12, 13, 26, 30));
    separator_ = VespraUtil::createScale9Sprite(en::hallscene::friends::LINE,
                                                screen->getScaledDesignedWidth() - kLineMargin, 2,
                                                engine::Rect(1, 1, 2, 1));
    loading_ = LoadingTextNode::create(en::loginscene::LOADING, en::loginscene::LOADING_HEART,
                                       LabelData(text(R::string::loading), TextureConstants::fonts::SWISSB, 40,
                                                 0xFFFFFF),
                                       kLoadingScale, getContentSize());
    emptyLabel_ = VespraUtil::createLabel(
        LabelData(text(R::string::no_private_table), TextureConstants::fonts::SWISSB, 22, 0xFFFFFF));
    for (engine::Node* part : std::initializer_list<engine::Node*>{background_, header_, separator_}) {
        if (part == nullptr) {
            return false;
        }
        // Order -1 keeps the background, header and separator behind the tabs and captions, which
        // are added at the default order.
        addChild(part, -1);
    }
    for (int i = 0; i < FILTER_COUNT; ++i) {
        BaseTab* tab = BaseTab::create(room::PRIVATE_TAB_A, room::PRIVATE_TAB_B, room::PRIVATE_TAB_C,
                                       [this](engine::Ref* sender) { tabCallback(sender); },
                                       tabStyle(kFilterNames[i], 0xCEDAFF), tabStyle(kFilterNames[i], 0xA14903));
        if (tab == nullptr) {
            return false;
        }
        // Tabs are stored in filter order and only when non-null, so tabCallback can use the index
        // as the filter and the loops over tabs_ need no null test.
        tabs_.push_back(tab);
        addChild(tab);
    }
    for (R::string::name name : kColumnNames) {
        engine::Label* caption =
            VespraUtil::createLabel(LabelData(text(name), TextureConstants::fonts::SWISSB, 18, 0x83E1FF));
        if (caption == nullptr) {
            return false;
        }
        captions_.push_back(caption);
        addChild(caption);
    }
    if (loading_ == nullptr || emptyLabel_ == nullptr) {
        return false;
    }
    addChild(loading_);
    addChild(emptyLabel_);
    // Hidden at first, so that the message does not claim there are no rooms before an answer has
    // come; refreshList decides later.
    emptyLabel_->setVisible(false);
    return true;
}

// Places anchors before what hangs on them: the tabs stand on the header, the captions and the
// table on the separator, and the empty message is centred on the table.
void RoomListTab::layoutItems()
{
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(header_);
    LayoutUtil::layoutParentTop(separator_, 0, kSeparatorY);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        // The tabs' left edges fall at 37, 221 and 405 from the header's left edge.
        LayoutUtil::layout(tabs_[i], 0, 0, header_, 0, 0, false, kTabX + kTabStep * static_cast<float>(i), 2);
    }
    for (size_t i = 0; i < captions_.size(); ++i) {
        LayoutUtil::layout(captions_[i], 0.5f, 0, separator_, kColumnPoints[i], 0, false, 0, 3);
    }
    LayoutUtil::layout(tableView_, 0.5f, 1, separator_, 0.5f, 0, false);
    LayoutUtil::layoutParentCenter(loading_);
    LayoutUtil::layoutCenter(emptyLabel_, tableView_);
}

// Resets to FILTER_ALL and drops the rows of the last visit, so old rooms are not on view while
// the spinner runs.
void RoomListTab::setBeforeShow()
{
    setSelectedTab(FILTER_ALL);
    clearItemList();
    tableView_->reloadData();
    emptyLabel_->setVisible(false);
    loading_->startLoading();
}

void RoomListTab::showFinished()
{
    GameModel::getInstance()->loadFriendDesk();
}

// Stops the spinner even when no answer has come yet, so it does not keep running on a hidden
// page.
void RoomListTab::hideFinished()
{
    loading_->stopLoading();
}

void RoomListTab::loadFriendDeskSuccess()
{
    refreshList();
    loading_->stopLoading();
}

// Drops the rows instead of leaving rooms on view that the failed load could not confirm.
void RoomListTab::loadFriendDeskFailed()
{
    clearItemList();
    tableView_->reloadData();
    loading_->stopLoading();
}

// The sender is the tab's inner menu item, not the BaseTab itself, hence the comparison through
// getMenuItem. A sender that matches no tab selects FILTER_ALL. No new load is asked for.
void RoomListTab::tabCallback(engine::Ref* sender)
{
    int index = FILTER_ALL;
    for (size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i]->getMenuItem() == sender) {
            index = static_cast<int>(i);
        }
    }
    setSelectedTab(index);
    refreshList();
}

void RoomListTab::setSelectedTab(int index)
{
    selectedTab_ = index;
    for (size_t i = 0; i < tabs_.size(); ++i) {
        // The flag is true for the tabs that are not chosen: index 1 gives true, false, true.
        tabs_[i]->setTabState(static_cast<int>(i) != index);
    }
}

// Rebuilds the rows from the model's current desks in the model's order. A desk whose row cannot
// be created is skipped, so the table may hold fewer rows than there are matching desks.
void RoomListTab::refreshList()
{
    clearItemList();
    for (FriendDeskData* desk : GameModel::getInstance()->getFriendDeskData()) {
        if (!keeps(selectedTab_, desk->getDeskType())) {
            continue;
        }
        RoomItem* item = RoomItem::create();
        if (item == nullptr) {
            continue;
        }
        // items_ holds plain pointers, so the list takes its own reference to keep a row alive
        // while the table does not show it. clearItemList releases it once.
        item->retain();
        item->setInfo(desk);
        items_.push_back(item);
    }
    tableView_->reloadData();
    // The rows are new and have no touch area yet, so it must be handed out after each rebuild.
    setTouchRect();
    emptyLabel_->setVisible(items_.empty());
}

// The offset is read before the reload and then shifted by the 34 that the row gained or lost.
// With a view of 400 and six closed rows (540), the top of the list is at offset -140; opening one
// makes the content 574 and the top -174, which is -140 - 34. Without the shift the rows above
// would jump.
void RoomListTab::refreshFriendDeskListView(bool opened)
{
    const engine::Vec2 offset = tableView_->getContentOffset();
    tableView_->reloadData();
    tableView_->setContentOffset(engine::Vec2(offset.x, offset.y + (opened ? -kOpenGrowth : kOpenGrowth)), false);
}

// Passes the rows a rectangle in world coordinates: its origin is this tab's corner, its size the
// table's visible area. It is a snapshot, so moving the tab calls for a new one.
void RoomListTab::setTouchRect()
{
    const engine::Rect rect(convertToWorldSpace(engine::Vec2(0, 0)), tableView_->getViewSize());
    for (RoomItem* item : items_) {
        item->setTouchRect(rect);
    }
}

// The vector is emptied straight after the releases, so no pointer to a released row stays behind
// and a second call does nothing.
void RoomListTab::clearItemList()
{
    for (RoomItem* item : items_) {
        item->release();
    }
    items_.clear();
}

// Touching a row does nothing by itself; joining goes through the buttons inside the row.
void RoomListTab::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {}

// Heights differ from row to row: 90 closed, 124 with the password line open. An index out of
// range gives an empty size.
engine::Size RoomListTab::tableCellSizeForIndex(engine::TableView* /*table*/, ptrdiff_t idx)
{
    return idx >= 0 && idx < static_cast<ptrdiff_t>(items_.size()) ? items_[static_cast<size_t>(idx)]->getContentSize()
                                                                    : engine::Size();
}

// Returns the stored row itself, not a recycled cell, so an open password line keeps its state
// when the table reloads.
engine::TableViewCell* RoomListTab::tableCellAtIndex(engine::TableView* /*table*/, ptrdiff_t idx)
{
    return idx >= 0 && idx < static_cast<ptrdiff_t>(items_.size()) ? items_[static_cast<size_t>(idx)] : nullptr;
}

ptrdiff_t RoomListTab::numberOfCellsInTableView(engine::TableView* /*table*/)
{
    return static_cast<ptrdiff_t>(items_.size());
}
