#include "friend/MessageListTab.h"

#include "utils/Screen.h"

namespace {

constexpr float kWidth = 988;
constexpr float kPageInset = 99;

} // namespace

MessageListTab* MessageListTab::create()
{
    return engine::createWith(new MessageListTab(), [](MessageListTab& page) { return page.init(); });
}

bool MessageListTab::init()
{
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    return initTableView(engine::Size(kWidth, Screen::getCurrentScreen()->getScaledDesignedHeight() - kPageInset)) !=
           nullptr;
}

void MessageListTab::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::TableViewCell* MessageListTab::tableCellAtIndex(engine::TableView*, ptrdiff_t)
{
    return nullptr;
}

ptrdiff_t MessageListTab::numberOfCellsInTableView(engine::TableView*)
{
    return 0;
}

void MessageListTab::selectMessageToDelete() {}
