/*
 * Keeps four lists of records in step with the server and tells the screens when they change. Each
 * request goes out through send or as a Command made for the caller, and names this model as its
 * receiver. Replies reach processResult, which picks a response method by the request's name; that
 * method updates the lists first and raises events afterwards, so listeners read the new state.
 * Replies about one user are matched through the arguments kept in the command. The lists own
 * their records, and rebuilding or erasing destroys these.
 */
#include "model/FriendModel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/FriendEvents.h"
#include "model/FriendModelLinks.h"
#include "model/LobbyEvents.h"
#include "model/PrivateRoomEvents.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/Messages.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"

using nlohmann::ordered_json;
namespace Classes = ServerInterfaces::Classes;
namespace Functions = ServerInterfaces::Functions;

namespace {

// The elements of a list reply; anything but an array holds none.
const ordered_json& elements(const ordered_json& result)
{
    // Static because a reference to it is returned and has to outlive the call.
    static const ordered_json empty = ordered_json::array();
    return result.is_array() ? result : empty;
}

// A reply without an error code falls back to -1 and so counts as a failure; only an explicit 0 is
// success.
bool succeeded(const ordered_json& result)
{
    return JSONHelper::optInt(result, "errorcode", -1) == 0;
}

bool isOne(const ordered_json& node, const char* key)
{
    return JSONHelper::optInt(node, key, -1) == 1;
}

// Icon 7 becomes "7", and a row without an icon gives "-1".
std::string iconText(const ordered_json& node)
{
    return std::to_string(JSONHelper::optInt(node, "icon", -1));
}

// The vector is new for each call, so changing it leaves the model alone, but its pointers are
// still owned by the model and must not be deleted or kept over a rebuild.
template <typename T>
std::vector<T*> pointers(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> out;
    out.reserve(owned.size());
    for (const auto& item : owned) {
        out.push_back(item.get());
    }
    return out;
}

// Key is a pointer to the getter that yields the id, which lets one search serve friends and
// requests by user and gifts by sender. With duplicates the earliest entry wins.
template <typename T, typename Key>
T* findFirst(const std::vector<std::unique_ptr<T>>& owned, Key key, int uid)
{
    for (const auto& item : owned) {
        if (((*item).*key)() == uid) {
            return item.get();
        }
    }
    return nullptr;
}

// Removes one entry at most and destroys its record, so pointers handed out for it become invalid.
// An unknown id changes nothing.
template <typename T, typename Key>
void eraseFirst(std::vector<std::unique_ptr<T>>& owned, Key key, int uid)
{
    const auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& item) { return ((*item).*key)() == uid; });
    if (found != owned.end()) {
        owned.erase(found);
    }
}

// Missing numbers become -1 and missing flags false, so an incomplete row still yields a record
// instead of being dropped.
std::unique_ptr<FriendData> readFriend(const ordered_json& row)
{
    return std::make_unique<FriendData>(
        JSONHelper::optInt(row, "userid", -1), JSONHelper::optString(row, "idcode"), JSONHelper::optString(row, "name"),
        iconText(row), JSONHelper::optInt(row, "gender", -1), JSONHelper::optInt64(row, "coin", -1),
        JSONHelper::optInt(row, "level", -1), JSONHelper::optInt(row, "exp", -1), JSONHelper::optInt(row, "exp2next", -1),
        JSONHelper::optInt(row, "win", -1), JSONHelper::optInt(row, "hand", -1), JSONHelper::optInt(row, "fantasy", -1),
        JSONHelper::optInt64(row, "biggestwin", -1), JSONHelper::optString(row, "facebookid"), isOne(row, "giftflag"),
        isOne(row, "online"), isOne(row, "isnew"), UserModel::readBestHand(JSONHelper::member(row, "besthand")));
}

} // namespace

FriendModel* FriendModel::getInstance()
{
    static FriendModel instance;
    return &instance;
}

void FriendModel::send(const char* className, const char* method, const ordered_json& arguments)
{
    RequestController::getInstance()->addCommand(this, className, method, arguments);
}

void FriendModel::searchUser(const std::string& name)
{
    send(Classes::PHP_USER, Functions::FUNCTION_SEARCH_USER, ordered_json{{"name", name}});
}

void FriendModel::addFriend(int uid)
{
    // The braces build an object, {"touid": 42} for user 42. The reply handlers read such keys
    // back from the command, so a key has to be renamed in both places.
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_ADD_FRIEND, ordered_json{{"touid", uid}});
}

void FriendModel::loadFriendRequest()
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_FRIEND_REQUEST, ordered_json::object());
}

// Only builds the command and does not queue it; the caller receives the raw pointer and has to
// pass it on. The reply still comes to this model and is handled like that of loadFriendRequest.
Command* FriendModel::getLoadFriendRequestCommand()
{
    return new Command(this, Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_FRIEND_REQUEST, ordered_json::object());
}

void FriendModel::agreeFriend(int uid)
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_AGREE_FRIEND, ordered_json{{"fromuid", uid}});
}

void FriendModel::refuseFriend(int uid)
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_REFUSE_FRIEND, ordered_json{{"fromuid", uid}});
}

void FriendModel::loadFriend()
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_FRIEND, ordered_json::object());
}

Command* FriendModel::getLoadFriendCommand()
{
    return new Command(this, Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_FRIEND, ordered_json::object());
}

void FriendModel::deleteFriend(const std::vector<int>& uids)
{
    // All ids travel in one request: deleting 3 and 5 sends {"userids": [3, 5]}, and
    // responseDeleteFriend walks the same array.
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_DELETE_FRIEND, ordered_json{{"userids", uids}});
}

void FriendModel::loadGift()
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_GIFT, ordered_json::object());
}

Command* FriendModel::getLoadGiftCommand()
{
    return new Command(this, Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_GIFT, ordered_json::object());
}

void FriendModel::sendGift(int uid)
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_SEND_GIFT, ordered_json{{"touid", uid}});
}

void FriendModel::receiveGift(int fromUid)
{
    send(Classes::PHP_SOCIAL, Functions::FUNCTION_RECEIVE_GIFT, ordered_json{{"fromuid", fromUid}});
}

std::vector<FriendData*> FriendModel::getFriends() const
{
    return pointers(friends_);
}

// Filters by the online flag of the last friend list reply, keeping its order; it does not ask the
// server.
std::vector<FriendData*> FriendModel::getOnlinFriends() const
{
    std::vector<FriendData*> online;
    for (const auto& item : friends_) {
        if (item->getOnline()) {
            online.push_back(item.get());
        }
    }
    return online;
}

FriendData* FriendModel::getFriend(int uid) const
{
    return findFirst(friends_, &FriendData::getUserID, uid);
}

bool FriendModel::isFriend(int uid) const
{
    return getFriend(uid) != nullptr;
}

std::vector<AddFriendData*> FriendModel::getAddFriends() const
{
    return pointers(addFriends_);
}

AddFriendData* FriendModel::getAddFriend(int uid) const
{
    return findFirst(addFriends_, &AddFriendData::getUserID, uid);
}

void FriendModel::deleteAddFriend(int uid)
{
    const AddFriendData* request = getAddFriend(uid);
    if (request == nullptr) {
        return;
    }
    // Done before the erase, which destroys the record behind request. The refusal's reply may
    // then find no record, which responseAgreeOrRefuseFriend allows for.
    if (!request->getHasDeal()) {
        refuseFriend(uid);
    }
    eraseFirst(addFriends_, &AddFriendData::getUserID, uid);
}

// A request counts only while it is both new and unanswered, so answering it or calling
// setAllAddFriendNotNew ends the hint.
bool FriendModel::hasNewAddFriend() const
{
    return std::any_of(addFriends_.begin(), addFriends_.end(),
                       [](const auto& request) { return request->getIsNew() && !request->getHasDeal(); });
}

void FriendModel::setAllAddFriendNotNew()
{
    for (const auto& request : addFriends_) {
        request->setIsNew(false);
    }
}

std::vector<AddFriendData*> FriendModel::getSearchUser() const
{
    return pointers(searchUsers_);
}

void FriendModel::clearSearchUser()
{
    searchUsers_.clear();
}

std::vector<GiftData*> FriendModel::getGifts() const
{
    return pointers(gifts_);
}

// Gives the sender's earliest gift in the list, opened or not.
GiftData* FriendModel::getGift(int fromUid) const
{
    return findFirst(gifts_, &GiftData::getFromId, fromUid);
}

void FriendModel::deleteGift(int fromUid)
{
    eraseFirst(gifts_, &GiftData::getFromId, fromUid);
}

bool FriendModel::hasNotOpenGift() const
{
    return std::any_of(gifts_.begin(), gifts_.end(), [](const auto& gift) { return !gift->getIsOpen(); });
}

void FriendModel::clearFriendsData()
{
    friends_.clear();
}

void FriendModel::clearAddFriendsData()
{
    addFriends_.clear();
}

void FriendModel::clearGiftsData()
{
    gifts_.clear();
}

// Empties the lists without raising events, and leaves requests already sent alone: their replies
// fill the lists again.
void FriendModel::clearData()
{
    clearFriendsData();
    clearAddFriendsData();
    clearGiftsData();
    clearSearchUser();
}

// An unknown method name falls through without effect, so a new request needs its own branch here.
void FriendModel::processResult(std::string method, const ordered_json& result, const Command* command)
{
    if (method == Functions::FUNCTION_SEARCH_USER) {
        responseSearchUser(result);
    } else if (method == Functions::FUNCTION_ADD_FRIEND) {
        // The search row gives its own feedback; the outcome changes nothing here.
    } else if (method == Functions::FUNCTION_LOAD_FRIEND_REQUEST) {
        responseLoadFriendRequest(result);
    } else if (method == Functions::FUNCTION_AGREE_FRIEND) {
        responseAgreeOrRefuseFriend(result, command, true);
    } else if (method == Functions::FUNCTION_REFUSE_FRIEND) {
        responseAgreeOrRefuseFriend(result, command, false);
    } else if (method == Functions::FUNCTION_LOAD_FRIEND) {
        responseLoadFriend(result);
    } else if (method == Functions::FUNCTION_DELETE_FRIEND) {
        responseDeleteFriend(result, command);
    } else if (method == Functions::FUNCTION_LOAD_GIFT) {
        responseLoadGift(result);
    } else if (method == Functions::FUNCTION_SEND_GIFT) {
        responseSendGift(result, command);
    } else if (method == Functions::FUNCTION_RECEIVE_GIFT) {
        responseReceiveGift(result, command);
    }
}

// Only gifts and searches report a failure to the listener. A failed list load changes nothing,
// and the old list stays in use.
void FriendModel::requestFailed(const Command* command)
{
    const std::string& method = command->getMethod();
    if (method == Functions::FUNCTION_SEND_GIFT) {
        FriendEvents::get()->sendGiftFailed(JSONHelper::optInt(command->getArguments(), "touid", -1));
    } else if (method == Functions::FUNCTION_RECEIVE_GIFT) {
        FriendEvents::get()->openGiftFailed(JSONHelper::optInt(command->getArguments(), "fromuid", -1));
    } else if (method == Functions::FUNCTION_SEARCH_USER) {
        FriendEvents::get()->searchFriendFailed();
    }
}

void FriendModel::responseSearchUser(const ordered_json& result)
{
    // The old hits go first, so a reply that is no array leaves an empty list and still ends in
    // searchFriendSuccess.
    clearSearchUser();
    for (const ordered_json& row : elements(result)) {
        searchUsers_.push_back(std::make_unique<AddFriendData>(JSONHelper::optInt(row, "userid", -1),
                                                               JSONHelper::optString(row, "name"), iconText(row),
                                                               JSONHelper::optString(row, "facebookid")));
    }
    FriendEvents::get()->searchFriendSuccess();
}

void FriendModel::responseLoadFriendRequest(const ordered_json& result)
{
    clearAddFriendsData();
    for (const ordered_json& row : elements(result)) {
        addFriends_.push_back(std::make_unique<AddFriendData>(
            JSONHelper::optInt(row, "userid", -1), JSONHelper::optString(row, "name"), iconText(row),
            JSONHelper::optString(row, "facebookid"), JSONHelper::optInt(row, "requesttime", -1)));
    }
    // Posted after the list is complete, since receivers may read it straight away.
    engine::NotificationCenter::getInstance()->postNotification(Messages::LOAD_FRIEND_REQUEST_FINISH);
    LobbyEvents::get()->checkShining();
}

void FriendModel::responseAgreeOrRefuseFriend(const ordered_json& result, const Command* command, bool agree)
{
    // On an error the request stays unanswered, so it can be answered again.
    if (!succeeded(result)) {
        return;
    }
    if (agree) {
        // The reply carries no friend record for the list, so the whole list is fetched again. A
        // refusal changes no friend and skips this.
        loadFriend();
    }
    AddFriendData* request = getAddFriend(JSONHelper::optInt(command->getArguments(), "fromuid", -1));
    if (request != nullptr) {
        request->setHasDeal(true);
    }
}

void FriendModel::responseLoadFriend(const ordered_json& result)
{
    // An error object is no list: taking it for an empty one would delete every conversation file.
    if (!result.is_array()) {
        engine::Log::print("FriendModel: friend list reply is not a list, kept the old one");
        return;
    }
    clearFriendsData();
    for (const ordered_json& row : result) {
        friends_.push_back(readFriend(row));
    }
    // Must run after the rebuild: it drops the conversations of people who are no longer friends,
    // and against a cleared list that would be all of them.
    FriendModelLinks::get()->removeNotFriMsg();
    engine::NotificationCenter::getInstance()->postNotification(Messages::LOAD_FRIEND_FINISH);
    FriendEvents::get()->refreshListTab(FriendEvents::TAB_FRIENDS);
    PrivateRoomEvents::get()->refreshFriendList();
}

void FriendModel::responseDeleteFriend(const ordered_json& result, const Command* command)
{
    if (!succeeded(result)) {
        return;
    }
    // The friends themselves are not erased here; they stay in friends_ until the reply to this
    // reload replaces the list.
    loadFriend();
    for (const ordered_json& id : elements(JSONHelper::member(command->getArguments(), "userids"))) {
        // An entry that is not an integer becomes -1 instead of making get throw.
        const int uid = id.is_number_integer() ? id.get<int>() : -1;
        deleteGift(uid);
        deleteAddFriend(uid);
        FriendModelLinks::get()->deleteMsgByUid(uid);
    }
    // Raised once after the loop, not per deleted friend. The friends tab is refreshed later by
    // responseLoadFriend.
    FriendEvents::get()->refreshListTab(FriendEvents::TAB_GIFTS);
    FriendEvents::get()->refreshListTab(FriendEvents::TAB_MESSAGES);
}

void FriendModel::responseLoadGift(const ordered_json& result)
{
    // The reply replaces the whole list, including the opened marks set by responseReceiveGift.
    clearGiftsData();
    for (const ordered_json& row : elements(result)) {
        gifts_.push_back(std::make_unique<GiftData>(
            JSONHelper::optInt(row, "type", -1), JSONHelper::optInt(row, "fromuid", -1),
            JSONHelper::optInt64(row, "giftcoin", -1), JSONHelper::optString(row, "name"),
            JSONHelper::optInt(row, "sendtime", -1), iconText(row), JSONHelper::optString(row, "facebookid")));
    }
    FriendEvents::get()->refreshListTab(FriendEvents::TAB_GIFTS);
    LobbyEvents::get()->checkShining();
}

void FriendModel::responseSendGift(const ordered_json& result, const Command* command)
{
    // Read from the sent arguments, so that a failure can also be reported for the right user.
    const int uid = JSONHelper::optInt(command->getArguments(), "touid", -1);
    if (!succeeded(result)) {
        FriendEvents::get()->sendGiftFailed(uid);
        return;
    }
    FriendData* friendData = getFriend(uid);
    // The friend may have left the list since the gift was sent; the success is reported all the
    // same.
    if (friendData != nullptr) {
        friendData->setGiftFlag(false);
    }
    FriendEvents::get()->sendGiftSuccess(uid);
}

void FriendModel::responseReceiveGift(const ordered_json& result, const Command* command)
{
    const int uid = JSONHelper::optInt(command->getArguments(), "fromuid", -1);
    if (!succeeded(result)) {
        FriendEvents::get()->openGiftFailed(uid);
        return;
    }
    // A sender's gifts are opened one by one: an opened one must not take the next one's answer.
    const auto unopened = std::find_if(gifts_.begin(), gifts_.end(), [uid](const auto& gift) {
        // With two gifts from user 42 and the first already opened, the search passes over the
        // first and stops at the second.
        return gift->getFromId() == uid && !gift->getIsOpen();
    });
    // The gift may be gone when the list was rebuilt or the gift deleted in the meantime; the
    // chips are still updated below.
    if (unopened != gifts_.end()) {
        (*unopened)->setIsOpen(true);
    }
    // Raised before the new total is stored: a listener that reads the user's chips in this call
    // still sees the old amount.
    FriendEvents::get()->openGiftSuccess(uid);
    // Without the new total the chips stay as they are rather than becoming -1.
    User* user = UserModel::getInstance()->getUser();
    if (JSONHelper::member(result, "allcoin").is_null()) {
        engine::Log::print("FriendModel: receiveGift answered without allcoin, the chips stay");
    } else if (user != nullptr) {
        // The server's total replaces the amount; nothing is added locally, so handling the same
        // reply twice would not count the gift twice.
        user->setCoin(JSONHelper::optInt64(result, "allcoin", -1));
    }
    // Comes after setCoin so that the lobby reads the new amount. It is raised even when the chips
    // stayed as they were.
    LobbyEvents::get()->changeUserCoinNum();
    LobbyEvents::get()->checkShining();
}
