#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/Player.h"
#include "model/Poker.h"

// The occupants of the one desk the user is at, the server-to-screen seat mapping and the
// web-service calls that fill in their profiles. Main thread only.
class PlayerModel : public BaseModel {
public:
    static PlayerModel* getInstance();

    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    // The players stay owned by the model; a pointer is valid until that player is removed.
    std::vector<Player*> getPlayers() const;
    // Takes the player over. A player id already at the desk is one occupant: that record takes
    // the newcomer's table state and keeps its profile; the record at the desk is returned.
    Player* addPlayer(std::unique_ptr<Player> player);
    void playerQuit(int uid);
    void playerSubmitCards(int uid, std::vector<Poker> cards);
    void addPokerAbandoned(int uid, const Poker& card);

    Player* getPlayer(int uid) const;
    Player* getUser() const;
    bool isUser(const Player* player) const;
    bool deskHasPlayer(int uid) const;
    // Seated players only: null for a client seat outside 0..2.
    Player* getPlayerByClientSeat(int clientSeat) const;
    int getPlayerNumInDesk() const;
    bool hasInFantasy() const;
    bool isWinFantasy(int uid) const;
    void resetHasPlayLastHand();

    void refreshClientSeats();
    int getClientSeat(int seat) const;
    void initUserData();
    void clearPlayers();
    void clearData();

    void loadPlayerInfos(const std::vector<int>& uids);
    void loadAllPlayerInfo();
    void loadPlayerInfo(int uid);
    void loadSimplePlayerInfos();
    void reportPlayerIcon(int uid);

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

    void responseLoadPlayerInfo(const nlohmann::ordered_json& result);
    void responseLoadSimplePlayerInfo(const nlohmann::ordered_json& result);
    void responseReportPlayerIcon(const nlohmann::ordered_json& result);

private:
    PlayerModel() = default;
    ~PlayerModel() override = default;

    void sendPlayerCommand(const char* method, const std::vector<int>& uids);
    static std::vector<Poker> readBestHand(const nlohmann::ordered_json& info);

    std::vector<std::unique_ptr<Player>> players_;
    int seatOffset_ = 0;
};
