#pragma once

#include "mission/MissionListTab.h"

// The event missions still running. While it counts down, each frame in which the page shows brings
// its rows' time left up to date and takes out a mission the moment it runs out.
class EventListTab : public MissionListTab {
public:
    static EventListTab* create();

    void startCountdown();
    void stopCountdown();
    void update(float dt) override;

protected:
    EventListTab() = default;

    int listType() const override;
    int emptyTextId() const override;
    MissionListItem* createItem() override;
    // Only missions whose expiry lies ahead of the server time.
    bool listsMission(const MissionData& mission) const override;
};
