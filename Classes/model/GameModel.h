#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/FriendDeskData.h"
#include "model/LevelUpData.h"
#include "model/PosterData.h"
#include "model/PrivateInviteData.h"
#include "utils/Random.h"

constexpr int GAME_MODE_QUICK_PLAY = 1;
constexpr int GAME_MODE_CREATE_PRIVATE = 2;
constexpr int GAME_MODE_JOIN_PRIVATE = 3;

// The lobby-level session model: the login-time lobby data (daily reward, events, posters), the
// after-table refresh with its level-up rewards, the bankruptcy relief, and the road to a table.
class GameModel : public BaseModel {
public:
    static GameModel* getInstance();

    Command* getLoadBeforeInCommand();
    void loadBeforeIn();
    void receiveLoginReward();
    // Told once per claim whether it was granted: false on a refusal or a failed transfer, so the
    // claim can be tried again. Replaced or cleared by whoever shows the claim.
    void setLoginRewardListener(std::function<void(bool granted)> listener) { loginRewardListener_ = std::move(listener); }
    void loadAfterDesk();
    void bankruptcyProtect();
    void loadInvite();
    void finishTutorial(int lessonType);

    // The five daily rewards, day 1 to day 5.
    virtual std::vector<int> getLoginRewards() const { return loginRewards_; }
    virtual void setLoginRewards(const std::vector<int>& rewards) { loginRewards_ = rewards; }
    virtual int getLoginDays() const { return loginDays_; }
    virtual void setLoginDays(int days) { loginDays_ = days; }
    // Today's reward; 0 once taken.
    virtual int getLoginReward() const { return loginReward_; }
    virtual void setLoginReward(int reward) { loginReward_ = reward; }
    virtual bool getHasReveiveLoginReward() const { return hasReveiveLoginReward_; }
    virtual void setHasReveiveLoginReward(bool received) { hasReveiveLoginReward_ = received; }

    // Posters waiting for the lobby, front first; the model owns them.
    PosterData* getFrontPoster() const { return posters_.empty() ? nullptr : posters_.front().get(); }
    void deleteFrontPoster();
    // Takes ownership; a poster whose picture is missing or whose type was shown within its
    // interval is deleted at once.
    void addPosterInfo(PosterData* poster);
    size_t getPosterCount() const { return posters_.size(); }
    // Level-up rewards not yet claimed, front first.
    LevelUpData* getFrontLevelUp() const { return levelUps_.empty() ? nullptr : levelUps_.front().get(); }
    void deleteFrontLevelUp();
    size_t getLevelUpCount() const { return levelUps_.size(); }

    void setFinishPineappleTutorial(bool value) { finishPineappleTutorial_ = value; }
    bool getFinishPineappleTutorial() const { return finishPineappleTutorial_; }
    void setFinishFantasyTutorial(bool value) { finishFantasyTutorial_ = value; }
    bool getFinishFantasyTutorial() const { return finishFantasyTutorial_; }

    // Wall-clock milliseconds of the last pause; 0 before the first.
    void setLastGamePauseTime(int64_t timeMillis) { lastGamePauseTime_ = timeMillis; }
    int64_t getLastGamePauseTime() const { return lastGamePauseTime_; }
    // The session's data of this model; the tutorial flags, the pause time and the generator stay.
    void clearData();
    // On a return to login: clearData, then the configuration, friend, message, mission and store
    // models.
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
    // A new private table; the web service names the game server that will hold it. A desk
    // configuration id the configuration does not know sends nothing and ends the creation.
    void createDesk(int deskConfigId, int stake, const std::string& cipher, const std::vector<int>& inviteIds);
    // A friend's private table on a known game server: connects at once. An unknown desk
    // configuration id connects nowhere and ends the join.
    void joinPrivateDesk(const std::string& host, int port, int deskConfigId, int deskId, const std::string& cipher);
    // The seating request of the current game mode, once the game server answered the handshake.
    void addJoinDeskRequest();

    // Whether the user's chips fit the table kind at that stake (bounds of the standard
    // three-seat Pineapple table of that stake; private kinds have no upper bound).
    bool enableSelectStake(int deskType, int stake) const;
    // Whether the user's chips fit the buy-in of that desk configuration; false for an unknown id.
    bool enableSelect(int deskConfigId) const;
    // Whether some standard stake is open to the user at that desk type.
    bool enableEnterDesk(int deskType) const;
    // The standard stakes, ascending, that a private table may be created with.
    std::vector<int> getEnableStakes() const;

    // The friends' private tables of the last reply, in its order; the model keeps the records.
    void loadFriendDesk();
    std::vector<FriendDeskData*> getFriendDeskData() const;
    // Private-table invitations, oldest first; the model keeps the records until they are deleted.
    PrivateInviteData* getFrontInviteData() const;
    void deleteFrontInvite();
    bool hasSimpleInviteData(const PrivateInviteData& invite) const;

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    GameModel();

    void responseLoadBeforeIn(const nlohmann::ordered_json& result);
    void responseLoginReward(const nlohmann::ordered_json& dailyReward);
    void responseReveiveLoginReward(const nlohmann::ordered_json& result);
    void loginRewardClaimed(bool granted);
    void responseEventsPoster(const nlohmann::ordered_json& events);
    void responseDailyOffer(const nlohmann::ordered_json& event);
    void responseBankruptcyProtect(const nlohmann::ordered_json& result);
    // The reply's "allcoin" as the user's chips; false (chips kept) when the reply has none.
    bool applyAllCoin(const nlohmann::ordered_json& result, const char* method);
    void readLevelUpRewards(const nlohmann::ordered_json& rewards);
    void sortPosters();
    static bool comparePoster(const std::unique_ptr<PosterData>& a, const std::unique_ptr<PosterData>& b);
    void responseLoadAfterDesk(const nlohmann::ordered_json& result);
    void responseChoseGameServer(const nlohmann::ordered_json& result);
    void responseCreateDesk(const nlohmann::ordered_json& result);
    void responseLoadFriendDesk(const nlohmann::ordered_json& result);
    void responseLoadInvite(const nlohmann::ordered_json& result);
    // The host, port and still-at-a-desk flag of a game-server reply; false when the reply is an error.
    bool readGameServer(const nlohmann::ordered_json& result, bool& inDesk);
    // A game server that can be dialled: a host and a port in 1..65535.
    static bool isUsableServer(const std::string& host, int port);

    std::vector<int> loginRewards_;
    int loginDays_ = 0;
    int loginReward_ = 0;
    bool hasReveiveLoginReward_ = false;
    bool finishPineappleTutorial_ = true;
    bool finishFantasyTutorial_ = true;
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
    Random random_;
    std::deque<std::unique_ptr<PosterData>> posters_;
    std::deque<std::unique_ptr<LevelUpData>> levelUps_;
    std::vector<std::unique_ptr<FriendDeskData>> friendDesks_;
    std::deque<std::unique_ptr<PrivateInviteData>> invites_;
    std::function<void(bool)> loginRewardListener_;
};
