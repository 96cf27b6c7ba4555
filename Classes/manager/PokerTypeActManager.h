#pragma once

#include <vector>

#include "engine/Node.h"
#include "manager/PlayActData.h"
#include "manager/SeatBoard.h"
#include "model/Poker.h"

// The hand-type effects of the table: which rows a submit has just completed, their categories and
// royalties, the effects of one seat played one after another on its board, and the time those
// effects still need, which the settlement waits for. A node only for its per-frame update; never
// part of a scene. Tables are indexed by client seat, then row (top, middle, bottom).
class PokerTypeActManager : public engine::Node {
public:
    static PokerTypeActManager* getInstance();

    PokerTypeActManager(const PokerTypeActManager&) = delete;
    PokerTypeActManager& operator=(const PokerTypeActManager&) = delete;

    virtual float getActLeftTime() const { return actLeftTime_; }
    virtual void setActLeftTime(float seconds) { actLeftTime_ = seconds; }
    void update(float dt) override;

    void initPokerTypeData();
    void setHasShowAct();
    // The table's board nodes by client seat, taken as the seat boards they are.
    template <class Board>
    void setPokerSlotsNode(const std::vector<Board*>& boards)
    {
        setSeatBoards(std::vector<SeatBoard*>(boards.begin(), boards.end()));
    }
    void checkSpacialType(int clientSeat);
    void setPokerTypeScore();
    void resetPokerTypeData();
    void quit();

    std::vector<Poker> getPoker(int clientSeat, int row) const;
    void refreshPokerNum();
    void refreshPokerNum(int clientSeat);
    void refreshHasFinishPutPoker();
    void refreshHasFinishPutPoker(int clientSeat);
    std::vector<std::vector<int>> getPokerType() const { return pokerType_; }
    std::vector<std::vector<int>> getTypeScore() const { return typeScore_; }
    void hide(int clientSeat);

    // Whether the row's category has been handled (effect queued or label shown).
    bool hasShownRow(int clientSeat, int row) const;
    const std::vector<PlayActData>& getPlayActData(int clientSeat) const;

    // Effect class of a row: 0 normal, 1 special, 2 top.
    static int getPokerResultType(int pokerType, const std::vector<Poker>& pokers);
    // Seconds an effect of that row and class runs before its label.
    static float getFlaActTime(int row, int resultType);
    // Seconds before the seat's submitted cards lie face up in their cells.
    static float getPokerFlipTime(int clientSeat);

private:
    PokerTypeActManager() = default;
    ~PokerTypeActManager() override;

    bool tablesReady(int clientSeat) const;
    void playPokerTypeAct(int clientSeat);
    void playPokerTypeData(int clientSeat, const PlayActData& data);
    void setSeatBoards(std::vector<SeatBoard*> boards);
    SeatBoard* board(int clientSeat) const;

    float actLeftTime_ = 0;
    std::vector<SeatBoard*> boards_;
    std::vector<std::vector<bool>> hasShowAct_;
    std::vector<std::vector<bool>> hasFinishPutPoker_;
    std::vector<std::vector<int>> pokerNum_;
    std::vector<std::vector<PlayActData>> playActData_;
    std::vector<std::vector<int>> pokerType_;
    std::vector<std::vector<int>> typeScore_;
};
