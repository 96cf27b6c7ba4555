#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/AddFriendData.h"
#include "model/BaseModel.h"
#include "model/FriendData.h"
#include "model/GiftData.h"

// The user's friends, incoming friend requests, received gifts and last search hits, with the
// "Social" calls that change them. Each list is rebuilt whole from its reply; the getters hand out
// the model's own records, which die at the next rebuild of their list.
class FriendModel : public BaseModel {
public:
    static FriendModel* getInstance();

    void searchUser(const std::string& name);
    void addFriend(int uid);
    void loadFriendRequest();
    Command* getLoadFriendRequestCommand();
    void agreeFriend(int uid);
    void refuseFriend(int uid);
    void loadFriend();
    Command* getLoadFriendCommand();
    void deleteFriend(const std::vector<int>& uids);
    void loadGift();
    Command* getLoadGiftCommand();
    void sendGift(int uid);
    void receiveGift(int fromUid);

    std::vector<FriendData*> getFriends() const;
    std::vector<FriendData*> getOnlinFriends() const;
    FriendData* getFriend(int uid) const;
    bool isFriend(int uid) const;

    std::vector<AddFriendData*> getAddFriends() const;
    AddFriendData* getAddFriend(int uid) const;
    // A request not yet answered is refused on the server first.
    void deleteAddFriend(int uid);
    bool hasNewAddFriend() const;
    void setAllAddFriendNotNew();

    std::vector<AddFriendData*> getSearchUser() const;
    void clearSearchUser();

    std::vector<GiftData*> getGifts() const;
    GiftData* getGift(int fromUid) const;
    void deleteGift(int fromUid);
    bool hasNotOpenGift() const;

    void clearFriendsData();
    void clearAddFriendsData();
    void clearGiftsData();
    void clearData();

    void requestFailed(const Command* command) override;
    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;

private:
    FriendModel() = default;

    void send(const char* className, const char* method, const nlohmann::ordered_json& arguments);
    void responseSearchUser(const nlohmann::ordered_json& result);
    void responseLoadFriendRequest(const nlohmann::ordered_json& result);
    void responseAgreeOrRefuseFriend(const nlohmann::ordered_json& result, const Command* command, bool agree);
    void responseLoadFriend(const nlohmann::ordered_json& result);
    void responseDeleteFriend(const nlohmann::ordered_json& result, const Command* command);
    void responseLoadGift(const nlohmann::ordered_json& result);
    void responseSendGift(const nlohmann::ordered_json& result, const Command* command);
    void responseReceiveGift(const nlohmann::ordered_json& result, const Command* command);

    std::vector<std::unique_ptr<FriendData>> friends_;
    std::vector<std::unique_ptr<AddFriendData>> addFriends_;
    std::vector<std::unique_ptr<AddFriendData>> searchUsers_;
    std::vector<std::unique_ptr<GiftData>> gifts_;
};
