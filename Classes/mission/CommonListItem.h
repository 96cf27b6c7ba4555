#pragma once

#include "mission/MissionListItem.h"

// A row of the common page: the mission's state picture on the left.
class CommonListItem : public MissionListItem {
public:
    static CommonListItem* create();

    void setInfo(const MissionData& mission) override;
    void setIcon(int state);
    engine::Sprite* getStateIcon() const { return stateIcon_; }

protected:
    CommonListItem() = default;

    int listType() const override;
    float textColumn() const override { return 72; }
    void initOwnItems() override;
    void layoutOwnItems() override;
    void showClaimState(int state) override;

private:
    engine::Sprite* stateIcon_ = nullptr; // child
};
