/*
 * Supplies the shared mission page with the common type, its empty-list text and its rows; the
 * page logic stays in MissionListTab.
 */
#include "mission/CommonListTab.h"

#include "mission/CommonListItem.h"
#include "model/MissionData.h"
#include "resources/R.h"

CommonListTab* CommonListTab::create()
{
    return engine::createWith(new CommonListTab(), [](CommonListTab& page) { return page.initPage(); });
}

int CommonListTab::listType() const
{
    return MISSION_TYPE_COMMON;
}

int CommonListTab::emptyTextId() const
{
    return R::string::no_common_task;
}

MissionListItem* CommonListTab::createItem()
{
    return CommonListItem::create();
}
