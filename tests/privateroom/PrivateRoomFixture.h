#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/DealerPeer.h"
#include "peer/WebServicePeer.h"
#include "table/TableFixture.h"

class CreateRoomNode;
class HallLayer;
class HallManager;
class GameModel;
class InviteToRoomDialog;
class PrivateRoomDialog;
class RoomItem;

namespace engine {
class EditBox;
class Node;
} // namespace engine

namespace roomtest {

using Json = nlohmann::ordered_json;

constexpr int kPineappleConfig = 31; // desk type 3
constexpr int kFantasyConfig = 41;   // desk type 4
constexpr int kCreateRequest = 18009;
constexpr int kJoinRequest = 18013;

peer::WebServicePeer& web();

Json friendRow(int uid, const std::string& name, bool online = true);
Json room(int uid, const std::string& name, int deskConfigId, int deskId, int players, bool locked, int stake,
          int port);
Json invitation(int fromUid, const std::string& name, int deskConfigId, int deskId, int stake,
                const std::string& cipher, int port);

// The lobby on the running scene of the phone's window, its frame update scheduled, with the
// loopback web service for the web calls; a test brings its own loopback dealer for the game server.
class PrivateRoomTest : public tabletest::TableFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new lobby on the stage, placed as the screen flow places it, its entrance finished.
    void showLobby();
    // The pump's web-service and game-server steps, then the engine's frame; a notice the lobby
    // takes in that frame is recorded first.
    void frame();
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(15));
    void frames(int count);
    // Until no dialog of the lobby is sliding.
    void settle();

    void loadFriends(const Json& rows);
    // Shows the room page over these rooms and waits for its rows.
    void openRoomPage(const Json& rooms);
    static peer::DealerPeer::Options dealerOptions();
    static Json serverReply(int port);
    // The arguments of every command of that method the web service received, in order.
    static std::vector<Json> sent(const std::string& method);
    // The body of a table request: user id and session, then the given bytes.
    static std::vector<uint8_t> withPrefix(const std::vector<uint8_t>& rest);
    static void type(engine::EditBox* box, const std::string& text);
    static void tap(engine::Node* node);
    bool logged(const std::string& text) const;
    bool noticed(int type) const;
    static void keepLook(const std::string& name);

    PrivateRoomDialog* page() const;
    InviteToRoomDialog* inviteDialog() const;
    CreateRoomNode* panel() const;
    std::vector<RoomItem*> rows() const;

    GameModel* game = nullptr;
    HallManager* hall = nullptr;
    HallLayer* lobby = nullptr;
    std::vector<int> notices;
    mutable std::mutex logMutex;
    std::vector<std::string> logLines;
};

} // namespace roomtest
