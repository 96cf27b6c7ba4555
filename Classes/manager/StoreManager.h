#pragma once

#include "engine/Node.h"
#include "model/StoreEvents.h"

class MonthlyOfferDialog;
class NewPackDialog;
class StoreDialog;

// The switchboard between the store model and the store dialogs of the screen shown now. It owns
// none of them: the lobby's and the table's dialog managers own theirs and register them here; the
// set registered last is current. Every forward is skipped while the dialog it needs is not there.
class StoreManager : public engine::Node, public StoreEvents {
public:
    static StoreManager* getInstance();

    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    void initHallStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack);
    void initGameStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack);
    // A screen's dialogs are forgotten; the current ones only when they are that screen's.
    void quitHall();
    void quitGame();

    void refreshSpecialOfferData() override;
    void refreshMonthOfferData() override;
    void refreshNewGiftAndNormalData() override;
    void showNewPackDialog();
    void showMonthOfferDialog();
    bool isMonthOfferDialogVisible() const;
    bool isNewPackDialogVisible() const;
    // Starts the granted thirty-minute offer, only while a store dialog is registered.
    void start30MinOffer() override;

private:
    StoreManager();
    ~StoreManager() override = default;

    StoreDialog* curStoreDialog_ = nullptr;
    MonthlyOfferDialog* curMonthlyOfferDialog_ = nullptr;
    NewPackDialog* curNewPackDialog_ = nullptr;
    StoreDialog* hallStoreDialog_ = nullptr;
    MonthlyOfferDialog* hallMonthlyOfferDialog_ = nullptr;
    NewPackDialog* hallNewPackDialog_ = nullptr;
    StoreDialog* gameStoreDialog_ = nullptr;
    MonthlyOfferDialog* gameMonthlyOfferDialog_ = nullptr;
    NewPackDialog* gameNewPackDialog_ = nullptr;
};
