/*
 * Adds a state picture to the shared mission row and keeps it in step with the mission's state.
 * The picture is made in initOwnItems(), so setInfo() and setIcon() need a row that has been
 * through init().
 */
#include "mission/CommonListItem.h"

#include "engine/Sprite.h"
#include "model/MissionData.h"
#include "utils/LayoutUtil.h"

namespace {

const char* const kIconPrefix = "image/en/hallscene/task/common_";

} // namespace

CommonListItem* CommonListItem::create()
{
    return engine::createWith(new CommonListItem(), [](CommonListItem& row) { return row.init(); });
}

int CommonListItem::listType() const
{
    return MISSION_TYPE_COMMON;
}

void CommonListItem::initOwnItems()
{
    stateIcon_ = createStateIcon(kIconPrefix);
    addChild(stateIcon_);
}

void CommonListItem::layoutOwnItems()
{
    LayoutUtil::layoutParentLeftBottom(stateIcon_, 35, 51);
}

void CommonListItem::setInfo(const MissionData& mission)
{
    setIcon(mission.getState());
    MissionListItem::setInfo(mission);
}

void CommonListItem::setIcon(int state)
{
    showStateIcon(stateIcon_, kIconPrefix, state);
}

void CommonListItem::showClaimState(int state)
{
    MissionListItem::showClaimState(state);
    // The base row handles the claim state first; the picture is this class's own, so it is
    // changed here.
    setIcon(state);
}
