/*
 * Decodes the placed cards and the optional discard, and puts both on a player's board through
 * PlayerModel.
 */
#include "socket/SubmittedCards.h"

#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

void SubmittedCards::read(BodyReader& body) {
    const int count = body.count8(3);
    // Cards are appended, so an object is meant for one read(); a failed body ends the loop early.
    for (int i = 0; i < count && body.ok(); ++i) {
        pokers_.push_back(body.placedCard());
    }
    hasAbandoned_ = body.flag();
    if (hasAbandoned_) {
        const Poker card = body.bareCard(-1);
        abandonedType_ = card.getType();
        abandonedNum_ = card.getNum();
    }
}

void SubmittedCards::applyTo(int playerId) const {
    PlayerModel* players = PlayerModel::getInstance();
    players->playerSubmitCards(playerId, pokers_);
    if (hasAbandoned_) {
        players->addPokerAbandoned(playerId, getAbandoned());
    }
}
