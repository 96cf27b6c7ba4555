#pragma once

#include "model/GameResultData.h"

#include <memory>

// One seat's entry of the hand-result message: client seat, user id and the result, which it owns.
class HandResultData {
public:
    HandResultData(int seat, int uid, std::unique_ptr<GameResultData> gameResult)
        : seat_(seat), uid_(uid), gameResult_(std::move(gameResult)) {}
    virtual ~HandResultData() = default;

    HandResultData(const HandResultData&) = delete;
    HandResultData& operator=(const HandResultData&) = delete;

    virtual int getSeat() const { return seat_; }
    virtual int getUID() const { return uid_; }
    virtual GameResultData* getGameResult() const { return gameResult_.get(); }

private:
    int seat_;
    int uid_;
    std::unique_ptr<GameResultData> gameResult_;
};
