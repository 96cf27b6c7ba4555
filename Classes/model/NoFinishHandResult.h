#pragma once

#include <memory>
#include <vector>

#include "model/SinglePlayerResult.h"

// The result of a hand the user left before it ended: when, which game, and each player's line.
class NoFinishHandResult final {
public:
    using PlayerResults = std::vector<std::unique_ptr<SinglePlayerResult>>;

    NoFinishHandResult(int time, int gameType, PlayerResults playerResults)
        : time_(time), gameType_(gameType), playerResults_(std::move(playerResults))
    {
    }
    NoFinishHandResult(const NoFinishHandResult&) = delete;
    NoFinishHandResult& operator=(const NoFinishHandResult&) = delete;
    ~NoFinishHandResult() = default;

    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual int getGameType() const { return gameType_; }
    virtual void setGameType(int value) { gameType_ = value; }
    // The lines stay owned by the result.
    virtual std::vector<SinglePlayerResult*> getPlayerResults() const;
    // Takes the new lines over and deletes the old ones.
    virtual void setPlayerResults(PlayerResults value) { playerResults_ = std::move(value); }

private:
    int time_;
    int gameType_;
    PlayerResults playerResults_;
};
