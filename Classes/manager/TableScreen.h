/*
 * Abstract face of the table screen, through which a controller can deal cards, show submitted
 * hands and reset seats without including the concrete layer. Apart from what MainLayer brings, it
 * has no state or default behaviour, so a concrete screen must implement each call.
 */
#pragma once

#include <vector>

#include "common/MainLayer.h"
#include "model/Poker.h"

class MainGameLayer;

// The table screen as its controller drives it; the table layer is one, and the app's start
// registers how to make it.
class TableScreen : public MainLayer {
public:
    // MainGameLayer is only declared here, so code that needs the concrete type asks for it
    // instead of casting.
    virtual MainGameLayer* asGameLayer() = 0;

    virtual void showSnapShotResult() = 0;
    virtual void resetAll() = 0;
    virtual void resetPlayer(int clientSeat) = 0;
    virtual void showDealer() = 0;
    virtual void setStandUpEnable() = 0;
    virtual void setChatGiftEnable() = 0;
    virtual void setSendPokerDataToUser(const std::vector<Poker>& cards) = 0;
    virtual void sendPokerToUser(const std::vector<Poker>& cards) = 0;
    virtual void sendPoker(int clientSeat, int count) = 0;
    virtual void sendFantasyPoker(int count0, int count1, int count2, int firstSeat) = 0;
    virtual void showUserSubmitResult() = 0;
    virtual void showUserSubmitFantasyResult() = 0;
    virtual void showSubmitResult(int clientSeat) = 0;
    // Takes a player id, while showSubmitResult() takes a client seat; both are plain ints, so the
    // compiler will not catch a mix-up.
    virtual void showSubmitFantasy(int playerId) = 0;
    virtual void showSubmitFantasyResult(int playerId) = 0;
    virtual void stopAllAct() = 0;
    virtual bool isFantasyVisible() const = 0;
    virtual void setFantasyVisible(bool show) = 0;
};
