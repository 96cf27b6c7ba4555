#include "friend/GiftsListTab.h"

#include "utils/Screen.h"

namespace {

constexpr float kWidth = 988;
constexpr float kPageInset = 99;

} // namespace

GiftsListTab* GiftsListTab::create()
{
    return engine::createWith(new GiftsListTab(), [](GiftsListTab& page) { return page.init(); });
}

bool GiftsListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    return initTableView(engine::Size(kWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset)) !=
           nullptr;
}

void GiftsListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::TableViewCell* GiftsListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t)
{
    return nullptr;
}

ptrdiff_t GiftsListTab::numberOfCellsInTableView(engine::TableView*)
{
    return 0;
}

void GiftsListTab::startSendGift(int) {}
void GiftsListTab::sendGiftSuccess(int) {}
void GiftsListTab::sendGiftFailed(int) {}
void GiftsListTab::openGiftSuccess(int) {}
void GiftsListTab::openGiftFailed(int) {}
