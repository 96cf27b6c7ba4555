/*
 * Builds the daily mission's row: the shared row plus a picture that follows the mission's state.
 * One prefix serves both creating and changing the picture, so the two draw on the same image set.
 */
#include "mission/DailyListItem.h"

#include "engine/Sprite.h"
#include "model/MissionData.h"
#include "utils/LayoutUtil.h"

namespace {

const char* const kIconPrefix = "image/en/hallscene/task/daily_";

} // namespace

DailyListItem* DailyListItem::create()
{
    return engine::createWith(new DailyListItem(), [](DailyListItem& row) { return row.init(); });
}

int DailyListItem::listType() const
{
    return MISSION_TYPE_DAILY;
}

void DailyListItem::initOwnItems()
{
    stateIcon_ = createStateIcon(kIconPrefix);
    addChild(stateIcon_);
}

void DailyListItem::layoutOwnItems()
{
    LayoutUtil::layoutParentLeftBottom(stateIcon_, 35, 56);
}

void DailyListItem::setInfo(const MissionData& mission)
{
    // The picture is set here from the mission's own state; the base call then fills in the rest
    // of the row.
    setIcon(mission.getState());
    MissionListItem::setInfo(mission);
}

void DailyListItem::setIcon(int state)
{
    showStateIcon(stateIcon_, kIconPrefix, state);
}

void DailyListItem::showClaimState(int state)
{
    MissionListItem::showClaimState(state);
    setIcon(state);
}
