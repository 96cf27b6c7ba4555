#include "model/FlagModel.h"

#include "engine/Log.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/CurrentTimeMillis.h"

namespace {
constexpr int kLayerIdHall = 2;
constexpr int kDeskTypePrivatePineapple = 3;
constexpr int kDeskTypePrivateFourteen = 4;
} // namespace

FlagModel* FlagModel::getInstance()
{
    static FlagModel instance;
    return &instance;
}

FlagModel::FlagModel()
    : screenSource_([] { return -1; }), deskTypeSource_([] { return 0; })
{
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
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FlagModel::setPeriods(int idleMs, int pollMs)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        idleMs_ = idleMs;
        pollMs_ = pollMs;
        ++periodChanges_;
    }
    wake_.notify_all();
}

void FlagModel::setScreenSource(IntSource source)
{
    std::lock_guard<std::mutex> lock(mutex_);
    screenSource_ = std::move(source);
}

void FlagModel::setDeskTypeSource(IntSource source)
{
    std::lock_guard<std::mutex> lock(mutex_);
    deskTypeSource_ = std::move(source);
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
    enabled_ = false;
}

bool FlagModel::sleepFor(int ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // New periods apply at once rather than after a sleep of the old length.
    const unsigned changes = periodChanges_;
    wake_.wait_for(lock, std::chrono::milliseconds(ms),
                   [this, changes] { return stopping_ || periodChanges_ != changes; });
    return !stopping_;
}

bool FlagModel::shouldPoll()
{
    IntSource screen;
    IntSource deskType;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        screen = screenSource_;
        deskType = deskTypeSource_;
    }
    const int type = deskType();
    return screen() == kLayerIdHall || type == kDeskTypePrivatePineapple || type == kDeskTypePrivateFourteen;
}

void FlagModel::run()
{
    for (;;) {
        if (!enabled_) {
            if (!sleepFor(idleMs_)) {
                return;
            }
            continue;
        }
        // A batch reply handled during the last period already brought fresh flags.
        if (!flagsArrived_ && shouldPoll()) {
            getFlag();
        }
        flagsArrived_ = false;
        if (!sleepFor(pollMs_)) {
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
}

void FlagModel::requestFailed(const Command*) {}

void FlagModel::processFlag(int flags)
{
    flagsArrived_ = true;
    engine::Log::print("process flag, flag = %d", flags);
    if (flags == 0) {
        return;
    }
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
