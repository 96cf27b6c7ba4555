/*
 * Keeps the current user record in step with the server. Its own calls go out through
 * RequestController, and processResult routes each reply by method name to a handler that updates
 * the record and, for name, icon and coin, tells the lobby. User-info replies are passed in
 * directly; they fill the record, and the full one also sends lesson and offer state to
 * UserModelLinks. The mutex covers replacing the record and its login identity, while the other
 * fields are used without it and so belong to the main thread.
 */
#include "model/UserModel.h"

#include "facebook/FacebookUtil.h"
#include "model/LobbyEvents.h"
#include "model/UserModelLinks.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "net/UploadManager.h"
#include "resources/ServerInterfaces.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"
#include "utils/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using nlohmann::ordered_json;

namespace {
// Lesson numbers given to readFinishTutorial and finishTutorial: the reply's guide1 goes with 1
// and guide2 with 2.
constexpr int kLessonPineapple = 1;
constexpr int kLessonFantasy = 2;
constexpr int kLoginTypeGuest = 1;
constexpr int kLoginTypeFacebook = 2;

// A server time plus a server-given duration, held at the ends of the stored 32-bit range.
int secondsAfter(int time, int duration)
{
    // The sum is made in 64 bits because int overflow is undefined. For example 2147483000 + 1000
    // gives 2147484000, which is then held at 2147483647.
    const int64_t sum = static_cast<int64_t>(time) + duration;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

UserModel* UserModel::getInstance()
{
    // Built on the first call, and the language makes concurrent first callers wait, so the
    // constructor's registrations run once.
    static UserModel instance;
    return &instance;
}

UserModel::UserModel()
{
    // Name and id are looked up when the mail asks for them, so they follow a later login or
    // logout.
    OSUtil::setContactUserSource([this] { return OSUtil::ContactUser{contactUserName(), contactUserId()}; });
    // The web-service controller is made first here, so it outlives this record and its worker.
    RequestController* requests = RequestController::getInstance();
    // This may be called on the worker thread, so it copies the identity under the mutex instead
    // of using the bare pointer from getUser.
    requests->setLoginIdentitySource([this](int& userId, std::string& sessionId) { getLoginIdentity(userId, sessionId); });
    requests->setFlagHandler([](int flags) { UserModelLinks::get()->processFlag(flags); });
    UploadManager::setIconHandler([this](const std::string& icon) {
        // An upload can finish when there is no record; its icon is then dropped.
        if (User* user = getUser()) {
            user->setIcon(icon);
        }
    });
}

// The worker may be reading the identity: the setter waits for it.
UserModel::~UserModel()
{
    // The source captures this and locks mutex_, so it has to be gone before the members are
    // destroyed.
    RequestController::getInstance()->setLoginIdentitySource(nullptr);
}

// Before the first login there is no user record: the mail then names nobody.
std::string UserModel::contactUserName()
{
    const User* user = getUser();
    return user ? user->getUserName() : std::string();
}

std::string UserModel::contactUserId()
{
    switch (LocalDataManager::getInstance()->readLoginType()) {
    // May create and save a device id when none is stored yet.
    case kLoginTypeGuest: return getDeviceID();
    case kLoginTypeFacebook: return FacebookUtil::getInstance()->getID();
    default: return {};
    }
}

User* UserModel::getUser()
{
    // The lock covers only the reading of the pointer. The record it points to is freed by either
    // initUser or by clearData, so do not keep the pointer across those calls.
    std::lock_guard<std::mutex> lock(mutex_);
    return user_.get();
}

void UserModel::initUser()
{
    // Allocated before the lock is taken, so identity readers are not held up by the construction.
    // The assignment below frees the old record.
    auto fresh = std::make_unique<User>();
    std::lock_guard<std::mutex> lock(mutex_);
    user_ = std::move(fresh);
}

void UserModel::initUser(int userId, const std::string& sessionId)
{
    auto fresh = std::make_unique<User>();
    // Needs no lock: no other thread can see the fresh record until it is moved into user_.
    fresh->userLoginSuccess(userId, sessionId);
    std::lock_guard<std::mutex> lock(mutex_);
    user_ = std::move(fresh);
}

void UserModel::clearData()
{
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released first and the old record is freed after it.
    std::unique_ptr<User> old;
    std::lock_guard<std::mutex> lock(mutex_);
    old = std::move(user_);
}

void UserModel::userLoginSuccess(int userId, const std::string& sessionId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Does nothing without a record; the initUser that takes an id and session is the call that
    // creates one already logged in.
    if (user_) {
        user_->userLoginSuccess(userId, sessionId);
    }
}

bool UserModel::getLoginIdentity(int& userId, std::string& sessionId) const
{
    // Both values are copied under one lock, so they belong to the same login even if the record
    // is replaced right afterwards.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!user_) {
        userId = -1;
        sessionId.clear();
        return false;
    }
    userId = user_->getUserID();
    sessionId = user_->getSessionID();
    return true;
}

std::vector<Poker> UserModel::readBestHand(const ordered_json& cards)
{
    std::vector<Poker> hand;
    if (!cards.is_array()) {
        return hand;
    }
    // Writing i + 1 < size, not i < size - 1, keeps an empty array from wrapping the unsigned
    // size. With [0, 14, 3] the first pass reads suit 0 and rank 14; at i = 2 the test 3 < 3 fails
    // and the lone 3 is left out.
    for (std::size_t i = 0; i + 1 < cards.size(); i += 2) {
        const ordered_json& suit = cards[i];
        const ordered_json& rank = cards[i + 1];
        // Compared at full width: a value past the 32-bit range must not wrap into a card.
        const bool valid = suit.is_number_integer() && rank.is_number_integer() && suit.get<int64_t>() >= 0 &&
                           suit.get<int64_t>() <= 3 && rank.get<int64_t>() >= 2 && rank.get<int64_t>() <= 14;
        if (!valid) {
            // Cards already read are dropped too: [1, 10, 4, 9] gives an empty hand, because suit
            // 4 is above 3.
            return {};
        }
        hand.emplace_back(static_cast<int>(suit.get<int64_t>()), static_cast<int>(rank.get<int64_t>()), -1);
    }
    return hand;
}

// The field is 64-bit; a value past the 32-bit range is kept whole rather than wrapped.
int64_t UserModel::readBiggestWin(const ordered_json& info)
{
    return JSONHelper::optInt64(info, "biggestwin", -1);
}

void UserModel::setUserDetail(User& user, const ordered_json& info)
{
    // Each number missing from the reply is stored as -1 over the earlier value, and a besthand
    // that is not an array becomes an empty hand.
    user.setUserInfoDetail(JSONHelper::optInt64(info, "coin", -1), JSONHelper::optInt(info, "win", -1),
                           JSONHelper::optInt(info, "hand", -1), JSONHelper::optInt(info, "fantasy", -1),
                           readBiggestWin(info), readBestHand(JSONHelper::opt(info, "besthand")));
    user.setUserLevelInfo(JSONHelper::optInt(info, "level", -1), JSONHelper::optInt(info, "exp", -1),
                          JSONHelper::optInt(info, "exp2next", -1));
}

// Merges the server's lesson state with the one saved on the device. If the server says 0 but the
// device has the lesson as finished for this user, finishTutorial is called and the result is 1.
// Another value, such as 1 or the -1 of a missing field, is returned unchanged without looking at
// the device.
int UserModel::checkLesson(int guide, int lesson)
{
    if (guide != 0) {
        return guide;
    }
    int userId = -1;
    std::string sessionId;
    // Without a record the id stays -1, and the saved state is looked up under that id.
    getLoginIdentity(userId, sessionId);
    if (!LocalDataManager::getInstance()->readFinishTutorial(userId, lesson)) {
        return guide;
    }
    UserModelLinks::get()->finishTutorial(lesson);
    return 1;
}

void UserModel::responseLoadUserInfo(const ordered_json& info)
{
    const std::string name = JSONHelper::optString(info, "name");
    const int icon = JSONHelper::optInt(info, "icon", -1);
    const int gender = JSONHelper::optInt(info, "gender", -1);
    const int friendCapacity = JSONHelper::optInt(info, "friendcapacity", -1);
    const std::string idCode = JSONHelper::optString(info, "idcode");
    const int bankruptcyLeft = JSONHelper::optInt(info, "bankruptcyleft", -1);
    const int bankruptcyReward = JSONHelper::optInt(info, "bankruptcyreward", -1);
    const int payNew = JSONHelper::optInt(info, "paynew", -1);
    const int payMonth = JSONHelper::optInt(info, "paymonth", -1);
    const int monthNextDay = JSONHelper::optInt(info, "monthnextday", -1);
    const int guide2 = checkLesson(JSONHelper::optInt(info, "guide2", -1), kLessonFantasy);
    const int guide1 = checkLesson(JSONHelper::optInt(info, "guide1", -1), kLessonPineapple);

    UserModelLinks* links = UserModelLinks::get();
    // Only 1 counts as finished; 0 and the -1 of a missing field both give false.
    links->setFinishPineappleTutorial(guide1 == 1);
    links->setFinishFantasyTutorial(guide2 == 1);

    User* user = getUser();
    // Without a record only the profile part is skipped; lessons and offers still reach the links.
    if (user != nullptr) {
        user->setUserInfoBase(name, std::to_string(icon), gender, idCode);
        setUserDetail(*user, info);
        user->setFriendCapacity(friendCapacity);
        user->setBankruptcyInfo(bankruptcyLeft, bankruptcyReward);
    }

    const int now = RequestController::getInstance()->getServerTime();
    const bool ownsMonthOffer = payMonth != 0;
    links->setNewGiftPackageEnable(payNew == 0);
    links->setHaveBuyMonthOffer(ownsMonthOffer);
    // The reply gives durations, so the end time is counted from the server's clock: at server
    // time 1000 a paymonth of 600 gives a next time of 1600 and a left time of 600. With paymonth
    // 0 both are 0.
    links->setMonthOfferNextTime(ownsMonthOffer ? secondsAfter(now, payMonth) : 0);
    links->setMonthOfferLeftTime(payMonth);
    links->setNextMonthRewardTime(ownsMonthOffer ? secondsAfter(now, monthNextDay) : 0);
    links->setNextMonthRewardLeftTime(ownsMonthOffer ? monthNextDay : 0);
}

// Refreshes only coin, statistics, best hand and level; name, icon, friend capacity and bankruptcy
// values stay as they were.
void UserModel::responseAfterDeskUserInfo(const ordered_json& info)
{
    User* user = getUser();
    if (user != nullptr) {
        setUserDetail(*user, info);
    }
}

void UserModel::changeName(const std::string& name)
{
    // The record is not changed here. The name travels in the command's arguments, and
    // responseChangeName reads it back from there once the server accepts it.
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_CHANGE_NAME,
                                                 ordered_json{{"name", name}});
}

void UserModel::changeIcon(int icon)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_CHANGE_ICON,
                                                 ordered_json{{"icon", icon}});
}

void UserModel::loadUserCoin()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_USER_COIN,
                                                 ordered_json::object());
}

void UserModel::updateChannel(const std::string& referrer)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 ServerInterfaces::Functions::FUNCTION_UPDATE_CHANNEL,
                                                 ordered_json{{"channel", referrer}});
}

std::string UserModel::getDeviceID()
{
    // A saved id wins, so the id stays the same between calls once one has been stored.
    std::string id = LocalDataManager::getInstance()->readDeviceID();
    if (!id.empty()) {
        return id;
    }
    Random random(CurrentTimeMillis::get());
    // Joins the system's id and a random number seeded with the current time, with "__" between
    // them; saving it makes the next call return this same id.
    id = OSUtil::getDeviceId() + "__" + std::to_string(random.nextLong());
    LocalDataManager::getInstance()->saveDeviceID(id);
    return id;
}

void UserModel::processResult(std::string method, const ordered_json& result, const Command* command)
{
    // Compared with the same constants the requests were sent with; a method that matches none of
    // them is ignored.
    if (method == ServerInterfaces::Functions::FUNCTION_CHANGE_NAME) {
        responseChangeName(result, command);
    } else if (method == ServerInterfaces::Functions::FUNCTION_CHANGE_ICON) {
        responseChangeIcon(result, command);
    } else if (method == ServerInterfaces::Functions::FUNCTION_LOAD_USER_COIN) {
        responseLoadUserCoin(result);
    } else if (method == ServerInterfaces::Functions::FUNCTION_UPDATE_CHANNEL) {
        responseUpdateChannel(result);
    }
}

void UserModel::requestFailed(const Command* command)
{
    // A failed call leaves the record untouched, so the lobby is told about name and icon in order
    // to go back to the stored value. Failed coin and channel calls pass silently.
    if (command->getMethod() == ServerInterfaces::Functions::FUNCTION_CHANGE_NAME) {
        LobbyEvents::get()->changeUserName();
    } else if (command->getMethod() == ServerInterfaces::Functions::FUNCTION_CHANGE_ICON) {
        LobbyEvents::get()->changeUserIcon();
    }
}

void UserModel::responseChangeName(const ordered_json& result, const Command* command)
{
    User* user = getUser();
    // A missing errorcode reads as -1 and so counts as a refusal. The new name comes from the
    // request, not from the reply.
    if (JSONHelper::optInt(result, "errorcode", -1) == 0 && user != nullptr) {
        user->setUserName(JSONHelper::optString(command->getArguments(), "name"));
    }
    LobbyEvents::get()->changeUserName();
}

void UserModel::responseChangeIcon(const ordered_json& result, const Command* command)
{
    User* user = getUser();
    if (JSONHelper::optInt(result, "errorcode", -1) == 0 && user != nullptr) {
        user->setIcon(std::to_string(JSONHelper::optInt(command->getArguments(), "icon", -1)));
    }
    // A refused change re-shows the stored avatar, undoing the one shown when OK was pressed.
    LobbyEvents::get()->changeUserIcon();
}

void UserModel::responseLoadUserCoin(const ordered_json& result)
{
    const int64_t coin = JSONHelper::optInt64(result, "coin", -1);
    User* user = getUser();
    if (user != nullptr) {
        user->setCoin(coin);
    }
    // Sent after the balance is stored, so a listener that reads the record sees the new value.
    LobbyEvents::get()->changeUserCoinNum();
}

void UserModel::responseUpdateChannel(const ordered_json& result)
{
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        return;
    }
    int userId = -1;
    std::string sessionId;
    getLoginIdentity(userId, sessionId);
    // Reached only when errorcode is 0, so a refused update leaves the saved id as it was.
    LocalDataManager::getInstance()->saveUpReferrUid(userId);
}
