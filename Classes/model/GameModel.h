#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"

// The lobby-level session model, as far as the web-service road needs it.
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
    // Hands the kept server to the game-server connection (with the table road, in the app area).
    void connectToServer(bool backToDesk);

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    GameModel() = default;

    void responseLoadBeforeIn(const nlohmann::ordered_json& result);
    void responseLoadAfterDesk(const nlohmann::ordered_json& result);

    bool finishPineappleTutorial_ = false;
    bool finishFantasyTutorial_ = false;
    int64_t lastGamePauseTime_ = 0;
    std::string serverHost_;
    int serverPort_ = 0;
    bool isBackToDesk_ = false;
};
