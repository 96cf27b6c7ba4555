// Profile replies of the web service through the player model: whatever the reply holds, the
// records stay sane (a best hand is empty or made of real cards) and nothing is added or lost.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/ServerInterfaces.h"

namespace {

constexpr int kUser = 1000;

void seatPlayers()
{
    PlayerModel* model = PlayerModel::getInstance();
    model->clearData();
    for (int seat = 0; seat < 3; ++seat) {
        model->addPlayer(std::make_unique<Player>(seat == 0 ? kUser : 2000 + seat, seat, 500, PLAYER_STATE_SEATED));
    }
}

void checkRecords()
{
    PlayerModel* model = PlayerModel::getInstance();
    if (model->getPlayers().size() != 3) {
        std::abort();
    }
    for (const Player* player : model->getPlayers()) {
        for (const Poker& card : player->getBestHand()) {
            if (card.getType() < 0 || card.getType() > 3 || card.getNum() < 2 || card.getNum() > 14 ||
                card.getPos() != -1) {
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool loggedIn = [] {
        engine::Log::setSink([](const std::string&) {});
        UserModel::getInstance()->initUser(kUser, "fuzz");
        return true;
    }();
    (void)loggedIn;
    const nlohmann::ordered_json reply =
        nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    seatPlayers();
    PlayerModel* model = PlayerModel::getInstance();
    model->processResult(ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS, reply, nullptr);
    model->processResult(ServerInterfaces::Functions::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS, reply, nullptr);
    checkRecords();
    return 0;
}
