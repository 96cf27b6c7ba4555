#include "manager/MainGameManager.h"

namespace {

std::string call(const char* name, std::initializer_list<long long> args) {
    std::string text = std::string(name) + "(";
    const char* separator = "";
    for (long long arg : args) {
        text += separator + std::to_string(arg);
        separator = ", ";
    }
    return text + ")";
}

} // namespace

MainGameManager* MainGameManager::getInstance() {
    static MainGameManager instance;
    return &instance;
}

void MainGameManager::report(const std::string& text) const {
    if (listener_) {
        listener_(text);
    }
}

void MainGameManager::pingResponsed(bool inDesk) { report(call("pingResponsed", {inDesk ? 1 : 0})); }
void MainGameManager::snapshotResponsed() { report(call("snapshotResponsed", {})); }
void MainGameManager::gameStart() { report(call("gameStart", {})); }
void MainGameManager::newPlayer(int playerId) { report(call("newPlayer", {playerId})); }
void MainGameManager::playerSitDown(int playerId) { report(call("playerSitDown", {playerId})); }
void MainGameManager::rawCards(int playerId) { report(call("rawCards", {playerId})); }
void MainGameManager::userSubmitted() { report(call("userSubmitted", {})); }
void MainGameManager::playerSubmitted(int playerId) { report(call("playerSubmitted", {playerId})); }
void MainGameManager::playerFantasySubmitted(int playerId) { report(call("playerFantasySubmitted", {playerId})); }
void MainGameManager::playerFantasyCard(int playerId) { report(call("playerFantasyCard", {playerId})); }
void MainGameManager::resultReceived() { report(call("resultReceived", {})); }
void MainGameManager::playerQuitResponsed(int seat) { report(call("playerQuitResponsed", {seat})); }
void MainGameManager::userQuitResponsed(int reason) { report(call("userQuitResponsed", {reason})); }
void MainGameManager::playerStandUp(int clientSeat) { report(call("playerStandUp", {clientSeat})); }
void MainGameManager::userStandUp(int reason) { report(call("userStandUp", {reason})); }
void MainGameManager::playerTakeOver(int playerId) { report(call("playerTakeOver", {playerId})); }
void MainGameManager::playerReconnect(int playerId) { report(call("playerReconnect", {playerId})); }
void MainGameManager::playerReady(int playerId) { report(call("playerReady", {playerId})); }
void MainGameManager::addFriend(int playerId) { report(call("addFriend", {playerId})); }
void MainGameManager::sendGift(int sendSeat, int toSeat, int giftId) {
    report(call("sendGift", {sendSeat, toSeat, giftId}));
}
void MainGameManager::serverErrorResponed(int errorCode) { report(call("serverErrorResponed", {errorCode})); }
