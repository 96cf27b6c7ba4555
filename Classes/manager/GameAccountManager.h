#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "manager/CoinBadge.h"
#include "manager/SeatBoard.h"
#include "manager/SeatPlayer.h"

namespace engine {
class Armature;
class Scale9Sprite;
} // namespace engine

class PlayerResultData;
class ResultRecord;

// Plays a finished hand out at the table on one timeline: Fantasyland frames, foul marks, one
// comparison per chip transfer in the stored order with the chip badge flying from loser to winner,
// the user's Fantasyland animation, then the controller's accountFinish. While it runs, seat and
// ready changes wait. The nodes it drives belong to the table screen; a node itself only to carry
// the engine's node type, never part of a scene. Seats are client seats.
class GameAccountManager : public engine::Node {
public:
    using BadgeBuilder = std::function<CoinBadge*()>;

    static GameAccountManager* getInstance();
    // How the chip badge is made; the app's start sets it. Without it chips move without a badge.
    static void setBadgeBuilder(BadgeBuilder builder);

    GameAccountManager(const GameAccountManager&) = delete;
    GameAccountManager& operator=(const GameAccountManager&) = delete;

    virtual bool getAccounting() const { return accounting_; }
    virtual void setAccounting(bool accounting) { accounting_ = accounting; }

    // The table's board and player nodes by client seat, taken as the seat pieces they are.
    template <class Board>
    void initAccount(engine::Node* screen, const std::vector<Board*>& boards)
    {
        initAccountBoards(screen, std::vector<SeatBoard*>(boards.begin(), boards.end()));
    }
    template <class Seat>
    void initAccountPlayerNodes(const std::vector<Seat*>& seats)
    {
        playerNodes_.assign(seats.begin(), seats.end());
    }
    void showResult();
    void stopAccount();
    void showFantasyMark(int seat, bool on);
    void quit();

    float getCompareTime(int from, int to) const;
    static int getRowWinSides(int seat, int other);
    static bool hasFoul(const ResultRecord* record);
    bool isFantasy(int seat) const;
    bool userIsFantasy() const;

    engine::Scale9Sprite* getBlackMask() const { return blackMask_; }
    GiveCoinNode* getGiveCoinNode() const { return giveCoinNode_ != nullptr ? giveCoinNode_->asGiveCoinNode() : nullptr; }
    engine::Armature* getFantasyAct() const { return fantasyAct_; }

private:
    GameAccountManager() = default;
    ~GameAccountManager() override;

    void at(float t, void (GameAccountManager::*step)());
    void setOtherPlayerFantasyMark();
    void hideUserFantasyMark();
    void showFoul();
    void compareData(int from, int to);
    void compare(int from, int to);
    void upToCompare(int seat);
    void downToSeat(int seat);
    void allDownToSeat();
    void showBlackMask();
    void hideBlackMask();
    void hideBlackMaskFinish();
    void giveCoinData(int loser, int winner, int amount, int64_t loserCoin, int64_t winnerCoin);
    void giveCoin(int loser, int winner, int amount, int64_t loserCoin, int64_t winnerCoin);
    void playGiveCoinSound();
    void giveCoinFinish(int winner, int64_t winnerCoin);
    void playFantasyAct();
    void playFantasyFinish();
    void accountFinish();

    void initAccountBoards(engine::Node* screen, std::vector<SeatBoard*> boards);
    SeatBoard* board(int seat) const;
    SeatPlayer* seatNode(int seat) const;
    static void setZOrder(engine::Node* node, int z);

    bool accounting_ = false;
    engine::Scale9Sprite* blackMask_ = nullptr;
    CoinBadge* giveCoinNode_ = nullptr;
    engine::Armature* fantasyAct_ = nullptr;
    std::vector<SeatPlayer*> playerNodes_;
    std::vector<SeatBoard*> slotsNodes_;
};
