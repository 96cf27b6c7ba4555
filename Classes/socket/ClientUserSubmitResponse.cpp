/*
 * Parses the accepted cards into submitted_ and later, in dealInGLThread(), applies them to the
 * user's player before telling MainGameManager. read() has to come first, since the other two
 * methods only use what it stored.
 */
#include "socket/ClientUserSubmitResponse.h"

#include "manager/MainGameManager.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"
#include "socket/CardText.h"

void ClientUserSubmitResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    submitted_.read(body);
    finishRead(body);
}

std::string ClientUserSubmitResponse::toString() {
    std::string text = "ClientUserSubmitResponse : [ submitted = [" + CardText::positioned(submitted_.getPokers()) +
                       "]" + " hasAbandoned = " + (submitted_.getHasAbandoned() ? "1" : "0");
    if (submitted_.getHasAbandoned()) {
        text += " abandoned type = " + std::to_string(submitted_.getAbandonedType()) +
                " abandoned num = " + std::to_string(submitted_.getAbandonedNum());
    }
    return text + "]";
}

void ClientUserSubmitResponse::dealInGLThread() {
    // An answer that arrives after the user has left the table changes nothing.
    if (!atTable()) {
        return;
    }
    // Without a user the cards are skipped, but the game manager is still told.
    if (const Player* user = PlayerModel::getInstance()->getUser()) {
        submitted_.applyTo(user->getPlayerID());
    }
    MainGameManager::getInstance()->userSubmitted();
}
