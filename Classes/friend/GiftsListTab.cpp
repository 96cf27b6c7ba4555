#include "friend/GiftsListTab.h"

#include <string>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "friend/GiftsListItem.h"
#include "model/FriendModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr float kWidth = 988;
// The pages end 99 below the top of the screen's design height: the panel's frame and its tabs.
constexpr float kPageInset = 99;
constexpr float kHeaderHeight = 49;

} // namespace

GiftsListTab* GiftsListTab::create()
{
    return engine::createWith(new GiftsListTab(), [](GiftsListTab& page) { return page.init(); });
}

GiftsListTab::~GiftsListTab()
{
    clearItemList();
}

bool GiftsListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(Size(kWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset));
    setAnchorPoint(Vec2(0, 0));
    setPosition(Vec2(0, 0));
    countLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 20, 0x83E1FF));
    line_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::friends::LINE, kWidth, 2,
                                           engine::Rect(1, 1, 2, 1));
    tableView_ = engine::TableView::create(this, Size(kWidth, getContentSize().height - kHeaderHeight));
    if (countLabel_ == nullptr || tableView_ == nullptr) {
        return false;
    }
    tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setDelegate(this);
    tableView_->setTouchEnabled(true);
    tableView_->setIgnoreAnchorPointForPosition(false);
    addChild(countLabel_);
    if (line_ != nullptr) {
        addChild(line_);
        LayoutUtil::layout(line_, 0.5f, 0, this, 0.5f, 1, true, 0, -kHeaderHeight);
    }
    addChild(tableView_);
    LayoutUtil::layoutParentBottom(tableView_);
    refreshList();
    return true;
}

void GiftsListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::Size GiftsListTab::cellSizeForTable(engine::TableView*)
{
    return Size(GiftsListItem::WIDTH, GiftsListItem::HEIGHT);
}

engine::TableViewCell* GiftsListTab::tableCellAtIndex(engine::TableView* table, ptrdiff_t idx)
{
    // Every row is the page's own: a queued cell is only let go.
    table->dequeueCell();
    return idx >= 0 && idx < ptrdiff_t(items_.size()) ? items_[idx] : nullptr;
}

ptrdiff_t GiftsListTab::numberOfCellsInTableView(engine::TableView*)
{
    return ptrdiff_t(items_.size());
}

void GiftsListTab::clearItemList()
{
    for (GiftsListItem* item : items_) {
        item->release();
    }
    items_.clear();
}

void GiftsListTab::refreshList()
{
    clearItemList();
    for (GiftData* gift : FriendModel::getInstance()->getGifts()) {
        GiftsListItem* item = GiftsListItem::create();
        if (item == nullptr) {
            continue;
        }
        item->setInfo(gift);
        item->retain();
        items_.push_back(item);
    }
    tableView_->reloadData();
    setTouchRect();
    setGiftNum();
}

void GiftsListTab::setTouchRect()
{
    const engine::Rect rect(convertToWorldSpace(Vec2(0, 0)), tableView_->getViewSize());
    for (GiftsListItem* item : items_) {
        item->setTouchRect(rect);
    }
}

void GiftsListTab::setGiftNum()
{
    const R::string::name format = items_.size() > 1 ? R::string::gifts_count : R::string::gift_count;
    countLabel_->setString(TextFill::fill(RUtils::getInstance()->getString(format), std::to_string(items_.size())));
    LayoutUtil::layout(countLabel_, 0, 0.5f, this, 0, 1, true, 25, -27);
}

GiftsListItem* GiftsListTab::itemOf(int fromId) const
{
    for (GiftsListItem* item : items_) {
        if (item->getFromId() == fromId) {
            return item;
        }
    }
    return nullptr;
}

GiftsListItem* GiftsListTab::openingItemOf(int fromId) const
{
    for (GiftsListItem* item : items_) {
        if (item->getFromId() == fromId && item->isOpening()) {
            return item;
        }
    }
    return itemOf(fromId);
}

void GiftsListTab::startSendGift(int fromId)
{
    if (GiftsListItem* item = itemOf(fromId)) {
        item->startSendGift();
    }
}

void GiftsListTab::sendGiftSuccess(int fromId)
{
    if (GiftsListItem* item = itemOf(fromId)) {
        item->sendGiftSuccess();
    }
}

void GiftsListTab::sendGiftFailed(int fromId)
{
    if (GiftsListItem* item = itemOf(fromId)) {
        item->sendGiftFailed();
    }
}

void GiftsListTab::openGiftSuccess(int fromId)
{
    if (GiftsListItem* item = openingItemOf(fromId)) {
        item->openGiftSuccedd();
    }
}

void GiftsListTab::openGiftFailed(int fromId)
{
    if (GiftsListItem* item = openingItemOf(fromId)) {
        item->openGiftFailed();
    }
}
