/*
 * Declares the page that fills MissionListTab's hooks for common missions; create() is the way in.
 */
#pragma once

#include "mission/MissionListTab.h"

// The common missions.
class CommonListTab : public MissionListTab {
public:
    static CommonListTab* create();

protected:
    CommonListTab() = default;

    int listType() const override;
    int emptyTextId() const override;
    MissionListItem* createItem() override;
};
