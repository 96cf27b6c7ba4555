#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"

constexpr int GAME_MODE_QUICK_PLAY = 1;
constexpr int GAME_MODE_CREATE_PRIVATE = 2;
constexpr int GAME_MODE_JOIN_PRIVATE = 3;

// The lobby-level session model, as far as the web-service road and the road to a table need it.
class GameModel : public BaseModel {
public:
    static GameModel* getInstance();

    Command* getLoadBeforeInCommand();
    void loadAfterDesk();
    void loadInvite();
    void finishTutorial(int lessonType);

    void setFinishPineappleTutorial(bool value) { finishPineappleTutorial_ = value; }
    bool getFinishPineappleTutorial() const { return finishPineappleTutorial_; }
    void setFinishFantasyTutorial(bool value) { finishFantasyTutorial_ = value; }
    bool getFinishFantasyTutorial() const { return finishFantasyTutorial_; }

    // Wall-clock milliseconds of the last pause; 0 before the first.
    void setLastGamePauseTime(int64_t timeMillis) { lastGamePauseTime_ = timeMillis; }
    int64_t getLastGamePauseTime() const { return lastGamePauseTime_; }
    // On a return to login: the session's data of this model and of the configuration. The user
    // record and the pause time stay.
    void clearAllGameData();

    // The game server of the chosen table, kept for a return to it.
    void setServerData(const std::string& host, int port) { serverHost_ = host; serverPort_ = port; }
    void setIsBackToDesk(bool backToDesk) { isBackToDesk_ = backToDesk; }
    bool getIsBackToDesk() const { return isBackToDesk_; }
    // Hands the kept server to the game-server connection.
    void connectToServer(bool backToDesk);

    // How the table being entered was chosen: 0 none, or one of the GAME_MODE_ values.
    int getCurGameModel() const { return curGameModel_; }
    void setCurGameModel(int mode) { curGameModel_ = mode; }
    int getCurDeskType() const { return curDeskType_; }
    void setCurDeskType(int deskType) { curDeskType_ = deskType; }

    // Quick play or a chosen public table: the web service names the game server.
    void choseGameServer(int deskConfigId, int deskType);
    // A new private table; the web service names the game server that will hold it.
    void createDesk(int deskConfigId, int stake, const std::string& cipher, const std::vector<int>& inviteIds);
    // A friend's private table on a known game server: connects at once.
    void joinPrivateDesk(const std::string& host, int port, int deskConfigId, int deskId, const std::string& cipher);
    // The seating request of the current game mode, once the game server answered the handshake.
    void addJoinDeskRequest();
    void loadFriendDesk();

    // Whether the user's chips fit the table kind at that stake.
    bool enableSelectStake(int deskType, int stake) const;

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    GameModel() = default;

    void responseLoadBeforeIn(const nlohmann::ordered_json& result);
    void responseLoadAfterDesk(const nlohmann::ordered_json& result);
    void responseChoseGameServer(const nlohmann::ordered_json& result);
    void responseCreateDesk(const nlohmann::ordered_json& result);
    // The host, port and still-at-a-desk flag of a game-server reply; false when the reply is an error.
    bool readGameServer(const nlohmann::ordered_json& result, bool& inDesk);
    // From the desk configuration; 0 when the id has none.
    static int deskTypeOf(int deskConfigId);

    bool finishPineappleTutorial_ = false;
    bool finishFantasyTutorial_ = false;
    int64_t lastGamePauseTime_ = 0;
    std::string serverHost_;
    int serverPort_ = 0;
    bool isBackToDesk_ = false;
    int curGameModel_ = 0;
    int curDeskType_ = 0;
    int createStake_ = 0;
    std::string createCipher_;
    std::vector<int> inviteIds_;
    int joinDeskId_ = 0;
    std::string joinCipher_;
};
