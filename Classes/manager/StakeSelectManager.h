#pragma once

// The lobby's remembered stake choice: the table type and seat count it offers first.
class StakeSelectManager {
public:
    static StakeSelectManager* getInstance();

    void setDeskType(int deskType);
    int getDeskType() const;
    void setDeskSeat(int deskSeat);
    int getDeskSeat() const;

private:
    StakeSelectManager() = default;

    int deskType_ = 0;
    int deskSeat_ = 0;
};
