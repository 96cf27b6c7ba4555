#pragma once

#include "engine/Node.h"

class MonthlyOfferDialog;
class NewPackDialog;
class StoreDialog;

// The switchboard between the store model and the store dialogs of the screen shown now. It owns
// none of them: the table's dialog manager owns the table's three and registers them here while
// the table is shown (the lobby's set comes with the lobby's dialogs). Every forward is skipped while
// the dialog it needs is not registered.
class StoreManager : public engine::Node {
public:
    static StoreManager* getInstance();

    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // The table's dialogs become the current ones.
    void initGameStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack);
    // The table's dialogs are forgotten; a current dialog that is one of them becomes none.
    void quitGame();
    // The same for the lobby's three, registered while the lobby's dialogs exist.
    void initHallStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack);
    void quitHall();

    bool isMonthOfferDialogVisible() const;
    bool isNewPackDialogVisible() const;
    // The thirty-minute offer starts running on the client.
    void start30MinOffer();

private:
    StoreManager() = default;
    ~StoreManager() override = default;

    StoreDialog* curStoreDialog_ = nullptr;
    MonthlyOfferDialog* curMonthlyOfferDialog_ = nullptr;
    NewPackDialog* curNewPackDialog_ = nullptr;
    StoreDialog* gameStoreDialog_ = nullptr;
    MonthlyOfferDialog* gameMonthlyOfferDialog_ = nullptr;
    NewPackDialog* gameNewPackDialog_ = nullptr;
    StoreDialog* hallStoreDialog_ = nullptr;
    MonthlyOfferDialog* hallMonthlyOfferDialog_ = nullptr;
    NewPackDialog* hallNewPackDialog_ = nullptr;
};
