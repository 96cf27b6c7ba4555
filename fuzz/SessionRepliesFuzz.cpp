// The web-service replies that start or move a session: the login reply, and the game-server choice
// and private-table creation replies (which name a host and port to connect to). The first byte
// picks the reply; the rest is the reply body as it came off the wire. The game-server manager is
// paused, so a named server is never connected to.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/GeneralRequestTask.h"
#include "net/LoginRequestTask.h"
#include "net/RequestController.h"
#include "net/RequestResult.h"
#include "resources/ServerInterfaces.h"
#include "socket/RequestResponseManager.h"

namespace {

namespace F = ServerInterfaces::Functions;

struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        RequestController::getInstance()->stopWorker();
        RequestResponseManager::getInstance()->onPause();
        UserModel::getInstance()->initUser(1000, "fuzz");
        ConfigModel::getInstance()->init();
    }
};

// The body of a batch whose one command is answered by the given text.
std::string batchReply(const Command& command, const std::string& own)
{
    return "{\"errorcode\":0,\"result\":{\"errorcode\":0,\"noticeevent\":0,\"result\":{\"" +
           command.getCommandID() + "\":" + own + "}}}";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    if (size == 0) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    RequestController* controller = RequestController::getInstance();
    if (data[0] % 3 == 0) {
        RequestResult result(0, new LoginRequestTask(RequestController::LOGIN_COMMAND, nlohmann::ordered_json::object()),
                             body);
        controller->handleResponseInGLThread(&result);
        return 0;
    }
    const char* method = data[0] % 3 == 1 ? F::FUNCTION_CHOSE_GAME_SERVER : F::FUNCTION_CREATE_DESK;
    auto task = std::make_unique<GeneralRequestTask>(RequestController::BATCH_COMMAND);
    auto command = std::make_unique<Command>(GameModel::getInstance(), ServerInterfaces::Classes::PHP_GAME, method,
                                             nlohmann::ordered_json::object());
    const std::string reply = batchReply(*command, body);
    task->addCommand(command.release());
    RequestResult result(0, task.release(), reply);
    controller->handleResponseInGLThread(&result);
    return 0;
}
