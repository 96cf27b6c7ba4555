#pragma once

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

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    GameModel() = default;

    void responseLoadBeforeIn(const nlohmann::ordered_json& result);
    void responseLoadAfterDesk(const nlohmann::ordered_json& result);

    bool finishPineappleTutorial_ = false;
    bool finishFantasyTutorial_ = false;
};
