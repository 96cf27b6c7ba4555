/*
 * Decodes one player's submit and applies it on the main thread. read() takes the seat and player
 * id and leaves the cards and the discard to SubmittedCards; dealInGLThread() does nothing unless
 * atTable() holds.
 */
#include "socket/ServerUserSubmitBroadcast.h"

#include "manager/MainGameManager.h"
#include "socket/BodyReader.h"

void ServerUserSubmitBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    // The reads follow the wire order, and each one moves the position for the next.
    seat_ = body.int8();
    playerId_ = body.int32();
    submitted_.read(body);
    finishRead(body);
}

std::string ServerUserSubmitBroadcast::toString() {
    std::string text = "ServerUserSubmitBroadcast : [seat=" + std::to_string(seat_) + ", _playerId = " +
                       std::to_string(playerId_) + ", _cardCount = " + std::to_string(submitted_.getPokers().size()) +
                       ", cards = [";
    for (const Poker& card : submitted_.getPokers()) {
        text += ", type = " + std::to_string(card.getType()) + ", num = " + std::to_string(card.getNum()) +
                ", pos = " + std::to_string(card.getPos());
    }
    return text + "]" + ", _hasAbandoned = " + (submitted_.getHasAbandoned() ? "1" : "0") +
           ", _abandonedType = " + std::to_string(submitted_.getAbandonedType()) +
           ", _abandonedNum = " + std::to_string(submitted_.getAbandonedNum()) + "]";
}

void ServerUserSubmitBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    // The model gets the cards first, so playerSubmitted() runs with the new board in place.
    submitted_.applyTo(playerId_);
    MainGameManager::getInstance()->playerSubmitted(playerId_);
}
