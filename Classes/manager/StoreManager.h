#pragma once

#include <string>

#include "engine/Node.h"
#include "model/StoreEvents.h"

class BaseDialog;
class MonthlyOfferDialog;
class NewPackDialog;
class StoreDialog;

// The switchboard between the store model and the store dialogs of the screen shown now. It owns
// none of them: the lobby's and the table's dialog managers own theirs and register them here; the
// set registered last is current. Every forward is skipped while the dialog it needs is not there.
class StoreManager : public engine::Node, public StoreEvents {
public:
    // The calls into the store dialogs, which only the screens' side can make; registered at start.
    class DialogCalls {
    public:
        virtual void refreshSpecialOfferData(StoreDialog& dialog) const = 0;
        virtual void refreshMonthOfferData(StoreDialog& dialog) const = 0;
        virtual void refreshNewGiftAndNormalData(StoreDialog& dialog) const = 0;
        virtual void refreshInfo(MonthlyOfferDialog& dialog) const = 0;
        virtual void show(MonthlyOfferDialog& dialog) const = 0;
        virtual bool isVisible(const MonthlyOfferDialog& dialog) const = 0;
        virtual void show(NewPackDialog& dialog) const = 0;
        virtual bool isVisible(const NewPackDialog& dialog) const = 0;
        // False, and nothing set, when the lobby dialog is not the thirty-minute offer.
        virtual bool set30MinOfferData(BaseDialog& dialog, const std::string& posterUrl) const = 0;

    protected:
        ~DialogCalls() = default;
    };

    static StoreManager* getInstance();

    void setDialogCalls(const DialogCalls* calls) { calls_ = calls; }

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

    // Logs when none is registered.
    const DialogCalls* calls() const;

    const DialogCalls* calls_ = nullptr;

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
