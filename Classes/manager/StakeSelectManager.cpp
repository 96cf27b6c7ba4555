#include "manager/StakeSelectManager.h"

StakeSelectManager* StakeSelectManager::getInstance() {
    static StakeSelectManager instance;
    return &instance;
}

void StakeSelectManager::setDeskType(int deskType) {
    deskType_ = deskType;
}

int StakeSelectManager::getDeskType() const {
    return deskType_;
}

void StakeSelectManager::setDeskSeat(int deskSeat) {
    deskSeat_ = deskSeat;
}

int StakeSelectManager::getDeskSeat() const {
    return deskSeat_;
}
