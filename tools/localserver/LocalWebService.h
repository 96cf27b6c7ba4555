#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalGameServer.h"
#include "LocalHttpFront.h"

namespace localserver {

class ChangeFlags;
class CommandTable;
class LocalStore;
class OfferService;
class PlayerService;
class RewardService;
class SocialService;

// The local web service on 127.0.0.1: guest and Facebook-stand-in login, the lobby load with the
// table kinds, gifts and chat presets of a small configuration, the choice of a game server (a table
// on the local game server) and private rooms there; the players', social, reward and offer command
// families answer the rest from the store, through one table of commands. Every batch reply carries
// the player's change flags. A command nobody serves gets an error code of its own; a body that is
// not JSON, or nested deeper than kMaxNesting, gets status 400. Device ids, Facebook ids and names
// longer than kMaxIdLength are refused.
class LocalWebService {
public:
    using Json = nlohmann::ordered_json;

    static constexpr int kUnknownCommand = 9001;
    static constexpr int kSessionInvalid = 3;
    static constexpr int kBindFacebookConfirm = 10003;
    static constexpr int kMoneyNotEnough = 40001;
    static constexpr int kLoginRefused = 9002;
    static constexpr int kNoSuchTable = 9003;
    static constexpr int kMaxNesting = 32;
    static constexpr size_t kMaxIdLength = 128;

    // Listens on the port (0: a free one); port() is 0 when it could not. Purchases verify against the
    // billing key (the desktop billing side signs with the same one); without a key every one is refused.
    LocalWebService(LocalStore& store, LocalGameServer& games, int port, const std::string& billingKey = "");
    ~LocalWebService();
    LocalWebService(const LocalWebService&) = delete;
    LocalWebService& operator=(const LocalWebService&) = delete;

    int port() const { return port_; }
    std::string url() const;

    static const std::vector<DeskKind>& deskKinds();

    // One request body as it arrives (URL-encoded JSON); the reply body, or empty for a broken one.
    std::string answer(const std::string& body);

private:
    Json login(const Json& args);
    Json guestLogin(const std::string& deviceId);
    Json facebookLogin(const Json& args);
    Json batch(const Json& args);
    Json command(int uid, const std::string& name, const Json& args);
    void addOwnCommands();
    Json loadBeforeIn(int uid);
    Json loadAfterDesk(int uid);
    Json choseGameServer(int uid, const Json& args);
    Json createDesk(int uid, const Json& args);
    Json session(int uid, bool isNew);
    // Empty for a player without one.
    std::string sessionOf(int uid);

    LocalStore& store_;
    LocalGameServer& games_;
    std::unique_ptr<ChangeFlags> flags_;
    std::unique_ptr<PlayerService> players_;
    std::unique_ptr<SocialService> social_;
    std::unique_ptr<RewardService> rewards_;
    std::unique_ptr<OfferService> offers_;
    std::unique_ptr<CommandTable> commands_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<int, std::string> sessions_; // uid -> session id
    // Last, so that no request is being answered while the rest goes.
    LocalHttpFront front_;
};

} // namespace localserver
