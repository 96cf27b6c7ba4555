#pragma once

class StakeSelectDialog;

// The lobby's remembered stake choice: the table type and seat count it offers first.
class StakeSelectManager {
public:
    static StakeSelectManager* getInstance();

    void setDeskType(int deskType);
    int getDeskType() const;
    void setDeskSeat(int deskSeat);
    int getDeskSeat() const;
    // The server lets the stake dialog offer two-seat tables.
    void setEnableSelectSeat(bool enable) { enableSelectSeat_ = enable; }
    bool getEnableSelectSeat() const { return enableSelectSeat_; }

    // The lobby's stake dialog while the lobby's dialogs exist.
    void initStakeSelectDialog(StakeSelectDialog* dialog) { stakeSelectDialog_ = dialog; }
    void quit() { stakeSelectDialog_ = nullptr; }
    StakeSelectDialog* getStakeSelectDialog() const { return stakeSelectDialog_; }

private:
    StakeSelectManager() = default;

    int deskType_ = 0;
    int deskSeat_ = 0;
    bool enableSelectSeat_ = false;
    StakeSelectDialog* stakeSelectDialog_ = nullptr;
};
