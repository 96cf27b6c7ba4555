/*
 * Fills a scrolling table with one cell per entry of the current mode, read from MessageModel. The
 * setters only record what to show; nothing changes on screen until refreshList drops the old
 * cells, builds new ones and reloads the table. The table then asks this page for each row's size,
 * which comes from the finished cell. The mode starts at 0, which matches no branch and gives an
 * empty list.
 */
#include "friend/MessageContentListTab.h"

#include "engine/Scale9Sprite.h"
#include "friend/MessageDialogModes.h"
#include "model/AllNoFinishHandResult.h"
#include "model/MessageData.h"
#include "model/MessageModel.h"
#include "model/NoFinishHandResult.h"
#include "model/SingleMsg.h"
#include "model/SysMessageData.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// One less than HEIGHT (343), so the table, set at the bottom, leaves one unit free at the top
// edge, where the line goes.
constexpr float kTableHeight = 342;

} // namespace

MessageContentListTab* MessageContentListTab::create()
{
    return engine::createWith(new MessageContentListTab(), [](MessageContentListTab& page) { return page.init(); });
}

bool MessageContentListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(engine::Size(WIDTH, HEIGHT));
    line_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::friends::MESSAGE_REPLY_LINE, WIDTH,
                                           2, engine::Rect(1, 1, 2, 1));
    engine::TableView* table = engine::TableView::create(this, engine::Size(WIDTH, kTableHeight));
    if (table == nullptr) {
        return false;
    }
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    table->setTouchEnabled(true);
    table->setIgnoreAnchorPointForPosition(false);
    setTableView(table);
    addChild(table);
    LayoutUtil::layoutParentBottom(table);
    if (line_ != nullptr) {
        addChild(line_);
        LayoutUtil::layoutParentTop(line_);
    }
    return true;
}

engine::Size MessageContentListTab::tableCellSizeForIndex(engine::TableView*, ptrdiff_t idx)
{
    // Rows differ in height, so each cell's own size is returned; an index outside the list gets
    // an empty size instead of reading past its end.
    return idx >= 0 && idx < ptrdiff_t(getItems().size()) ? getItems()[idx]->getContentSize() : engine::Size();
}

void MessageContentListTab::setData(int friendId, const std::string& friendName)
{
    mode_ = MESSAGE_DIALOG_CONVERSATION;
    friendId_ = friendId;
    friendName_ = friendName;
}

void MessageContentListTab::setSysMessage()
{
    // The friend's id and name stay as they were, but addItems reads them only in conversation
    // mode.
    mode_ = MESSAGE_DIALOG_SYSTEM;
}

void MessageContentListTab::setNoFinishHandResult()
{
    mode_ = MESSAGE_DIALOG_HAND_RESULT;
}

void MessageContentListTab::addItems()
{
    MessageModel* model = MessageModel::getInstance();
    if (mode_ == MESSAGE_DIALOG_CONVERSATION) {
        const MessageData* conversation = model->getMessage(friendId_);
        if (conversation == nullptr) {
            // With no conversation stored for this friend the list simply stays empty, since
            // refreshList has already cleared it.
            return;
        }
        for (const SingleMsg* line : conversation->getSingleMsgs()) {
            // An entry whose cell cannot be created is skipped, so itemsNum counts cells, not
            // model entries.
            if (MessageContentItem* item = MessageContentItem::create()) {
                item->setInfo(*line, friendName_);
                keep(item);
            }
        }
    } else if (mode_ == MESSAGE_DIALOG_SYSTEM) {
        for (const SysMessageData* message : model->getSysMessages()) {
            if (MessageContentItem* item = MessageContentItem::create()) {
                item->setInfo(*message);
                keep(item);
            }
        }
    } else if (mode_ == MESSAGE_DIALOG_HAND_RESULT) {
        for (const NoFinishHandResult* result : model->getNoFinishHandResult()->getNoFinishHandResults()) {
            if (MessageContentItem* item = MessageContentItem::create()) {
                item->setInfo(*result);
                keep(item);
            }
        }
    }
}

void MessageContentListTab::refreshList()
{
    // Clearing comes first, or the entries would be listed twice, and reloading comes last,
    // because the table takes its row sizes from the new cells.
    clearItemList();
    addItems();
    engine::TableView* table = getTableView();
    table->reloadData();
    // Content 500 high in the 342 view is moved to its end; content that fits stays where
    // reloadData put it.
    if (table->getContentSize().height > table->getViewSize().height) {
        // The last entry rests on the bottom of the view.
        table->setContentOffset(engine::Vec2(0, 0), false);
    }
}
