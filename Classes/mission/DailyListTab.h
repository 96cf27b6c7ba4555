/*
 * Declares a page that supplies only its list, empty text and row; all other behaviour is
 * inherited.
 */
#pragma once

#include "mission/MissionListTab.h"

// The daily missions.
class DailyListTab : public MissionListTab {
public:
    static DailyListTab* create();

protected:
    DailyListTab() = default;

    int listType() const override;
    int emptyTextId() const override;
    MissionListItem* createItem() override;
};
