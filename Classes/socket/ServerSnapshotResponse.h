#pragma once

#include "model/Player.h"
#include "socket/BaseResponse.h"

#include <memory>
#include <vector>

// Message 12001: the whole state of a table, sent on joining or returning to it. Which parts of a
// player entry are on the wire depends on the player's state, on whether the entry is the logged-in
// user's and on the submit flag.
class ServerSnapshotResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

    int getDeskId() const { return deskId_; }
    int getDeskStage() const { return deskStage_; }
    float getNorActionTimeTotal() const { return norActionTimeTotal_; }
    float getStartNextLeftTime() const { return startNextLeftTime_; }
    const std::vector<std::unique_ptr<Player>>& getPlayersInDesk() const { return playersInDesk_; }
    const std::vector<std::unique_ptr<Player>>& getObservers() const { return observers_; }

private:
    std::unique_ptr<Player> readPlayer(BodyReader& body, int userId);
    void setDeskData();
    void initPlayers();
    void setPokerTypeData();
    static std::string describe(const Player& player);

    int deskId_ = 0;
    int deskConfigId_ = 0;
    int hand_ = 0;
    int deskStage_ = 0;
    int stake_ = 0;
    int dealerPos_ = 0;
    int currentPos_ = 0;
    float shortPrepareTimeTotal_ = 0;
    float prepareTimeTotal_ = 0;
    float norActionTimeTotal_ = 0;
    float fantasyActionTimeTotal_ = 0;
    float startNextLeftTime_ = 0;
    int playerCount_ = 0;
    std::vector<std::unique_ptr<Player>> playersInDesk_;
    std::vector<std::unique_ptr<Player>> observers_;
};
