/*
 * Receives a chat line, trims it to a byte limit and, on the main thread, records and displays it
 * if its sender is a known player whose chat isn't blocked. The seat from the message only reaches
 * the log; the display uses the client seat of the player found by id.
 */
#include "socket/ClientChatMsgBroadcast.h"

#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/BlacklistModel.h"
#include "model/ChatRecordModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

namespace {

std::string cutAtCharacter(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // text is longer than maxBytes here, so text[end] exists. With a limit of 4, "abcé" (5 bytes)
    // has the second byte of é at index 4; end steps back to 3 and "abc" remains.
    std::size_t end = maxBytes;
    // Back over continuation bytes to the start of the character the bound falls in.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

void ClientChatMsgBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    seat_ = body.int8();
    playerId_ = body.int32();
    // The cut comes after the whole text has been taken, so the reader's budget still counts the
    // full line.
    chatMsg_ = cutAtCharacter(body.text(), kMaxChatBytes);
    finishRead(body);
}

std::string ClientChatMsgBroadcast::toString() {
    // Another player's words stay out of the log: only their length is shown.
    return "ClientChatMsgBroadcast : [_seat = " + std::to_string(seat_) + ", _playerId = " + std::to_string(playerId_) +
           "chatMsg = \"(" + std::to_string(chatMsg_.size()) + " bytes)\"]";
}

void ClientChatMsgBroadcast::dealInGLThread() {
    // The user may have left the table between the message's arrival and this call.
    if (!atTable()) {
        return;
    }
    const Player* sender = PlayerModel::getInstance()->getPlayer(playerId_);
    if (sender == nullptr || BlacklistModel::getInstance()->isPlayerChatBlocked(static_cast<int64_t>(playerId_))) {
        return;
    }
    ChatRecordModel::getInstance()->addChatRecord(
        std::make_unique<ChatRecord>(playerId_, sender->getPlayerName(), chatMsg_));
    PlayerManager::getInstance()->showChatNode(sender->getClientSeat(), chatMsg_);
    GameDialogManager::getInstance()->addChatRecord();
}
