#pragma once

#include "model/EventsSlot.h"

// What the mission model tells the mission dialog; MissionManager listens.
class MissionEvents : public EventsSlot<MissionEvents> {
public:
    virtual ~MissionEvents() = default;

    virtual void refreshAllMission() {}
    virtual void refreshMission(int) {}
    virtual void rewardSuccess(int) {}
    virtual void rewardFailed(int) {}
    virtual void rewardShareSuccess(int) {}
    virtual void rewardShareFailed(int) {}
};
