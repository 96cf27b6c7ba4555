// Batch replies of the web service through the controller's dispatch to every model that takes one.
// The input is a reply whose per-command results are keyed by method name; each is handed to every
// command of that method, whichever model sent it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/ConfigModel.h"
#include "model/FlagModel.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/PlayerModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/GeneralRequestTask.h"
#include "net/RequestController.h"
#include "net/RequestResult.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"

namespace {

using nlohmann::ordered_json;
namespace F = ServerInterfaces::Functions;

constexpr int kUser = 1000;

// The replies each model reads. The game-server choice and the private-table creation are left
// out: their replies connect to the host and port they name.
const std::vector<std::pair<RequestControllerObserver*, const char*>>& calls()
{
    static const std::vector<std::pair<RequestControllerObserver*, const char*>> all = {
        {ConfigModel::getInstance(), F::FUNCTION_LOAD_GLOBAL_CONFIGS},
        {FriendModel::getInstance(), F::FUNCTION_LOAD_FRIEND},
        {FriendModel::getInstance(), F::FUNCTION_LOAD_FRIEND_REQUEST},
        {FriendModel::getInstance(), F::FUNCTION_LOAD_GIFT},
        {GameModel::getInstance(), F::FUNCTION_LOAD_BEFOREIN},
        {GameModel::getInstance(), F::FUNCTION_LOAD_AFTER_DESK},
        {GameModel::getInstance(), F::FUNCTION_FINISH_GUIDE},
        {GameModel::getInstance(), F::FUNCTION_LOAD_FRIEND_DESK},
        {GameModel::getInstance(), F::FUNCTION_LOAD_INVITE},
        {MessageModel::getInstance(), F::FUNCTION_LOAD_MESSAFE},
        {MessageModel::getInstance(), F::FUNCTION_LOAD_HAND_RESULT},
        {MissionModel::getInstance(), F::FUNCTION_LOAD_MISSION},
        {PlayerModel::getInstance(), F::FUNCTION_LOAD_PLAYER_INFOS},
        {PlayerModel::getInstance(), F::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS},
        {PlayerModel::getInstance(), F::FUNCTION_REPORT},
        {StoreModel::getInstance(), F::FUNCTION_LOAD_PACK_SHOW},
        {UserModel::getInstance(), F::FUNCTION_CHANGE_NAME},
        {UserModel::getInstance(), F::FUNCTION_CHANGE_ICON},
        {UserModel::getInstance(), F::FUNCTION_LOAD_USER_COIN},
        {UserModel::getInstance(), F::FUNCTION_UPDATE_CHANNEL},
        {FlagModel::getInstance(), F::FUNCTION_GET_FLAG},
    };
    return all;
}

struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        UserModel::getInstance()->initUser(kUser, "fuzz");
        ConfigModel::getInstance()->init();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Text past the depth bound goes in as it came: this harness must not walk it itself.
    ordered_json reply = JSONHelper::parseBounded(text, "fuzz input");
    auto task = std::make_unique<GeneralRequestTask>(RequestController::BATCH_COMMAND);
    ordered_json* results = nullptr;
    if (reply.is_object() && reply["result"].is_object() && reply["result"]["result"].is_object()) {
        results = &reply["result"]["result"];
    }
    ordered_json byId = ordered_json::object();
    for (const auto& [observer, method] : calls()) {
        auto command = std::make_unique<Command>(observer, ServerInterfaces::Classes::PHP_USER, method,
                                                 ordered_json::object());
        if (results != nullptr && results->contains(method)) {
            byId[command->getCommandID()] = (*results)[method];
        }
        task->addCommand(command.release());
    }
    if (results != nullptr) {
        *results = std::move(byId);
    }
    RequestResult result(0, task.release(), reply.is_discarded() ? text : reply.dump());
    RequestController::getInstance()->handleResponseInGLThread(&result);
    return 0;
}
