/*
 * Derives the desk's settings from the configuration, runs two countdowns on the node's per-frame
 * update and hands table actions to DeskRequests. The countdowns share one pattern: a start method
 * stores the time left and raises a flag, update subtracts the frame time while the flag is up,
 * and a stop method lowers it. When the auto-ready countdown runs out, a ready request goes out by
 * itself. clearData brings the model back to its no-desk values and serves the constructor and
 * destructor too.
 */
#include "model/GameDeskModel.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "model/ChatRecordModel.h"
#include "model/ConfigModel.h"
#include "model/DeskConfig.h"
#include "model/DeskRequests.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"
#include "model/TableButtonEvents.h"

namespace {

// Same unit as update's dt, which is subtracted from it frame by frame.
constexpr float kAutoReadyTime = 3.0f;
constexpr int kDefaultDeskStyle = 1;
// Highest level that is used directly as a style id.
constexpr int kMaxDeskStyle = 6;

} // namespace

GameDeskModel* GameDeskModel::getInstance()
{
    static GameDeskModel instance;
    return &instance;
}

GameDeskModel::GameDeskModel()
{
    // The node's destructor reaches the director at exit; make sure it exists first.
    engine::Director::getInstance();
    // The setters are virtual, but the class is final, so calls from the constructor and
    // destructor reach these same versions.
    clearData();
}

GameDeskModel::~GameDeskModel()
{
    clearData();
}

bool GameDeskModel::initBasicInfo(int deskId, int deskConfigId, int stake, int deskState, float shortPrepareTime,
                                  float prepareTime, float norActionTime, float fantasyActionTime)
{
    setDeskID(deskId);
    setDeskConfigId(deskConfigId);
    setStake(stake);
    setDeskState(deskState);
    setShortPrepareTimeTotal(shortPrepareTime);
    setPrepareTimeTotal(prepareTime);
    setNorActionTimeTotal(norActionTime);
    setFantasyActionTimeTotal(fantasyActionTime);
    // Must come last: the lookup reads the configuration id and, for a private desk, the stake
    // stored above.
    return initDeskConfig();
}

void GameDeskModel::initDeskViewInfo(int hand, int stake, int dealerPos, int currentPos)
{
    setHand(hand);
    // Stores the stake alone; buy-in and level keep what initDeskConfig derived until that runs
    // again.
    setStake(stake);
    setDealerPos(dealerPos);
    setCurrentPos(currentPos);
}

bool GameDeskModel::initDeskConfig()
{
    ConfigModel* config = ConfigModel::getInstance();
    const DeskConfig* desk = config->getDeskConfig(getDeskConfigId());
    if (desk == nullptr) {
        engine::Log::print("GameDeskModel: no desk configuration %d", getDeskConfigId());
        setDeskType(0);
        setSeat(0);
        setFee(0);
        setMinCoin(0);
        setMaxCoin(0);
        setLevel(0);
        setDeskStyleId(kDefaultDeskStyle);
        return false;
    }
    const int type = desk->getType();
    setDeskType(type);
    // Types 1 and 3 give one game type, 2 and 4 the other, so later checks need not tell private
    // from public desks. Another type leaves the game type unchanged.
    if (type == DESK_TYPE_PINEAPPLE || type == DESK_TYPE_PRIVATE_PINEAPPLE) {
        setGameType(GAME_TYPE_PINEAPPLE);
    } else if (type == DESK_TYPE_FOURTEEN || type == DESK_TYPE_PRIVATE_FOURTEEN) {
        setGameType(GAME_TYPE_FOURTEEN);
    }
    setSeat(desk->getSeat());
    setFee(desk->getFee());
    if (type == DESK_TYPE_PRIVATE_PINEAPPLE || type == DESK_TYPE_PRIVATE_FOURTEEN) {
        // A private desk takes its buy-in and level from the public desk of its stake and size.
        const DeskConfig* standard = config->getDeskConfig(DESK_TYPE_PINEAPPLE, getStake(), getSeat());
        if (standard == nullptr) {
            engine::Log::print("GameDeskModel: no public desk of stake %d and %d seats", getStake(), getSeat());
        }
        // Without a public desk the buy-in drops to 0, while the level still comes from the
        // private desk's own entry.
        setMinCoin(standard != nullptr ? standard->getMinCoin() : 0);
        setLevel(standard != nullptr ? standard->getLevel() : desk->getLevel());
        // 0 means no upper limit, as GameModel::enableSelect reads it.
        setMaxCoin(0);
    } else {
        setMinCoin(desk->getMinCoin());
        setMaxCoin(desk->getMaxCoin());
        setLevel(desk->getLevel());
    }
    const int level = getLevel();
    // Level 4 gives style 4; level 7 or -1 lies outside 0 to 6 and gives style 1.
    setDeskStyleId(level >= 0 && level <= kMaxDeskStyle ? level : kDefaultDeskStyle);
    return true;
}

// Tells whether the user may leave the desk now. A hand in play forbids it; with no user, or in a
// state not listed, leaving is allowed.
bool GameDeskModel::enableLeave() const
{
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return true;
    }
    switch (user->getState()) {
    case PLAYER_STATE_PLAYING:
        return false;
    case PLAYER_STATE_SEATED:
    case PLAYER_STATE_READY:
        // Not playing, yet a pineapple user is still held while hasInFantasy() is true.
        return !(getGameType() == GAME_TYPE_PINEAPPLE && PlayerModel::getInstance()->hasInFantasy());
    default:
        return true;
    }
}

void GameDeskModel::checkNeedStartNextCountdown()
{
    // Tests for exactly two, so a third arrival does not restart a countdown that is already
    // running.
    if (getDeskState() == DESK_STATE_IDLE && PlayerModel::getInstance()->getPlayerNumInDesk() == 2) {
        startNextCountdown(getShortPrepareTimeTotal());
    }
}

void GameDeskModel::checkNeedStopNextCountdown()
{
    // One player or none cannot go on to a next hand, so the countdown is dropped.
    if (getDeskState() == DESK_STATE_IDLE && PlayerModel::getInstance()->getPlayerNumInDesk() <= 1) {
        stopNextCountdown();
    }
}

void GameDeskModel::startNextCountdown(float seconds)
{
    // The flag is not touched here: if a countdown was running, its time is now 0 and the next
    // update ends it.
    if (seconds <= 0) {
        setStartNextLeftTime(0);
        return;
    }
    setStartNextLeftTime(seconds);
    runPerFrame();
    setInNextCountDown(true);
}

void GameDeskModel::stopNextCountdown()
{
    setInNextCountDown(false);
    setStartNextLeftTime(0);
}

void GameDeskModel::startAutoReadyCountdown()
{
    runPerFrame();
    setAutoReadyLeftTime(kAutoReadyTime);
    setInAutoReadyCountDown(true);
}

void GameDeskModel::stopAutoReadyCountdown()
{
    setInAutoReadyCountDown(false);
    setAutoReadyLeftTime(kAutoReadyTime);
}

// The class does not unschedule the update when a countdown ends; with both flags down, update
// simply does nothing.
void GameDeskModel::runPerFrame()
{
    // Not in a scene, so the scheduler would hold the update paused until resumed.
    scheduleUpdate();
    resume();
}

void GameDeskModel::update(float dt)
{
    if (getInNextCountDown()) {
        setStartNextLeftTime(getStartNextLeftTime() - dt);
        if (getStartNextLeftTime() <= 0) {
            setStartNextLeftTime(0);
            stopNextCountdown();
        }
    }
    if (getInAutoReadyCountDown()) {
        setAutoReadyLeftTime(getAutoReadyLeftTime() - dt);
        if (getAutoReadyLeftTime() <= 0) {
            // Stopped before the calls below, so whatever they set off finds the countdown over,
            // and one expiry sends one ready request.
            stopAutoReadyCountdown();
            addReadyRequest(true);
            TableButtonEvents::get()->setAutoReadyBtnVisible(false);
        }
    }
}

void GameDeskModel::addReadyRequest(bool isAutoReady)
{
    DeskRequests::get()->ready(isAutoReady);
}

void GameDeskModel::addSubmitPokerRequest(const std::vector<Poker>& cards, bool isTimeOut)
{
    DeskRequests::get()->submitCards(isTimeOut, cards);
}

void GameDeskModel::addChatMsgRequest(const std::string& message)
{
    DeskRequests::get()->chatMsg(message);
}

void GameDeskModel::addAddFriendRequest(int toUid)
{
    DeskRequests::get()->addFriend(toUid);
}

void GameDeskModel::addSendGiftRequest(int toUid, int giftId)
{
    DeskRequests::get()->gift(toUid, giftId);
}

void GameDeskModel::addSitDownRequest()
{
    DeskRequests::get()->sitDown();
}

void GameDeskModel::addStandByRequest()
{
    DeskRequests::get()->standBy();
}

void GameDeskModel::addQuitDeskRequest()
{
    DeskRequests::get()->quitDesk();
}

void GameDeskModel::addInviteRequest(const std::vector<int>& uids)
{
    // Takes the desk id from this model, unlike the other requests, so it must run while the desk
    // is still set; clearData makes the id -1.
    DeskRequests::get()->invite(getDeskID(), uids);
}

void GameDeskModel::clearData()
{
    stopNextCountdown();
    stopAutoReadyCountdown();
    setDeskConfigId(0);
    setDeskType(0);
    setGameType(0);
    setStake(0);
    setSeat(0);
    setLevel(0);
    setMinCoin(0);
    setMaxCoin(0);
    setFee(0);
    setDeskStyleId(kDefaultDeskStyle);
    setShortPrepareTimeTotal(0);
    setPrepareTimeTotal(0);
    setNorActionTimeTotal(0);
    setFantasyActionTimeTotal(0);
    setDeskID(-1);
    setHand(0);
    // Differs from DESK_STATE_IDLE (-1), so the two countdown checks do nothing until a desk's
    // state is set.
    setDeskState(0);
    setDealerPos(-1);
    setCurrentPos(-1);
    setStartNextLeftTime(0);
    // Has to follow stopAutoReadyCountdown, which leaves the full 3 seconds here.
    setAutoReadyLeftTime(0);
    setInNextCountDown(false);
    setInAutoReadyCountDown(false);
}

// clearData covers this model alone; the players, chat and results of the desk live in other
// singletons and are cleared with it here.
void GameDeskModel::clearAllDeskData()
{
    clearData();
    PlayerModel::getInstance()->clearData();
    ChatRecordModel::getInstance()->clearData();
    ResultRecordModel::getInstance()->clearResultRecord();
}
