#include "mission/EventListTab.h"

#include "mission/EventListItem.h"
#include "model/MissionData.h"
#include "net/RequestController.h"
#include "resources/R.h"
#include "utils/VespraUtil.h"

EventListTab* EventListTab::create()
{
    return engine::createWith(new EventListTab(), [](EventListTab& page) { return page.initPage(); });
}

int EventListTab::listType() const
{
    return MISSION_TYPE_EVENT;
}

int EventListTab::emptyTextId() const
{
    return R::string::no_event_task;
}

MissionListItem* EventListTab::createItem()
{
    return EventListItem::create();
}

bool EventListTab::listsMission(const MissionData& mission) const
{
    return mission.getExpire() - RequestController::getInstance()->getServerTime() > 0;
}

void EventListTab::startCountdown()
{
    scheduleUpdate();
}

void EventListTab::stopCountdown()
{
    unscheduleUpdate();
}

void EventListTab::update(float)
{
    if (!VespraUtil::IsShow(this)) {
        return;
    }
    // A mission that runs out rebuilds the rows while they are walked: walk a copy, and keep the
    // row being asked alive until it has answered.
    const std::vector<MissionListItem*> items = getItems();
    for (MissionListItem* item : items) {
        item->retain();
        const bool running = static_cast<EventListItem*>(item)->refreshTime();
        item->release();
        if (!running) {
            return;
        }
    }
}
