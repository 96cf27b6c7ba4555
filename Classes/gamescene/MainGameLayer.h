#pragma once

#include <vector>

#include "common/MainLayer.h"
#include "model/Poker.h"

// The table screen. The table actions are virtual so that the game-server road, which links
// without the screens, can drive the screen it is handed.
class MainGameLayer : public MainLayer {
public:
    static MainGameLayer* create();

    // Rebuilds the whole table from the table models.
    void showSnapShotResult();

    virtual void resetAll();
    virtual void resetPlayer(int clientSeat);
    virtual void showDealer();
    virtual void setStandUpEnable();
    virtual void setChatGiftEnable();
    virtual void setSendPokerDataToUser(const std::vector<Poker>& cards);
    virtual void sendPokerToUser(const std::vector<Poker>& cards);
    virtual void sendPoker(int clientSeat, int count);
    virtual void sendFantasyPoker(int count0, int count1, int count2, int firstSeat);
    virtual void showUserSubmitResult();
    virtual void showUserSubmitFantasyResult();
    virtual void showSubmitResult(int clientSeat);
    virtual void showSubmitFantasy(int playerId);
    virtual void showSubmitFantasyResult(int playerId);
    virtual void stopAllAct();

protected:
    MainGameLayer() = default;
};
