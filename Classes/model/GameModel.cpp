#include "model/GameModel.h"

#include "engine/Application.h"
#include "model/ConfigModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"

using nlohmann::ordered_json;

namespace {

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

void GameModel::clearAllGameData()
{
    finishPineappleTutorial_ = false;
    finishFantasyTutorial_ = false;
    ConfigModel::getInstance()->clearData();
}

void GameModel::processResult(std::string method, const ordered_json& result, const Command*)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_BEFOREIN) {
        responseLoadBeforeIn(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_AFTER_DESK) {
        responseLoadAfterDesk(result);
    }
}

void GameModel::requestFailed(const Command*) {}

void GameModel::responseLoadBeforeIn(const ordered_json& result)
{
    UserModel::getInstance()->responseLoadUserInfo(member(result, "userinfo"));
    ConfigModel::getInstance()->responseLoadConfigs(member(result, "config"));
}

void GameModel::responseLoadAfterDesk(const ordered_json& result)
{
    UserModel::getInstance()->responseAfterDeskUserInfo(member(result, "userinfo"));
}
