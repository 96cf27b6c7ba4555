#include "friend/SearchListTab.h"

#include "utils/Screen.h"

namespace {

constexpr float kWidth = 988;
constexpr float kPageInset = 99;

} // namespace

SearchListTab* SearchListTab::create()
{
    return engine::createWith(new SearchListTab(), [](SearchListTab& page) { return page.init(); });
}

bool SearchListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    return initTableView(engine::Size(kWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset)) !=
           nullptr;
}

void SearchListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::TableViewCell* SearchListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t)
{
    return nullptr;
}

ptrdiff_t SearchListTab::numberOfCellsInTableView(engine::TableView*)
{
    return 0;
}

void SearchListTab::searchFriendSuccess() {}
void SearchListTab::searchFriendFailed() {}
