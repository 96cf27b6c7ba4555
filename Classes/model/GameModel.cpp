/*
 * Sends the lobby's web requests, reads the replies and spreads the results over the other models
 * and the event slots. processResult picks the reader by function name, and requestFailed reports
 * failures for four of the functions. Seating takes two stages: choseGameServer, createDesk or
 * joinPrivateDesk stores a mode and its arguments, and once a server is known connectToServer
 * hands it to DeskRequests. addJoinDeskRequest then sends the request for the stored mode. The
 * stages share members, so clearData must not run between them.
 */
#include "model/GameModel.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"
#include "model/AutoShowEvents.h"
#include "model/ConfigModel.h"
#include "model/DeskRequests.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/LobbyEvents.h"
#include "model/LoginModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/PrivateRoomEvents.h"
#include "model/StakeSelectEvents.h"
#include "model/StoreEvents.h"
#include "model/StoreModel.h"
#include "model/TableEvents.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/DownLoadManager.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"

using nlohmann::ordered_json;

namespace {

// The web service's "errorcode" for chips that do not reach the table.
constexpr int kWebMoneyNotEnough = 40001;
// The daily-offer poster and the offer wall take turns by this stored index.
constexpr int kOrderPosterNext = 1;
// Stored once the poster has had its turn: the next login finds 0, adds the offer wall and stores
// 1 again.
constexpr int kOrderOfferWallNext = 0;
// The reply lists its rewards under the keys "1" to "5".
constexpr int kLoginRewardDays = 5;
// A shorter url counts as no poster at all.
constexpr size_t kMinPosterUrl = 2;

// The member itself, not a copy: replies carry the whole configuration.
const ordered_json& member(const ordered_json& node, const char* key)
{
    // Static because a reference is returned; a local would be gone by then. It is a JSON null, so
    // is_object and is_array are false on it and readers treat the section as absent.
    static const ordered_json none;
    if (!node.is_object()) {
        return none;
    }
    const auto found = node.find(key);
    return found == node.end() ? none : *found;
}

} // namespace

GameModel* GameModel::getInstance()
{
    static GameModel instance;
    return &instance;
}

GameModel::GameModel() : random_(CurrentTimeMillis::get()) {}

// Builds the same request as loadBeforeIn but does not queue it. Nothing here keeps the pointer,
// so the command is the caller's to pass on.
Command* GameModel::getLoadBeforeInCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_USER, ServerInterfaces::Functions::FUNCTION_LOAD_BEFOREIN,
                       ordered_json{{"dataversion", LocalDataManager::getInstance()->readConfigVersion()}});
}

void GameModel::loadBeforeIn()
{
    RequestController::getInstance()->addCommand(
        this, ServerInterfaces::Classes::PHP_USER, ServerInterfaces::Functions::FUNCTION_LOAD_BEFOREIN,
        ordered_json{{"dataversion", LocalDataManager::getInstance()->readConfigVersion()}});
}

void GameModel::receiveLoginReward()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_REVEIVE_LOGIN_REWARD,
                                                 ordered_json::object());
}

void GameModel::bankruptcyProtect()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_BANKRUPTCY_PROTECT,
                                                 ordered_json::object());
}

void GameModel::loadAfterDesk()
{
    // Two values exist: 1 for "zh" and 0 for any other language code.
    const int locale = engine::Application::getCurrentLanguageCode() == "zh" ? 1 : 0;
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_AFTER_DESK,
                                                 ordered_json{{"locale", locale}});
}

void GameModel::loadInvite()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_SOCIAL,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_INVITE,
                                                 ordered_json::object());
}

void GameModel::finishTutorial(int lessonType)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_FINISH_GUIDE,
                                                 ordered_json{{"type", lessonType}});
}

// The mode is stored now and used after the reply, when addJoinDeskRequest turns
// GAME_MODE_QUICK_PLAY into a plain join.
void GameModel::choseGameServer(int deskConfigId, int deskType)
{
    curGameModel_ = GAME_MODE_QUICK_PLAY;
    curDeskType_ = deskType;
    // Both numbers travel as strings here, whereas createDesk sends its values as numbers.
    RequestController::getInstance()->addCommand(
        this, ServerInterfaces::Classes::PHP_GAME, ServerInterfaces::Functions::FUNCTION_CHOSE_GAME_SERVER,
        ordered_json{{"did", std::to_string(deskConfigId)}, {"type", std::to_string(deskType)}});
}

// Asks the web service for a server for a new private table. The checks come first, so an unknown
// configuration reports a failure and leaves the stored mode and arguments as they were.
void GameModel::createDesk(int deskConfigId, int stake, const std::string& cipher, const std::vector<int>& inviteIds)
{
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskConfigId);
    if (desk == nullptr) {
        engine::Log::print("GameModel: no desk configuration %d to create a private table; nothing sent", deskConfigId);
        PrivateRoomEvents::get()->createDeskFailed(PrivateRoomEvents::CREATE_FAILED_OTHER);
        return;
    }
    curGameModel_ = GAME_MODE_CREATE_PRIVATE;
    curDeskType_ = desk->getType();
    // The stake goes out twice, in the web request below and later in the seating request; the
    // cipher and the invited ids wait here for the latter.
    createStake_ = stake;
    createCipher_ = cipher;
    inviteIds_ = inviteIds;
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_GAME,
                                                 ServerInterfaces::Functions::FUNCTION_CREATE_DESK,
                                                 ordered_json{{"did", deskConfigId}, {"smallblind", stake}});
}

// Needs no web request, because the caller already has the host and port, so the connection
// follows at once. An unknown configuration is reported before any member changes.
void GameModel::joinPrivateDesk(const std::string& host, int port, int deskConfigId, int deskId,
                                const std::string& cipher)
{
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskConfigId);
    if (desk == nullptr) {
        engine::Log::print("GameModel: no desk configuration %d to join a private table; not connecting", deskConfigId);
        PrivateRoomEvents::get()->joinPrivateDeskFailed(PrivateRoomEvents::JOIN_FAILED_OTHER);
        return;
    }
    curGameModel_ = GAME_MODE_JOIN_PRIVATE;
    curDeskType_ = desk->getType();
    // The port should lie in 1 to 65535, since connectToServer narrows it to an unsigned short.
    setServerData(host, port);
    joinDeskId_ = deskId;
    joinCipher_ = cipher;
    connectToServer(false);
}

void GameModel::loadFriendDesk()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_SOCIAL,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND_DESK,
                                                 ordered_json::object());
}

// The pointers still belong to friendDesks_. They die with the next friend-table reply, a failed
// load or clearData, so callers should fetch them again instead of keeping them.
std::vector<FriendDeskData*> GameModel::getFriendDeskData() const
{
    std::vector<FriendDeskData*> desks;
    desks.reserve(friendDesks_.size());
    for (const auto& desk : friendDesks_) {
        desks.push_back(desk.get());
    }
    return desks;
}

// Null when no invitation waits. The record stays owned by the queue, so finish with it before
// calling deleteFrontInvite.
PrivateInviteData* GameModel::getFrontInviteData() const
{
    return invites_.empty() ? nullptr : invites_.front().get();
}

void GameModel::deleteFrontInvite()
{
    if (!invites_.empty()) {
        invites_.pop_front();
    }
}

// A linear search that asks each queued invitation, through isSimple, whether it matches the new
// one.
bool GameModel::hasSimpleInviteData(const PrivateInviteData& invite) const
{
    return std::any_of(invites_.begin(), invites_.end(),
                       [&invite](const std::unique_ptr<PrivateInviteData>& queued) { return queued->isSimple(invite); });
}

// A missing port reads as -1 and fails, as do 0 and 65536; 1 and 65535 pass. The upper bound also
// means the cast in connectToServer loses nothing.
bool GameModel::isUsableServer(const std::string& host, int port)
{
    return !host.empty() && port >= 1 && port <= 65535;
}

// Tells whether the user's chips suit a desk of this type and stake. A stake below 1 is refused
// before the configuration is asked.
bool GameModel::enableSelectStake(int deskType, int stake) const
{
    if (stake < 1) {
        return false;
    }
    const ConfigModel* config = ConfigModel::getInstance();
    const int64_t minCoin = config->getMinCoin(deskType, stake);
    const int64_t maxCoin = config->getMaxCoin(deskType, stake);
    const User* user = UserModel::getInstance()->getUser();
    // -1 is taken as no such desk, so it must be caught before the comparison below, where a
    // minimum of -1 would let anyone in.
    if (minCoin == -1 || maxCoin == -1 || user == nullptr) {
        return false;
    }
    const int64_t coins = user->getCoin();
    // Both limits are inclusive. With 100 and 500, chips of 100 and 500 pass while 99 and 501
    // fail; with 100 and 0 there is no upper limit and 501 passes.
    return coins >= minCoin && (maxCoin == 0 || coins <= maxCoin);
}

// Same chip test as enableSelectStake, but for one configuration entry given by its id; an unknown
// id or a missing user gives false.
bool GameModel::enableSelect(int deskConfigId) const
{
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskConfigId);
    const User* user = UserModel::getInstance()->getUser();
    if (desk == nullptr || user == nullptr) {
        return false;
    }
    const int64_t coins = user->getCoin();
    return coins >= desk->getMinCoin() && (desk->getMaxCoin() == 0 || coins <= desk->getMaxCoin());
}

// One affordable stake is enough. With no stakes configured the answer is false.
bool GameModel::enableEnterDesk(int deskType) const
{
    const std::vector<int> stakes = ConfigModel::getInstance()->getStakes();
    return std::any_of(stakes.begin(), stakes.end(),
                       [this, deskType](int stake) { return enableSelectStake(deskType, stake); });
}

// Tests each configured stake as a private pineapple desk and keeps the configuration's order; the
// result is empty when none fits.
std::vector<int> GameModel::getEnableStakes() const
{
    std::vector<int> enabled;
    for (int stake : ConfigModel::getInstance()->getStakes()) {
        if (enableSelectStake(DESK_TYPE_PRIVATE_PINEAPPLE, stake)) {
            enabled.push_back(stake);
        }
    }
    return enabled;
}

// Forgets what replies and seating calls have stored. The login reward listener is not among it
// and stays registered.
void GameModel::clearData()
{
    // responseLoginReward appends five entries and then addresses the fifth by index, so it counts
    // on an empty list.
    loginRewards_.clear();
    loginDays_ = 0;
    loginReward_ = 0;
    hasReveiveLoginReward_ = false;
    curGameModel_ = 0;
    curDeskType_ = 0;
    isBackToDesk_ = false;
    serverHost_.clear();
    serverPort_ = 0;
    createStake_ = 0;
    createCipher_.clear();
    inviteIds_.clear();
    joinDeskId_ = 0;
    joinCipher_.clear();
    posters_.clear();
    levelUps_.clear();
    friendDesks_.clear();
    invites_.clear();
}

// Clears five other models' data along with its own. UserModel and GameDeskModel are not among
// them, so the user and the desk keep theirs.
void GameModel::clearAllGameData()
{
    clearData();
    ConfigModel::getInstance()->clearData();
    FriendModel::getInstance()->clearData();
    MessageModel::getInstance()->clearData();
    MissionModel::getInstance()->clearData();
    StoreModel::getInstance()->clearData();
}

void GameModel::deleteFrontPoster()
{
    if (!posters_.empty()) {
        posters_.pop_front();
    }
}

void GameModel::addPosterInfo(PosterData* poster)
{
    // Takes ownership at once, so the poster is freed on the early returns below as well.
    std::unique_ptr<PosterData> owned(poster);
    if (owned == nullptr || owned->getUrl().size() < kMinPosterUrl) {
        return;
    }
    // 64 bits: an interval of a few weeks in milliseconds does not fit an int.
    const int64_t sinceShown =
        CurrentTimeMillis::get() - LocalDataManager::getInstance()->readPosterShowTime(owned->getType());
    // Interval in seconds, elapsed time in milliseconds. With an interval of 60 a poster shown
    // 60000 ms ago is dropped, and one shown 60001 ms ago is queued.
    if (sinceShown <= static_cast<int64_t>(owned->getInterval()) * 1000) {
        return;
    }
    posters_.push_back(std::move(owned));
}

// The smaller number goes to the front of the queue.
bool GameModel::comparePoster(const std::unique_ptr<PosterData>& a, const std::unique_ptr<PosterData>& b)
{
    return a->getPriority() < b->getPriority();
}

void GameModel::sortPosters()
{
    if (posters_.size() >= 2) {
        // Stable, so posters of equal priority keep the order in which they were queued.
        std::stable_sort(posters_.begin(), posters_.end(), comparePoster);
    }
}

void GameModel::deleteFrontLevelUp()
{
    if (!levelUps_.empty()) {
        levelUps_.pop_front();
    }
}

// Compares the method with the known function names in turn. A name without a branch is dropped:
// the reply to finishTutorial, for one, changes nothing here.
void GameModel::processResult(std::string method, const ordered_json& result, const Command*)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_BEFOREIN) {
        responseLoadBeforeIn(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_AFTER_DESK) {
        responseLoadAfterDesk(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_REVEIVE_LOGIN_REWARD) {
        responseReveiveLoginReward(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_BANKRUPTCY_PROTECT) {
        responseBankruptcyProtect(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CHOSE_GAME_SERVER) {
        responseChoseGameServer(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CREATE_DESK) {
        responseCreateDesk(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND_DESK) {
        responseLoadFriendDesk(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_INVITE) {
        responseLoadInvite(result);
    }
}

// Turns a failed command into the event its caller listens for. Functions without a branch fail
// silently and leave the model as it was.
void GameModel::requestFailed(const Command* command)
{
    const std::string& method = command->getMethod();
    if (method == ServerInterfaces::Functions::FUNCTION_CHOSE_GAME_SERVER) {
        LobbyEvents::get()->joinDeskFailed(LobbyEvents::JOIN_FAILED_OTHER);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CREATE_DESK) {
        PrivateRoomEvents::get()->createDeskFailed(PrivateRoomEvents::CREATE_FAILED_OTHER);
    } else if (method == ServerInterfaces::Functions::FUNCTION_REVEIVE_LOGIN_REWARD) {
        // The same path as a refused reward, so the listener gets one answer, false, for both.
        loginRewardClaimed(false);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND_DESK) {
        // The old tables are gone before the event fires, so a listener must not use pointers it
        // took earlier.
        friendDesks_.clear();
        PrivateRoomEvents::get()->loadFriendDeskFailed();
    }
}

// Shared by both server replies. Returns true when a server was stored, and only then writes
// inDesk, so callers initialise it themselves. A reply without an errorcode reads as -1 and counts
// as a failure.
bool GameModel::readGameServer(const ordered_json& result, bool& inDesk)
{
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        return false;
    }
    const std::string host = JSONHelper::optString(result, "host");
    const int port = JSONHelper::optInt(result, "port", -1);
    if (!isUsableServer(host, port)) {
        engine::Log::print("GameModel: game-server reply without a usable host and port (port %d)", port);
        return false;
    }
    // Stored even if the user turns out to be at a desk already, so a later connectToServer has
    // this server at hand.
    setServerData(host, port);
    inDesk = JSONHelper::optInt(result, "inDesk", -1) == 1;
    return true;
}

void GameModel::responseChoseGameServer(const ordered_json& result)
{
    bool inDesk = false;
    if (!readGameServer(result, inDesk)) {
        // The code is read again because readGameServer returns false for two reasons. 40001
        // becomes the money message; a reply with code 0 but an unusable host or port becomes the
        // general one.
        const bool money = JSONHelper::optInt(result, "errorcode", -1) == kWebMoneyNotEnough;
        LobbyEvents::get()->joinDeskFailed(money ? LobbyEvents::JOIN_FAILED_MONEY
                                                         : LobbyEvents::JOIN_FAILED_OTHER);
    } else if (inDesk) {
        // No connection is made from here; the lobby is told, and the server stays stored.
        LobbyEvents::get()->joinDeskFailed(LobbyEvents::JOIN_FAILED_IN_DESK);
    } else {
        connectToServer(false);
    }
}

// Same three outcomes as responseChoseGameServer, reported to the private-room listener instead of
// the lobby.
void GameModel::responseCreateDesk(const ordered_json& result)
{
    bool inDesk = false;
    if (!readGameServer(result, inDesk)) {
        const bool money = JSONHelper::optInt(result, "errorcode", -1) == kWebMoneyNotEnough;
        PrivateRoomEvents::get()->createDeskFailed(money ? PrivateRoomEvents::CREATE_FAILED_MONEY
                                                                  : PrivateRoomEvents::CREATE_FAILED_OTHER);
    } else if (inDesk) {
        PrivateRoomEvents::get()->createDeskFailed(PrivateRoomEvents::CREATE_FAILED_IN_DESK);
    } else {
        connectToServer(false);
    }
}

void GameModel::responseLoadFriendDesk(const ordered_json& result)
{
    // Each reply replaces the whole list.
    friendDesks_.clear();
    // A reply that is not an array is handled as an empty list. The conditional yields a
    // temporary, a copy when the reply is an array, and binding it to this reference keeps it
    // alive through the loop.
    const ordered_json& desks = result.is_array() ? result : ordered_json::array();
    for (const ordered_json& desk : desks) {
        const int deskConfigId = JSONHelper::optInt(desk, "did", -1);
        const DeskConfig* config = ConfigModel::getInstance()->getDeskConfig(deskConfigId);
        const std::string host = JSONHelper::optString(desk, "host");
        const int port = JSONHelper::optInt(desk, "port", -1);
        // The desk type and seat count are taken from the configuration, so a table whose id is
        // unknown here cannot be described and is skipped.
        if (config == nullptr) {
            continue;
        }
        if (!isUsableServer(host, port)) {
            engine::Log::print("GameModel: friend's table skipped, no usable game server (port %d)", port);
            continue;
        }
        // Missing numbers become -1, a missing icon the string "-1", and a cipher is asked for
        // only when cipherneed is exactly 1.
        friendDesks_.push_back(std::make_unique<FriendDeskData>(
            JSONHelper::optInt(desk, "userid", -1), JSONHelper::optString(desk, "name"),
            std::to_string(JSONHelper::optInt(desk, "icon", -1)), JSONHelper::optInt(desk, "gender", -1),
            JSONHelper::optString(desk, "facebookid"), host, port, deskConfigId, config->getType(), config->getSeat(),
            JSONHelper::optInt(desk, "deskid", -1), JSONHelper::optInt(desk, "playercount", -1),
            JSONHelper::optInt(desk, "cipherneed", -1) == 1, JSONHelper::optInt(desk, "smallblind", -1)));
    }
    // Also sent when nothing was kept, so listeners must cope with an empty list.
    PrivateRoomEvents::get()->loadFriendDeskSuccess();
}

// Adds to the waiting invitations instead of replacing them, so those not yet handled survive a
// new reply.
void GameModel::responseLoadInvite(const ordered_json& result)
{
    if (!result.is_array()) {
        return;
    }
    for (const ordered_json& invite : result) {
        const std::string host = JSONHelper::optString(invite, "host");
        const int port = JSONHelper::optInt(invite, "port", -1);
        if (!isUsableServer(host, port)) {
            engine::Log::print("GameModel: invitation skipped, no usable game server (port %d)", port);
            continue;
        }
        auto record = std::make_unique<PrivateInviteData>(
            JSONHelper::optInt(invite, "fromuid", -1), JSONHelper::optString(invite, "name"),
            std::to_string(JSONHelper::optInt(invite, "icon", -1)), JSONHelper::optString(invite, "facebookid"), host,
            port, JSONHelper::optInt(invite, "did", -1), JSONHelper::optInt(invite, "deskid", -1),
            JSONHelper::optInt(invite, "smallblind", -1), JSONHelper::optString(invite, "cipher"));
        // Checked against the queue as it grows, so a repeat within one reply is dropped as well
        // as a repeat of an earlier one. The record moves into the queue only after the
        // comparison.
        if (!hasSimpleInviteData(*record)) {
            invites_.push_back(std::move(record));
        }
    }
}

// Splits the reply into sections for the models. A section that is absent arrives as a JSON null,
// so each reader has to cope with that.
void GameModel::responseLoadBeforeIn(const ordered_json& result)
{
    const ordered_json& userInfo = member(result, "userinfo");
    const ordered_json& config = member(result, "config");
    const ordered_json& dailyReward = member(result, "dailyreward");
    const ordered_json& events = member(result, "events");
    const int twoSeats = JSONHelper::optInt(result, "table2p", -1);
    StakeSelectEvents::get()->setEnableSelectSeat(twoSeats == 1);
    UserModel::getInstance()->responseLoadUserInfo(userInfo);
    ConfigModel::getInstance()->responseLoadConfigs(config);
    responseLoginReward(dailyReward);
    responseEventsPoster(events);
    // Comes last, when the events above have already put their discounts and offers into
    // StoreModel.
    StoreModel::getInstance()->startUpdate();
}

// Reads the daily rewards and how far the user has come. Day 1 lands at index 0 and day 5 at index
// 4; a day missing from the reply is stored as -1.
void GameModel::responseLoginReward(const ordered_json& dailyReward)
{
    const ordered_json& rewards = member(dailyReward, "rewards");
    for (int day = 1; day <= kLoginRewardDays; ++day) {
        loginRewards_.push_back(JSONHelper::optInt(rewards, std::to_string(day).c_str(), -1));
    }
    loginDays_ = JSONHelper::optInt(dailyReward, "logindays", -1);
    loginReward_ = JSONHelper::optInt(dailyReward, "reward", -1);
    // On the fifth day the actual reward replaces the listed one: with logindays 5, reward 5000
    // and 3000 listed for day 5, index 4 becomes 5000.
    if (loginDays_ == kLoginRewardDays) {
        loginRewards_[kLoginRewardDays - 1] = loginReward_;
    }
    // A reward of 0 means there is nothing left to collect. A missing one reads as -1 and does not
    // count as collected.
    hasReveiveLoginReward_ = loginReward_ == 0;
}

// Sets the user's chips to the total the reply carries, not adding to them, so applying one reply
// twice does no harm to the count. Returns false, with the chips unchanged, if the total or the
// user is missing; callers then skip the coin refresh.
bool GameModel::applyAllCoin(const ordered_json& result, const char* method)
{
    User* user = UserModel::getInstance()->getUser();
    if (!result.is_object() || !result.contains("allcoin") || user == nullptr) {
        engine::Log::print("GameModel: %s succeeded without \"allcoin\"; chips kept", method);
        return false;
    }
    // The present amount is the fallback, so a value that cannot be read leaves the chips as they
    // are.
    user->setCoin(JSONHelper::optInt64(result, "allcoin", user->getCoin()));
    return true;
}

void GameModel::responseReveiveLoginReward(const ordered_json& result)
{
    const int errorCode = JSONHelper::optInt(result, "errorcode", -1);
    if (errorCode != 0) {
        engine::Log::print("GameModel: login reward refused (errorcode %d)", errorCode);
        loginRewardClaimed(false);
        return;
    }
    // Set on errorcode 0 alone: the reward counts as received even when the reply has no total,
    // and the listener still hears true.
    hasReveiveLoginReward_ = true;
    if (applyAllCoin(result, ServerInterfaces::Functions::FUNCTION_REVEIVE_LOGIN_REWARD)) {
        LobbyEvents::get()->changeUserCoinNum();
    }
    loginRewardClaimed(true);
}

void GameModel::loginRewardClaimed(bool granted)
{
    // A copy: the listener may replace itself.
    const std::function<void(bool)> listener = loginRewardListener_;
    if (listener) {
        listener(granted);
    }
}

void GameModel::responseBankruptcyProtect(const ordered_json& result)
{
    // A refusal changes nothing and raises no event.
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        return;
    }
    if (applyAllCoin(result, ServerInterfaces::Functions::FUNCTION_BANKRUPTCY_PROTECT)) {
        LobbyEvents::get()->changeUserCoinNum();
    }
    User* user = UserModel::getInstance()->getUser();
    if (user != nullptr) {
        // The count falls with each granted reply, whether or not the reply also carried the chip
        // total.
        user->setBankruptcyLeftCount(user->getBankruptcyLeftCount() - 1);
    }
}

// Sorts the events of the login reply by type into posters, store offers and update hints. A type
// without a case is ignored.
void GameModel::responseEventsPoster(const ordered_json& events)
{
    if (!events.is_array()) {
        return;
    }
    // End times are compared with the server's time, so the device's clock does not decide which
    // events are over.
    const int now = RequestController::getInstance()->getServerTime();
    StoreModel* store = StoreModel::getInstance();
    for (const ordered_json& event : events) {
        const int type = JSONHelper::optInt(event, "type", -1);
        const int endTime = JSONHelper::optInt(event, "endtime", -1);
        const std::string poster = JSONHelper::optString(event, "poster");
        const int interval = JSONHelper::optInt(event, "interval", -1);
        const int priority = JSONHelper::optInt(event, "priority", -1);
        switch (type) {
        case POSTER_TYPE_CHIP_DISCOUNT:
            if (now < endTime) {
                // The discount is stored separately from the poster, so it holds even if
                // addPosterInfo drops the poster for its url or interval.
                store->setDiscountData(
                    DiscountData(JSONHelper::optInt(event, "starttime", -1), endTime,
                                 JSONHelper::optInt(event, "discount", -1)));
                addPosterInfo(new PosterData(type, interval, poster, priority));
            }
            break;
        case POSTER_TYPE_SUGGEST_UPDATE:
            if (RequestController::getInstance()->getVersion() < JSONHelper::optInt(event, "version", -1)) {
                // Without a picture there is nothing to queue, so the lobby makes the suggestion
                // directly.
                if (poster.size() < kMinPosterUrl) {
                    LobbyEvents::get()->suggestUpdate();
                } else {
                    // Interval 0 instead of the reply's value: one millisecond since the last
                    // showing is enough, so the update poster is not held back between logins.
                    addPosterInfo(new PosterData(type, 0, poster, priority));
                }
            }
            break;
        case POSTER_TYPE_NORMAL_POST:
            if (now < endTime) {
                addPosterInfo(new PosterData(type, interval, poster, priority));
            }
            break;
        case POSTER_TYPE_DAILY_OFFER:
            responseDailyOffer(event);
            break;
        case POSTER_TYPE_30_MIN_OFFER:
            store->setShow30MinOffer(true);
            store->set30MinOfferLeftTime(JSONHelper::optInt(event, "length", -1));
            // responseLoadAfterDesk starts the offer only while this is false, so each new offer
            // has to reset it.
            store->setClientShow30MinOffer(false);
            store->set30MinOfferPosterUrl(poster);
            // Fetched ahead of time, as the offer starts later, after a table.
            DownLoadManager::getInstance()->addPreDownloadTask(poster);
            break;
        case POSTER_TYPE_FREE_CHIP:
            if (now < endTime) {
                addPosterInfo(new PosterData(type, interval, poster, priority));
                store->setFreeChipsMoreReward(true);
            }
            break;
        default:
            break;
        }
    }
    // Done once after the loop, since the queue must hold this reply's posters before their
    // priorities can be compared.
    sortPosters();
}

// Stores the daily offer and decides whether its poster or the offer wall appears at this login.
// The stored index makes them alternate: 1 queues the poster and saves 0, and at the next login 0
// adds the wall and saves 1.
void GameModel::responseDailyOffer(const ordered_json& event)
{
    StoreModel* store = StoreModel::getInstance();
    LocalDataManager* settings = LocalDataManager::getInstance();
    const bool show = JSONHelper::optInt(event, "show", -1) == 1;
    store->setDailySpecialOfferRefreshTime(JSONHelper::optInt(event, "nexttime", -1));
    store->setHaveDailySpecialOffer(show);
    bool posterQueued = false;
    if (show) {
        const PosterData poster(POSTER_TYPE_DAILY_OFFER, JSONHelper::optInt(event, "interval", -1),
                                JSONHelper::optString(event, "poster"), JSONHelper::optInt(event, "priority", -1));
        // Reached only when there is an offer, so a login without one does not use up the poster's
        // turn.
        if (settings->readLastOrder() == kOrderPosterNext) {
            // Counts as this login's turn even when the queue drops it.
            addPosterInfo(new PosterData(poster));
            posterQueued = true;
            settings->saveCurOrder(kOrderOfferWallNext);
        }
        // Kept whichever turn it is: the store has the offer and its poster even at a login that
        // shows the wall.
        store->setDailySpecialOfferPosterData(poster);
        const std::string image = JSONHelper::optString(event, "image");
        store->setDailySpecialOfferData(DailySpecialOfferData(
            JSONHelper::optString(event, "productid"), JSONHelper::optInt(event, "price", -1),
            JSONHelper::optInt64(event, "coin", -1), JSONHelper::optInt(event, "oprice", -1), image));
        DownLoadManager::getInstance()->addPreDownloadTask(image);
    }
    // The wall also steps in when there is no offer today. At a first login it is left out and the
    // index stays as it is.
    if (!posterQueued && !LoginModel::getInstance()->getIsFirstLogin()) {
        AutoShowEvents::get()->addAutoShowTask(AUTO_SHOW_OFFER_WALL);
        settings->saveCurOrder(kOrderPosterNext);
    }
}

void GameModel::readLevelUpRewards(const ordered_json& rewards)
{
    // Emptied before the check, so a reply without the section leaves no rewards from an earlier
    // one.
    levelUps_.clear();
    if (!rewards.is_array()) {
        return;
    }
    for (const ordered_json& reward : rewards) {
        const int level = JSONHelper::optInt(reward, "level", -1);
        const int64_t chips = JSONHelper::optInt64(reward, "reward", -1);
        // A claim adds the chips locally: a record without them would take chips away.
        if (level < 1 || chips < 0) {
            engine::Log::print("GameModel: level reward skipped (level %d, reward %lld)", level,
                               static_cast<long long>(chips));
            continue;
        }
        levelUps_.push_back(std::make_unique<LevelUpData>(level, chips));
    }
}

// Takes in the reply after a table, then picks at most one thing to show: a level reward goes
// first, the rating request next and the 30-minute offer last.
void GameModel::responseLoadAfterDesk(const ordered_json& result)
{
    UserModel::getInstance()->responseAfterDeskUserInfo(member(result, "userinfo"));
    // Without the object the lists stay as they are rather than being emptied.
    const ordered_json& mission = member(result, "mission");
    if (mission.is_object()) {
        MissionModel::getInstance()->responseLoadMission(mission);
    } else {
        engine::Log::print("GameModel: after-table reply without a mission object, missions kept");
    }
    // Must run before the choices below, which depend on whether levelUps_ is empty.
    readLevelUpRewards(member(result, "levelreward"));
    MessageModel::getInstance()->responseLoadHandResult(member(result, "handresult"));
    LobbyEvents* hall = LobbyEvents::get();
    hall->refreshUserInfo();

    const StoreModel* store = StoreModel::getInstance();
    // The draw stands first in the condition, so the generator advances with each reply, even when
    // no offer is waiting.
    bool startOffer = random_.nextInt(3) == 1 && store->getShow30MinOffer() && !store->getClientShow30MinOffer();
    const User* user = UserModel::getInstance()->getUser();
    const int64_t chips = user != nullptr ? user->getCoin() : 0;
    // Asks for a rating after a win: with 5000 chips on entering, 5200 now qualifies and 5000 does
    // not. Without a user the chips count as 0.
    if (chips > TableEvents::get()->getEnterGameCoin() && levelUps_.empty()) {
        hall->showRateNotification();
        startOffer = false;
    }
    // Cannot hold together with the branch above, which needs an empty list.
    if (!levelUps_.empty()) {
        hall->checkLevelUpReward();
        startOffer = false;
    }
    if (startOffer) {
        StoreEvents::get()->start30MinOffer();
    }
}

// The road to the game server: the connection and the seating request.
void GameModel::connectToServer(bool backToDesk)
{
    setIsBackToDesk(backToDesk);
    // The loading display belongs to going back to a desk; a fresh seating does not start it here.
    if (backToDesk) {
        LobbyEvents::get()->showPlayNowLoading(true);
    }
    // Passes on the stored server, so setServerData must have run before. The cast is exact for
    // ports that isUsableServer accepts.
    DeskRequests::get()->setServer(serverHost_, static_cast<unsigned short>(serverPort_));
}

// The second stage of seating, sending the request that fits the mode stored in the first. Any
// other mode sends nothing.
void GameModel::addJoinDeskRequest()
{
    switch (curGameModel_) {
    case GAME_MODE_QUICK_PLAY:
        DeskRequests::get()->joinDesk();
        break;
    case GAME_MODE_CREATE_PRIVATE:
        // Uses the stake, cipher and invited ids that createDesk stored before its web request.
        DeskRequests::get()->createDesk(createStake_, createCipher_, inviteIds_);
        break;
    case GAME_MODE_JOIN_PRIVATE:
        // Uses the desk id and cipher that joinPrivateDesk stored just before connecting.
        DeskRequests::get()->joinSpDesk(joinDeskId_, joinCipher_);
        break;
    default:
        break;
    }
}
