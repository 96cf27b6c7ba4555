/*
 * Takes in a deal: the cards come off the wire in read, and dealInGLThread moves the desk to its
 * new state and acting seat, restarts the player's submit clock and then tells the game manager.
 */
#include "socket/ServerRawCardsResponse.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void ServerRawCardsResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.seat();
    playerId_ = body.int32();
    deskState_ = body.int32();
    const int count = body.count8(2);
    for (int i = 0; i < count && body.ok(); ++i) {
        // The -1 marks a card that lies in no board cell yet.
        pokers_.push_back(body.bareCard(-1));
    }
    finishRead(body);
}

std::string ServerRawCardsResponse::toString() {
    std::string text = "ServerRawCardsResponse : [seat:" + std::to_string(seat_) + " playerId:" +
                       std::to_string(playerId_) + " deskState:" + std::to_string(deskState_) +
                       " cardsCount:" + std::to_string(pokers_.size()) + " Poker:[";
    for (const Poker& card : pokers_) {
        text += "[" + std::to_string(card.getType()) + ", " + std::to_string(card.getNum()) + "]";
    }
    return text + "]]";
}

void ServerRawCardsResponse::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    desk->setDeskState(deskState_);
    desk->setCurrentPos(seat_);
    PlayerModel* players = PlayerModel::getInstance();
    if (Player* player = players->getPlayer(playerId_)) {
        player->setHasSubmitted(false);
        // The clock restarts at the full time, and a Fantasyland player gets the separate
        // Fantasyland total.
        player->setSubmitLeftTime(player->getInFantasy() ? desk->getFantasyActionTimeTotal()
                                                         : desk->getNorActionTimeTotal());
        // Card faces are stored for the user alone; for another player just the submit flag and
        // the clock change.
        if (players->isUser(player)) {
            player->setPokerDealt(pokers_);
        }
    }
    MainGameManager::getInstance()->rawCards(playerId_);
}
