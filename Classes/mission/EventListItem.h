#pragma once

#include "mission/MissionListItem.h"

class DynamicImage;

// A row of the event page: the mission's picture on the left and, when the mission asks for it, the
// time left until its expiry, which the page counts down every frame.
class EventListItem : public MissionListItem {
public:
    static EventListItem* create();

    void setInfo(const MissionData& mission) override;
    // false once the mission has run out: it is then gone from the model, and the page rebuilt
    // without this row.
    bool refreshTime();

    DynamicImage* getMissionImage() const { return missionImage_; }
    engine::Label* getTimeLabel() const { return timeLabel_; }
    engine::Sprite* getClockIcon() const { return clockIcon_; }

protected:
    EventListItem() = default;

    int listType() const override;
    float textColumn() const override { return 112; }
    void initOwnItems() override;
    void layoutOwnItems() override;

private:
    void layoutTimeLabel();

    DynamicImage* missionImage_ = nullptr; // children
    engine::Sprite* clockIcon_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    int expire_ = 0;
    bool showTime_ = false;
};
