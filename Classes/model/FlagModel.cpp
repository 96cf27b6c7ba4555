/*
 * Runs a background thread that asks the server which of the user's data changed, and reloads what
 * the answer names. The run loop alternates between getFlag and sleepFor; replies come back
 * through requestResponsed, and processFlag turns the flag bits into load calls. Both threads
 * share the atomic flags, while the clock and stopping_ are guarded by mutex_. For a poll's own
 * reply, requestResponsed has to come before processFlag, or its flags would count as other
 * traffic and the next poll would be skipped.
 */
#include "model/FlagModel.h"

#include "engine/Log.h"
#include "model/CurrentScreen.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/CurrentTimeMillis.h"

FlagModel* FlagModel::getInstance()
{
    static FlagModel instance;
    return &instance;
}

FlagModel::FlagModel()
{
    // What the thread reaches is made first, so that it is destroyed only after the thread ends.
    RequestController::getInstance();
    GameDeskModel::getInstance();
    // Started last, when the members that run touches are already initialised.
    thread_ = std::thread([this] { run(); });
}

FlagModel::~FlagModel()
{
    stopThread();
}

void FlagModel::stopThread()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    parked_.notify_all();
    // A second call, such as the destructor's after an explicit stop, finds nothing left to join.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FlagModel::useSteppedClock()
{
    std::unique_lock<std::mutex> lock(mutex_);
    stepped_ = true;
    wake_.notify_all();
    parked_.wait(lock, [this] { return waitsOnSteppedClock(); });
}

// With a deadline of 1000, a step of 400 returns at once, while a step to 1000 waits until the
// thread has done its round and set the next deadline, 4000 after a poll round. The new deadline
// counts from the moved clock, so one big step still gives one round, not several.
void FlagModel::stepClock(int ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!stepped_) {
        return;
    }
    steppedNow_ += ms;
    wake_.notify_all();
    parked_.wait(lock, [this] { return waitsOnSteppedClock(); });
}

bool FlagModel::waitsOnSteppedClock() const
{
    return stopping_ || steppedDeadline_ > steppedNow_;
}

void FlagModel::onResume()
{
    int userId = -1;
    std::string sessionId;
    if (UserModel::getInstance()->getLoginIdentity(userId, sessionId) && userId > 0) {
        enabled_ = true;
    }
}

void FlagModel::onPause()
{
    // The thread is not woken: it sees the change when its current wait ends, up to POLL_PERIOD_MS
    // later.
    enabled_ = false;
}

// Returns false only when the thread has to end, so that run can leave its loop; true means the
// period has passed.
bool FlagModel::sleepFor(int ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!stepped_) {
        if (!wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_ || stepped_; })) {
            return true;
        }
        if (stopping_) {
            return false;
        }
        // Switched to the stepped clock: the whole period is waited on that one.
    }
    steppedDeadline_ = steppedNow_ + ms;
    parked_.notify_all();
    wake_.wait(lock, [this] { return stopping_ || steppedNow_ >= steppedDeadline_; });
    steppedDeadline_ = -1;
    return !stopping_;
}

bool FlagModel::shouldPoll()
{
    const int deskType = GameDeskModel::getInstance()->getDeskType();
    const bool privateDesk = deskType == DESK_TYPE_PRIVATE_PINEAPPLE || deskType == DESK_TYPE_PRIVATE_FOURTEEN;
    return CurrentScreen::get() == LAYER_ID_HALL || privateDesk;
}

void FlagModel::run()
{
    for (;;) {
        if (!enabled_) {
            if (!sleepFor(IDLE_PERIOD_MS)) {
                return;
            }
            continue;
        }
        // A batch reply handled during the last period already brought fresh flags.
        if (!flagsArrived_ && shouldPoll()) {
            getFlag();
        }
        // Cleared in each enabled round, so other traffic replaces a single poll and does not
        // silence the following ones.
        flagsArrived_ = false;
        if (!sleepFor(POLL_PERIOD_MS)) {
            return;
        }
    }
}

void FlagModel::getFlag()
{
    lastPollTime_ = CurrentTimeMillis::get();
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_GET_FLAG,
                                                 nlohmann::ordered_json::array());
}

void FlagModel::requestResponsed(const Command*, const nlohmann::ordered_json&, int, int serverTime)
{
    RequestController::getInstance()->setServerTime(serverTime);
    pollAnswered_ = true;
}

void FlagModel::requestFailed(const Command*) {}

void FlagModel::processFlag(int flags)
{
    // A poll's own reply is no other traffic: the next check still polls on time.
    if (!pollAnswered_) {
        flagsArrived_ = true;
    }
    pollAnswered_ = false;
    engine::Log::print("process flag, flag = %d", flags);
    // Checked after the marks above: a reply without changes also counts as fresh flags.
    if (flags == 0) {
        return;
    }
    // The bits are tested independently, so one value can start several reloads: 0x22 loads the
    // friend requests and the messages.
    if (flags & 0x1) {
        UserModel::getInstance()->loadUserCoin();
    }
    if (flags & 0x2) {
        FriendModel::getInstance()->loadFriendRequest();
    }
    if (flags & 0x4) {
        FriendModel::getInstance()->loadFriend();
    }
    if (flags & 0x8) {
        FriendModel::getInstance()->loadFriend();
    }
    if (flags & 0x10) {
        FriendModel::getInstance()->loadGift();
    }
    if (flags & 0x20) {
        MessageModel::getInstance()->loadMessage();
    }
    if (flags & 0x40) {
        MissionModel::getInstance()->loadMission(0);
    }
    if (flags & 0x80) {
        GameModel::getInstance()->loadAfterDesk();
    }
    if (flags & 0x100) {
        FriendModel::getInstance()->loadFriend();
    }
    if (flags & 0x200) {
        GameModel::getInstance()->loadInvite();
    }
}
