#pragma once

#include "common/BaseListTab.h"

// Page 1 of the friends dialog: the received gifts. Its rows come with the gifts page.
class GiftsListTab : public BaseListTab {
public:
    static GiftsListTab* create();
    bool init() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;

    void startSendGift(int uid);
    void sendGiftSuccess(int uid);
    void sendGiftFailed(int uid);
    void openGiftSuccess(int uid);
    void openGiftFailed(int uid);

protected:
    GiftsListTab() = default;
};
