#pragma once

#include <string>
#include <vector>

#include "model/GameResultData.h"
#include "model/Poker.h"
#include "model/SingleCompareResuleData.h"

// One player's entry of a stored hand: who sat where, what they placed and how it scored.
class PlayerResultData final {
public:
    PlayerResultData(std::string name, std::string icon, std::string facebookId, int seat,
                     std::vector<Poker> poker, GameResultData gameResult);
    PlayerResultData(const PlayerResultData&) = default;
    PlayerResultData& operator=(const PlayerResultData&) = default;
    ~PlayerResultData() = default;

    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual int getSeat() const { return seat_; }
    virtual void setSeat(int value) { seat_ = value; }
    virtual std::vector<Poker> getPoker() const { return poker_; }
    virtual void setPoker(std::vector<Poker> value) { poker_ = std::move(value); }
    virtual GameResultData getGameResult() const { return gameResult_; }
    virtual void setGameResult(GameResultData value) { gameResult_ = std::move(value); }

    // A copy of the comparison against the player at that seat; all zero when there is none.
    SingleCompareResuleData getCompareScore(int seat) const;

private:
    std::string name_;
    std::string icon_;
    std::string facebookId_;
    int seat_;
    std::vector<Poker> poker_;
    GameResultData gameResult_;
};
