/*
 * Keeps the people at the current desk, places them around this user's screen and fills in their
 * profiles from the web service. players_ owns the records, and a raw pointer handed out holds
 * until that player quits or the list is cleared. Table seats become client seats by a turn kept
 * in seatOffset_, which puts this user at client seat 2. Profile requests go out through
 * sendPlayerCommand; their replies come back through processResult, which updates the records
 * first and then tells the seats and the dialogs.
 */
#include "model/PlayerModel.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "model/BlacklistModel.h"
#include "model/GameTypes.h"
#include "model/PlayerModelLinks.h"
#include "model/SeatEvents.h"
#include "model/TableDialogEvents.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/Constants.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"
#include "utils/StringConverter.h"

using nlohmann::ordered_json;

namespace {

// This user appears at this client seat whatever seat the table gave; the others are turned by the
// same amount and keep their order.
constexpr int kClientSeatUser = 2;

// The desk has three seats. The 3 in getClientSeat has to agree with this range.
bool isSeat(int seat)
{
    return seat >= 0 && seat <= 2;
}

// The table state a newcomer brings; the profile (from the web service), the last result and a
// friend request already sent stay.
void takeTableState(Player& record, const Player& newcomer)
{
    record.setSeat(newcomer.getSeat());
    record.setClientSeat(newcomer.getClientSeat());
    record.setCoinNum(newcomer.getCoinNum());
    record.setState(newcomer.getState());
    record.setInTakeOver(newcomer.getInTakeOver());
    record.setInFantasy(newcomer.getInFantasy());
    record.setHasPlayLastHand(newcomer.getHasPlayLastHand());
    record.setIsNewPlayer(newcomer.getIsNewPlayer());
    record.setDeskHands(newcomer.getDeskHands());
    record.setDeskWin(newcomer.getDeskWin());
    record.setReceiveGiftId(newcomer.getReceiveGiftId());
    // Replaces the submit flag, the time left and all four card lists in one go, so no card of the
    // old record is left among the new ones.
    record.setDataInGame(newcomer.getHasSubmitted(), newcomer.getSubmitLeftTime(), newcomer.getPokerCurrent(),
                         newcomer.getPokerSubmitted(), newcomer.getPokerDealt(), newcomer.getPokerAbandoned());
}

} // namespace

PlayerModel* PlayerModel::getInstance()
{
    static PlayerModel instance;
    return &instance;
}

// A snapshot in the order of joining: it does not follow later changes, and after playerQuit the
// pointer to that player in it must not be used.
std::vector<Player*> PlayerModel::getPlayers() const
{
    std::vector<Player*> players;
    players.reserve(players_.size());
    for (const auto& player : players_) {
        players.push_back(player.get());
    }
    return players;
}

// Takes the player over and keeps one record per id. If the id is known, the old record is updated
// and returned, so pointers to it stay good, and the passed object is destroyed. Callers should go
// on with the returned pointer, which is null only for a null argument.
Player* PlayerModel::addPlayer(std::unique_ptr<Player> player)
{
    if (!player) {
        return nullptr;
    }
    if (Player* known = getPlayer(player->getPlayerID())) {
        takeTableState(*known, *player);
        return known;
    }
    players_.push_back(std::move(player));
    return players_.back().get();
}

// Destroys the record. Pointers to the other players stay good, because the list moves only its
// owning pointers and not the players themselves.
void PlayerModel::playerQuit(int uid)
{
    const auto found = std::find_if(players_.begin(), players_.end(),
                                    [uid](const auto& player) { return player->getPlayerID() == uid; });
    if (found != players_.end()) {
        players_.erase(found);
    }
}

// The cards also go onto the player's board through setPokerSubmitted. A submit for someone not at
// the desk is dropped.
void PlayerModel::playerSubmitCards(int uid, std::vector<Poker> cards)
{
    if (Player* player = getPlayer(uid)) {
        player->setHasSubmitted(true);
        player->setPokerSubmitted(std::move(cards));
    }
}

void PlayerModel::addPokerAbandoned(int uid, const Poker& card)
{
    if (Player* player = getPlayer(uid)) {
        player->addPokerAbandoned(card);
    }
}

Player* PlayerModel::getPlayer(int uid) const
{
    for (const auto& player : players_) {
        if (player->getPlayerID() == uid) {
            return player.get();
        }
    }
    return nullptr;
}

// Null when there is no user data as well as when this user has no record at the desk, so callers
// have to check.
Player* PlayerModel::getUser() const
{
    const User* user = UserModel::getInstance()->getUser();
    return user != nullptr ? getPlayer(user->getUserID()) : nullptr;
}

// Compares ids and not addresses, so a copy of the user's record counts too.
bool PlayerModel::isUser(const Player* player) const
{
    const User* user = UserModel::getInstance()->getUser();
    return player != nullptr && user != nullptr && player->getPlayerID() == user->getUserID();
}

bool PlayerModel::deskHasPlayer(int uid) const
{
    return getPlayer(uid) != nullptr;
}

Player* PlayerModel::getPlayerByClientSeat(int clientSeat) const
{
    // Watchers carry client seat -1: only a real seat may find a player.
    if (!isSeat(clientSeat)) {
        return nullptr;
    }
    for (const auto& player : players_) {
        if (player->getClientSeat() == clientSeat) {
            return player.get();
        }
    }
    return nullptr;
}

// Relies on client seats, so refreshClientSeats must have run after the last seat change. Client
// seats 2, 0 and -1 count as two players.
int PlayerModel::getPlayerNumInDesk() const
{
    return static_cast<int>(std::count_if(players_.begin(), players_.end(),
                                          [](const auto& player) { return isSeat(player->getClientSeat()); }));
}

// Goes over the whole list, so a watcher whose fantasy flag is still set counts too.
bool PlayerModel::hasInFantasy() const
{
    return std::any_of(players_.begin(), players_.end(),
                       [](const auto& player) { return player->getInFantasy(); });
}

// The fantasy flag alone is not enough: in a game type other than pineapple the answer is false.
bool PlayerModel::isWinFantasy(int uid) const
{
    const Player* player = getPlayer(uid);
    return player != nullptr && PlayerModelLinks::get()->getGameType() == GAME_TYPE_PINEAPPLE &&
           player->getInFantasy();
}

void PlayerModel::resetHasPlayLastHand()
{
    for (const auto& player : players_) {
        player->setHasPlayLastHand(false);
    }
}

// First works out the turn from this user's own seat, then applies it to the whole list. If the
// user is standing or has no seat, the last turn stays in use, so the others do not jump around
// the screen when the user gets up.
void PlayerModel::refreshClientSeats()
{
    Player* user = getUser();
    // A seat outside 0..2 is no seat: it must not move everyone else.
    if (user != nullptr && user->getState() != PLAYER_STATE_STANDING && isSeat(user->getSeat())) {
        user->setClientSeat(kClientSeatUser);
        // A user in seat 0 gives 2, in seat 1 gives 1 and in seat 2 gives 0.
        seatOffset_ = kClientSeatUser - user->getSeat();
    }
    // Covers the user as well and arrives at 2 again; players without a seat get -1.
    for (const auto& player : players_) {
        player->setClientSeat(getClientSeat(player->getSeat()));
    }
}

int PlayerModel::getClientSeat(int seat) const
{
    if (!isSeat(seat)) {
        return -1;
    }
    // Wraps around the three seats. With this user in seat 1 the offset is 1, so seat 0 goes to (0
    // + 1 + 3) % 3 = 1, seat 1 to 2 and seat 2 to 0.
    return (seat + seatOffset_ + 3) % 3;
}

// Fills this user's own record from the account data already held, which is why loadAllPlayerInfo
// can leave the user out. Does nothing until both the record and the account exist.
void PlayerModel::initUserData()
{
    Player* player = getUser();
    const User* user = UserModel::getInstance()->getUser();
    if (player == nullptr || user == nullptr) {
        return;
    }
    player->setPlayerInfoDetail(user->getIdCode(), user->getUserName(), user->getFacebookID(), user->getIcon(),
                                user->getGender(), user->getLevel(), user->getExp(), user->getExpToNext(),
                                user->getWin(), user->getHand(), user->getFantasy(), user->getBiggestWin(),
                                user->getBestHand());
}

void PlayerModel::clearPlayers()
{
    players_.clear();
}

// Drops the turn as well, so at the next desk client seats equal table seats until
// refreshClientSeats finds this user in a seat.
void PlayerModel::clearData()
{
    clearPlayers();
    seatOffset_ = 0;
}

void PlayerModel::sendPlayerCommand(const char* method, const std::vector<int>& uids)
{
    // Made an array explicitly, because a default JSON value with nothing added would be sent as
    // null and not as an empty list.
    ordered_json ids = ordered_json::array();
    for (int uid : uids) {
        ids.push_back(uid);
    }
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER, method,
                                                 ordered_json{{"userids", std::move(ids)}});
}

void PlayerModel::loadPlayerInfos(const std::vector<int>& uids)
{
    // With nobody to ask about, as when this user is alone at the desk, no request is sent.
    if (!uids.empty()) {
        sendPlayerCommand(ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS, uids);
    }
}

void PlayerModel::loadAllPlayerInfo()
{
    // Null if this user has no record at the desk; then no one is skipped and all players are
    // asked for.
    const Player* user = getUser();
    std::vector<int> uids;
    for (const auto& player : players_) {
        if (player.get() != user) {
            uids.push_back(player->getPlayerID());
        }
    }
    loadPlayerInfos(uids);
}

void PlayerModel::loadPlayerInfo(int uid)
{
    loadPlayerInfos({uid});
}

// Asks about the players marked as having played the last hand, this user included. Unlike
// loadPlayerInfos it sends the request even when the list is empty.
void PlayerModel::loadSimplePlayerInfos()
{
    std::vector<int> uids;
    for (const auto& player : players_) {
        if (player->getHasPlayLastHand()) {
            uids.push_back(player->getPlayerID());
        }
    }
    sendPlayerCommand(ServerInterfaces::Functions::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS, uids);
}

// The default icon is set at once, without waiting for the reply. The report goes out even if the
// player has already left the desk.
void PlayerModel::reportPlayerIcon(int uid)
{
    if (Player* player = getPlayer(uid)) {
        player->setIcon(Constants::DEFAULT_ICON);
    }
    sendPlayerCommand(ServerInterfaces::Functions::FUNCTION_REPORT, {uid});
}

void PlayerModel::processResult(std::string method, const ordered_json& result, const Command*)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS) {
        responseLoadPlayerInfo(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS) {
        responseLoadSimplePlayerInfo(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_REPORT) {
        responseReportPlayerIcon(result);
    }
}

void PlayerModel::requestFailed(const Command*)
{
    engine::Log::print("PlayerModel Fail");
}

// Uses the user model's reader, so best hands of the user and of other players are understood the
// same way.
std::vector<Poker> PlayerModel::readBestHand(const ordered_json& info)
{
    return UserModel::readBestHand(JSONHelper::optJSONArray(info, "besthand"));
}

void PlayerModel::responseLoadPlayerInfo(const ordered_json& result)
{
    if (!result.is_array()) {
        engine::Log::print("PlayerModel: loadPlayerInfos reply is not a list");
        return;
    }
    for (const ordered_json& info : result) {
        const int uid = JSONHelper::optInt(info, "userid", -1);
        Player* player = getPlayer(uid);
        // The player may have left between request and reply; the rest of the list still counts.
        if (player == nullptr) {
            continue;
        }
        // The reply gives the icon as a number while the player keeps it as text, so 7 is stored
        // as "7".
        std::string icon = StringConverter::toString(JSONHelper::optInt(info, "icon", -1));
        // Without this check a later load would bring back the icon that reportPlayerIcon has
        // replaced.
        if (BlacklistModel::getInstance()->isPlayerReported(uid)) {
            icon = Constants::DEFAULT_ICON;
        }
        player->setPlayerInfoDetail(JSONHelper::optString(info, "idcode"), JSONHelper::optString(info, "name"),
                                    JSONHelper::optString(info, "facebookid"), std::move(icon),
                                    JSONHelper::optInt(info, "gender", -1), JSONHelper::optInt(info, "level", -1),
                                    JSONHelper::optInt(info, "exp", -1), JSONHelper::optInt(info, "exp2next", -1),
                                    JSONHelper::optInt(info, "win", -1), JSONHelper::optInt(info, "hand", -1),
                                    JSONHelper::optInt(info, "fantasy", -1),
                                    JSONHelper::optInt64(info, "biggestwin", -1), readBestHand(info));
        SeatEvents::get()->refreshPlayerInfo(uid);
    }
    // Sent once after the loop, when the whole reply is stored, so a dialog showing several
    // players does not mix old and new data.
    TableDialogEvents::get()->refreshPlayerDialogInfo();
    TableDialogEvents::get()->playerChange();
}

// Updates level and statistics only, leaving name and icon alone. The entry for this user is
// copied into the account data too, so that the desk record and the account agree after a hand.
void PlayerModel::responseLoadSimplePlayerInfo(const ordered_json& result)
{
    if (!result.is_array()) {
        engine::Log::print("PlayerModel: loadSimplePlayerInfos reply is not a list");
        return;
    }
    for (const ordered_json& info : result) {
        const int uid = JSONHelper::optInt(info, "userid", -1);
        Player* player = getPlayer(uid);
        if (player == nullptr) {
            continue;
        }
        const int level = JSONHelper::optInt(info, "level", -1);
        const int exp = JSONHelper::optInt(info, "exp", -1);
        const int expToNext = JSONHelper::optInt(info, "exp2next", -1);
        const int win = JSONHelper::optInt(info, "win", -1);
        const int hand = JSONHelper::optInt(info, "hand", -1);
        const int fantasy = JSONHelper::optInt(info, "fantasy", -1);
        const int64_t biggestWin = JSONHelper::optInt64(info, "biggestwin", -1);
        // Kept in a local and passed on by copy, because both the player and the user data need
        // it.
        const std::vector<Poker> bestHand = readBestHand(info);
        player->setPlayerInfoSimple(level, exp, expToNext, win, hand, fantasy, biggestWin, bestHand);
        User* user = UserModel::getInstance()->getUser();
        if (user == nullptr || uid != user->getUserID()) {
            continue;
        }
        // The coins come from the desk record, since this code reads no balance from the reply;
        // the other values are those just read.
        user->setUserInfoDetail(player->getCoinNum(), win, hand, fantasy, biggestWin, bestHand);
        user->setUserLevelInfo(level, exp, expToNext);
        TableDialogEvents::get()->changeUserCoinNum();
    }
    TableDialogEvents::get()->refreshPlayerDialogInfo();
}

void PlayerModel::responseReportPlayerIcon(const ordered_json&)
{
}
