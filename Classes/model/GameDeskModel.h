/*
 * Holds one desk's data behind plain virtual accessors, with a few methods that set several values
 * together. initBasicInfo stores the passed settings and derives the rest from the configuration,
 * and initDeskViewInfo sets the positions and hand. The setters neither check values nor inform
 * anyone, so a rule that ties two fields together is kept by the methods, not by the setters. The
 * countdown flags and times are shared between the start and stop methods and update.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "model/GameTypes.h"
#include "model/Poker.h"

// Written to match the type in the desk configuration, with which initDeskConfig compares them.
constexpr int DESK_TYPE_PINEAPPLE = 1;
constexpr int DESK_TYPE_FOURTEEN = 2;
constexpr int DESK_TYPE_PRIVATE_PINEAPPLE = 3;
constexpr int DESK_TYPE_PRIVATE_FOURTEEN = 4;

// checkNeedStartNextCountdown and checkNeedStopNextCountdown act in this state alone; a cleared
// desk holds 0 instead.
constexpr int DESK_STATE_IDLE = -1;

// The one desk the user is at: its settings, its live state, the next-hand and auto-ready
// countdowns and the table requests. An engine node that is never in a scene, so that it can take
// the per-frame update. Main thread only, except the desk type, which other threads read.
class GameDeskModel final : public engine::Node {
public:
    // Built on the first call and kept until the program exits. The destructor is private, so
    // callers cannot delete it.
    static GameDeskModel* getInstance();

    virtual int getDeskConfigId() const { return deskConfigId_; }
    virtual void setDeskConfigId(int value) { deskConfigId_ = value; }
    // Any thread.
    virtual int getDeskType() const { return deskType_.load(); }
    // initDeskConfig stores the type before the seat count and coin limits, so a thread that sees
    // a new type must not take the other settings as ready.
    virtual void setDeskType(int value) { deskType_.store(value); }
    virtual int getGameType() const { return gameType_; }
    virtual void setGameType(int value) { gameType_ = value; }
    virtual int getStake() const { return stake_; }
    virtual void setStake(int value) { stake_ = value; }
    virtual int getSeat() const { return seat_; }
    virtual void setSeat(int value) { seat_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int64_t getMinCoin() const { return minCoin_; }
    virtual void setMinCoin(int64_t value) { minCoin_ = value; }
    // 0 stands for no upper limit.
    virtual int64_t getMaxCoin() const { return maxCoin_; }
    virtual void setMaxCoin(int64_t value) { maxCoin_ = value; }
    virtual int getFee() const { return fee_; }
    virtual void setFee(int value) { fee_ = value; }
    virtual int getDeskStyleId() const { return deskStyleId_; }
    // initDeskConfig passes 0 to 6 here, or 1 for a level outside that range.
    virtual void setDeskStyleId(int value) { deskStyleId_ = value; }
    virtual float getShortPrepareTimeTotal() const { return shortPrepareTimeTotal_; }
    virtual void setShortPrepareTimeTotal(float value) { shortPrepareTimeTotal_ = value; }
    virtual float getPrepareTimeTotal() const { return prepareTimeTotal_; }
    virtual void setPrepareTimeTotal(float value) { prepareTimeTotal_ = value; }
    virtual float getNorActionTimeTotal() const { return norActionTimeTotal_; }
    virtual void setNorActionTimeTotal(float value) { norActionTimeTotal_ = value; }
    virtual float getFantasyActionTimeTotal() const { return fantasyActionTimeTotal_; }
    virtual void setFantasyActionTimeTotal(float value) { fantasyActionTimeTotal_ = value; }
    virtual int getDeskID() const { return deskId_; }
    virtual void setDeskID(int value) { deskId_ = value; }
    virtual int getHand() const { return hand_; }
    virtual void setHand(int value) { hand_ = value; }
    virtual int getDeskState() const { return deskState_; }
    virtual void setDeskState(int value) { deskState_ = value; }
    virtual int getDealerPos() const { return dealerPos_; }
    virtual void setDealerPos(int value) { dealerPos_ = value; }
    virtual int getCurrentPos() const { return currentPos_; }
    virtual void setCurrentPos(int value) { currentPos_ = value; }
    virtual float getStartNextLeftTime() const { return startNextLeftTime_; }
    // Sets the time without starting anything; update counts it down while the matching flag is
    // true.
    virtual void setStartNextLeftTime(float value) { startNextLeftTime_ = value; }
    virtual float getAutoReadyLeftTime() const { return autoReadyLeftTime_; }
    virtual void setAutoReadyLeftTime(float value) { autoReadyLeftTime_ = value; }
    virtual bool getInNextCountDown() const { return inNextCountDown_; }
    // Raises or lowers the flag alone. Use startNextCountdown to begin a countdown, since it also
    // schedules the update that the flag relies on.
    virtual void setInNextCountDown(bool value) { inNextCountDown_ = value; }
    virtual bool getInAutoReadyCountDown() const { return inAutoReadyCountDown_; }
    // As with the other flag, startAutoReadyCountdown is the way to begin, because it sets the
    // time and schedules the update as well.
    virtual void setInAutoReadyCountDown(bool value) { inAutoReadyCountDown_ = value; }

    // False (after a log line) when the configuration has no entry for the desk: the desk's derived
    // settings are then their "none" values and the caller decides what the table shows.
    bool initBasicInfo(int deskId, int deskConfigId, int stake, int deskState, float shortPrepareTime,
                       float prepareTime, float norActionTime, float fantasyActionTime);
    void initDeskViewInfo(int hand, int stake, int dealerPos, int currentPos);
    // Needs the configuration id and, for a private desk, the stake to be set already. Returns
    // false when the id has no entry.
    bool initDeskConfig();
    bool enableLeave() const;

    void checkNeedStartNextCountdown();
    void checkNeedStopNextCountdown();
    // A value of 0 or less starts no countdown.
    void startNextCountdown(float seconds);
    void stopNextCountdown();
    // Unless stopped first, ends by sending a ready request and hiding the auto-ready button.
    void startAutoReadyCountdown();
    void stopAutoReadyCountdown();
    // Runs once a countdown has been started; dt is the time passed since the last frame.
    void update(float dt) override;

    // Each queues one request to the game server; the request takes the user's identity now.
    void addReadyRequest(bool isAutoReady);
    void addSubmitPokerRequest(const std::vector<Poker>& cards, bool isTimeOut);
    void addChatMsgRequest(const std::string& message);
    void addAddFriendRequest(int toUid);
    void addSendGiftRequest(int toUid, int giftId);
    void addSitDownRequest();
    void addStandByRequest();
    // Static, since it reads nothing from the desk and so works without the instance.
    static void addQuitDeskRequest();
    void addInviteRequest(const std::vector<int>& uids);

    void clearData();
    // Goes beyond this model: players, chat records and result records are cleared too.
    void clearAllDeskData();

private:
    GameDeskModel();
    ~GameDeskModel() override;

    // Each countdown start calls this; without it update would not run and the time left would
    // stand still.
    void runPerFrame();

    int32_t deskConfigId_ = 0;
    std::atomic<int32_t> deskType_{0};
    int32_t gameType_ = 0;
    int32_t stake_ = 0;
    int32_t seat_ = 0;
    int32_t level_ = 0;
    int64_t minCoin_ = 0;
    int64_t maxCoin_ = 0;
    int32_t fee_ = 0;
    // Same value as kDefaultDeskStyle in the source file; change both together.
    int32_t deskStyleId_ = 1;
    float shortPrepareTimeTotal_ = 0;
    float prepareTimeTotal_ = 0;
    float norActionTimeTotal_ = 0;
    float fantasyActionTimeTotal_ = 0;
    // -1 means no desk, the value clearData restores.
    int32_t deskId_ = -1;
    int32_t hand_ = 0;
    int32_t deskState_ = 0;
    int32_t dealerPos_ = -1;
    int32_t currentPos_ = -1;
    float startNextLeftTime_ = 0;
    float autoReadyLeftTime_ = 0;
    bool inNextCountDown_ = false;
    bool inAutoReadyCountDown_ = false;
};
