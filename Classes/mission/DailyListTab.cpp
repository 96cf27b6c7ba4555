/*
 * Fills in what the shared page leaves open: which model list to read, which text an empty page
 * shows, and which class of row to build.
 */
#include "mission/DailyListTab.h"

#include "mission/DailyListItem.h"
#include "model/MissionData.h"
#include "resources/R.h"

DailyListTab* DailyListTab::create()
{
    return engine::createWith(new DailyListTab(), [](DailyListTab& page) { return page.initPage(); });
}

int DailyListTab::listType() const
{
    return MISSION_TYPE_DAILY;
}

int DailyListTab::emptyTextId() const
{
    return R::string::no_daily_task;
}

MissionListItem* DailyListTab::createItem()
{
    return DailyListItem::create();
}
