#include "model/GameModel.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "manager/HallManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/ConfigModel.h"
#include "model/MissionModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"

using nlohmann::ordered_json;

namespace {

// The web service's "errorcode" for chips that do not reach the table.
constexpr int kWebMoneyNotEnough = 40001;

// The member itself, not a copy: replies carry the whole configuration.
const ordered_json& member(const ordered_json& node, const char* key)
{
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

Command* GameModel::getLoadBeforeInCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_USER, ServerInterfaces::Functions::FUNCTION_LOAD_BEFOREIN,
                       ordered_json{{"dataversion", LocalDataManager::getInstance()->readConfigVersion()}});
}

void GameModel::loadAfterDesk()
{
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

void GameModel::choseGameServer(int deskConfigId, int deskType)
{
    curGameModel_ = GAME_MODE_QUICK_PLAY;
    curDeskType_ = deskType;
    RequestController::getInstance()->addCommand(
        this, ServerInterfaces::Classes::PHP_GAME, ServerInterfaces::Functions::FUNCTION_CHOSE_GAME_SERVER,
        ordered_json{{"did", std::to_string(deskConfigId)}, {"type", std::to_string(deskType)}});
}

void GameModel::createDesk(int deskConfigId, int stake, const std::string& cipher, const std::vector<int>& inviteIds)
{
    curGameModel_ = GAME_MODE_CREATE_PRIVATE;
    curDeskType_ = deskTypeOf(deskConfigId);
    createStake_ = stake;
    createCipher_ = cipher;
    inviteIds_ = inviteIds;
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_GAME,
                                                 ServerInterfaces::Functions::FUNCTION_CREATE_DESK,
                                                 ordered_json{{"did", deskConfigId}, {"smallblind", stake}});
}

void GameModel::joinPrivateDesk(const std::string& host, int port, int deskConfigId, int deskId,
                                const std::string& cipher)
{
    curGameModel_ = GAME_MODE_JOIN_PRIVATE;
    curDeskType_ = deskTypeOf(deskConfigId);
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

int GameModel::deskTypeOf(int deskConfigId)
{
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskConfigId);
    return desk != nullptr ? desk->getType() : 0;
}

bool GameModel::enableSelectStake(int deskType, int stake) const
{
    if (stake < 1) {
        return false;
    }
    const ConfigModel* config = ConfigModel::getInstance();
    const int64_t minCoin = config->getMinCoin(deskType, stake);
    const int64_t maxCoin = config->getMaxCoin(deskType, stake);
    const User* user = UserModel::getInstance()->getUser();
    if (minCoin == -1 || maxCoin == -1 || user == nullptr) {
        return false;
    }
    const int64_t coins = user->getCoin();
    return coins >= minCoin && (maxCoin == 0 || coins <= maxCoin);
}

void GameModel::clearAllGameData()
{
    finishPineappleTutorial_ = false;
    finishFantasyTutorial_ = false;
    curGameModel_ = 0;
    curDeskType_ = 0;
    createStake_ = 0;
    createCipher_.clear();
    inviteIds_.clear();
    joinDeskId_ = 0;
    joinCipher_.clear();
    MissionModel::getInstance()->clearData();
    ConfigModel::getInstance()->clearData();
}

void GameModel::processResult(std::string method, const ordered_json& result, const Command*)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_BEFOREIN) {
        responseLoadBeforeIn(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_AFTER_DESK) {
        responseLoadAfterDesk(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CHOSE_GAME_SERVER) {
        responseChoseGameServer(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CREATE_DESK) {
        responseCreateDesk(result);
    }
}

void GameModel::requestFailed(const Command* command)
{
    const std::string& method = command->getMethod();
    if (method == ServerInterfaces::Functions::FUNCTION_CHOSE_GAME_SERVER) {
        HallManager::getInstance()->joinDeskFailed(HallManager::JOIN_FAILED_OTHER);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CREATE_DESK) {
        PrivateRoomManager::getInstance()->createDeskFailed(PrivateRoomManager::CREATE_FAILED_OTHER);
    }
}

bool GameModel::readGameServer(const ordered_json& result, bool& inDesk)
{
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        return false;
    }
    const std::string host = JSONHelper::optString(result, "host");
    const int port = JSONHelper::optInt(result, "port", -1);
    if (host.empty() || port < 1 || port > 65535) {
        engine::Log::print("GameModel: game-server reply without a usable host and port (port %d)", port);
        return false;
    }
    setServerData(host, port);
    inDesk = JSONHelper::optInt(result, "inDesk", -1) == 1;
    return true;
}

void GameModel::responseChoseGameServer(const ordered_json& result)
{
    bool inDesk = false;
    if (!readGameServer(result, inDesk)) {
        const bool money = JSONHelper::optInt(result, "errorcode", -1) == kWebMoneyNotEnough;
        HallManager::getInstance()->joinDeskFailed(money ? HallManager::JOIN_FAILED_MONEY
                                                         : HallManager::JOIN_FAILED_OTHER);
    } else if (inDesk) {
        HallManager::getInstance()->joinDeskFailed(HallManager::JOIN_FAILED_IN_DESK);
    } else {
        connectToServer(false);
    }
}

void GameModel::responseCreateDesk(const ordered_json& result)
{
    bool inDesk = false;
    if (!readGameServer(result, inDesk)) {
        const bool money = JSONHelper::optInt(result, "errorcode", -1) == kWebMoneyNotEnough;
        PrivateRoomManager::getInstance()->createDeskFailed(money ? PrivateRoomManager::CREATE_FAILED_MONEY
                                                                  : PrivateRoomManager::CREATE_FAILED_OTHER);
    } else if (inDesk) {
        PrivateRoomManager::getInstance()->createDeskFailed(PrivateRoomManager::CREATE_FAILED_IN_DESK);
    } else {
        connectToServer(false);
    }
}

void GameModel::responseLoadBeforeIn(const ordered_json& result)
{
    UserModel::getInstance()->responseLoadUserInfo(member(result, "userinfo"));
    ConfigModel::getInstance()->responseLoadConfigs(member(result, "config"));
}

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
}
