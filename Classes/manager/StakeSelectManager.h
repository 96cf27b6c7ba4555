#pragma once

#include "model/GameDeskModel.h"
#include "model/StakeSelectEvents.h"

class StakeSelectDialog;

// The lobby's stake choice: the table type and seat count the stake dialog offers (restored from
// the settings at start, stored again by the dialog's switches), and the join from a stake or from
// the table list's quick play.
class StakeSelectManager : public StakeSelectEvents {
public:
    // The calls into the stake dialog, which only the screens' side can make; registered at start.
    class DialogCalls {
    public:
        virtual void show(StakeSelectDialog& dialog) const = 0;
        virtual bool isVisible(const StakeSelectDialog& dialog) const = 0;
        virtual void selectStake(StakeSelectDialog& dialog, int stake) const = 0;
        virtual void joinDeskFailed(StakeSelectDialog& dialog) const = 0;

    protected:
        ~DialogCalls() = default;
    };

    static StakeSelectManager* getInstance();

    void setDialogCalls(const DialogCalls* calls) { calls_ = calls; }

    StakeSelectManager(const StakeSelectManager&) = delete;
    StakeSelectManager& operator=(const StakeSelectManager&) = delete;

    virtual int getDeskType() const { return deskType_; }
    virtual void setDeskType(int deskType) { deskType_ = deskType; }
    virtual int getDeskSeat() const { return deskSeat_; }
    virtual void setDeskSeat(int deskSeat) { deskSeat_ = deskSeat; }
    // The server lets the stake dialog offer two-seat tables.
    virtual bool getEnableSelectSeat() const { return enableSelectSeat_; }
    void setEnableSelectSeat(bool enable) override { enableSelectSeat_ = enable; }

    // The lobby's stake dialog while the lobby's dialogs exist.
    void initStakeSelectDialog(StakeSelectDialog* dialog) { stakeSelectDialog_ = dialog; }
    void quit() { stakeSelectDialog_ = nullptr; }
    StakeSelectDialog* getStakeSelectDialog() const { return stakeSelectDialog_; }

    void showDialog();
    // A stake button was tapped: the table of the chosen type, stake and seat count, when the
    // user's chips fit its buy-in.
    void selectStake(int stake);
    // Quick play: the overlay, then the game server for that desk configuration (0: the server
    // picks the table).
    void enterGame(int deskConfigId, int deskType);
    // The join failed: the stake dialog gives its controls back.
    void joinDeskFailed();

private:
    StakeSelectManager();
    virtual ~StakeSelectManager();

    // Logs when none is registered.
    const DialogCalls* calls() const;

    int deskType_ = DESK_TYPE_PINEAPPLE;
    int deskSeat_ = 3;
    bool enableSelectSeat_ = false;
    StakeSelectDialog* stakeSelectDialog_ = nullptr;
    const DialogCalls* calls_ = nullptr;
};
