// Any received bytes as game-server frames, decoded and applied one after another to a table: the
// user at seat 0 and another player at seat 1 of desk 8, fresh for every input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "SocketClient/mina/core/IOBuffer.h"
#include "engine/Log.h"
#include "model/ChatRecordModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "socket/BaseResponse.h"
#include "socket/ResponseDecoder.h"

namespace {

constexpr int kUser = 1000;
constexpr int kOther = 2000;

struct Setup {
    // The one static instance in the fuzz entry point runs this once per process, so the silenced
    // log and the user's identity carry over from input to input while the table does not.
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        UserModel::getInstance()->initUser(kUser, "fuzz");
    }
};

void seatTheTable()
{
    GameDeskModel* desk = GameDeskModel::getInstance();
    // The models are singletons that outlive an input, so what the previous frames left must go
    // before the desk is set up again; otherwise a result would depend on earlier inputs.
    desk->clearAllDeskData();
    desk->setDeskID(8);
    desk->setDeskState(DESK_STATE_IDLE);
    PlayerModel* players = PlayerModel::getInstance();
    players->clearPlayers();
    players->addPlayer(std::make_unique<Player>(kUser, 0, 500, PLAYER_STATE_SEATED));
    players->addPlayer(std::make_unique<Player>(kOther, 1, 500, PLAYER_STATE_SEATED));
    players->initUserData();
    players->refreshClientSeats();
    ChatRecordModel::getInstance()->clearData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    seatTheTable();
    // The extra byte keeps the requested size at 1 rather than 0 for an empty input.
    mina::IOBuffer buffer(static_cast<int>(size) + 1);
    buffer.putRaw(reinterpret_cast<const char*>(data), static_cast<int>(size));
    ResponseDecoder decoder;
    // Fewer than 8 unread bytes end the run, so a tail of 7 is ignored. The loop relies on
    // doDecode moving the read offset forward.
    while (buffer.getSize() - buffer.getReadOffset() >= 8) {
        std::unique_ptr<mina::IResponse> message(decoder.doDecode(nullptr, &buffer));
        // A null message also fails this cast, so it is skipped and decoding goes on.
        if (auto* response = dynamic_cast<BaseResponse*>(message.get())) {
            (void)response->toString();
            response->dealInGLThread();
        }
    }
    return 0;
}
