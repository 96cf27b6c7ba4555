#pragma once

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"

// The friend model, as far as the web-service road needs it.
class FriendModel : public BaseModel {
public:
    static FriendModel* getInstance();

    void loadFriendRequest();
    Command* getLoadFriendRequestCommand();
    void loadFriend();
    Command* getLoadFriendCommand();
    void loadGift();
    Command* getLoadGiftCommand();
    void clearData();

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    FriendModel() = default;
};
