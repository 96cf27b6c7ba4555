/*
 * Reveals a finished Fantasyland hand: the board is submitted to the player model and the discard
 * added to the player's abandoned cards before the game manager is told, so it finds both in
 * place.
 */
#include "socket/ServerUserFantasyCardBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"
#include "socket/CardText.h"

void ServerUserFantasyCardBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    // The loop index becomes the card's cell, so the fifth card lands in cell 4; a failed read
    // ends the loop early.
    for (int cell = 0; cell < kBoardCards && body.ok(); ++cell) {
        pokers_.push_back(body.bareCard(cell));
    }
    // The discard belongs to no cell, hence -1.
    abandoned_ = body.bareCard(-1);
    finishRead(body);
}

std::string ServerUserFantasyCardBroadcast::toString() {
    return "ServerUserFantasyCardBroadcast : [_seat = " + std::to_string(seat_) + ", _playerId = " +
           std::to_string(playerId_) + ", pokers = [" + CardText::bare(pokers_) + "], abondoned poker : [ " +
           std::to_string(abandoned_.getType()) + ", " + std::to_string(abandoned_.getNum()) + "]]";
}

void ServerUserFantasyCardBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    players->playerSubmitCards(playerId_, pokers_);
    players->addPokerAbandoned(playerId_, abandoned_);
    MainGameManager::getInstance()->playerFantasyCard(playerId_);
}
