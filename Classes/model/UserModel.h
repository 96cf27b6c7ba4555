#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/User.h"

// Owns the one current user record and sends the user's own web-service calls. The record's
// identity is read off the main thread (web-service worker, game-server threads) under the mutex.
class UserModel : public BaseModel {
public:

    static UserModel* getInstance();

    // Main thread; null before the first login.
    User* getUser();
    void initUser();
    // A fresh record already carrying the new session's identity replaces the old one in one
    // step, so a reader never sees a record between its creation and its login.
    void initUser(int userId, const std::string& sessionId);
    void clearData();
    // Main thread: the identity is written under the same lock its readers take.
    void userLoginSuccess(int userId, const std::string& sessionId);
    // Any thread. Without a record: false, user id -1 and an empty session.
    bool getLoginIdentity(int& userId, std::string& sessionId) const;

    void responseLoadUserInfo(const nlohmann::ordered_json& info);
    void responseAfterDeskUserInfo(const nlohmann::ordered_json& info);

    void changeName(const std::string& name);
    void changeIcon(int icon);
    void loadUserCoin();
    void updateChannel(const std::string& referrer);
    std::string getDeviceID();

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

    // A best hand sent as [suit, rank, suit, rank, ...]; a lone last number is ignored and any pair
    // that is no card gives no hand at all.
    static std::vector<Poker> readBestHand(const nlohmann::ordered_json& cards);

private:
    UserModel();
    ~UserModel() override;

    // Whom the support mail names.
    std::string contactUserName();
    std::string contactUserId();

    void responseChangeName(const nlohmann::ordered_json& result, const Command* command);
    void responseChangeIcon(const nlohmann::ordered_json& result, const Command* command);
    void responseLoadUserCoin(const nlohmann::ordered_json& result);
    void responseUpdateChannel(const nlohmann::ordered_json& result);
    static int64_t readBiggestWin(const nlohmann::ordered_json& info);
    // The coin, record and level fields both user-info replies carry.
    static void setUserDetail(User& user, const nlohmann::ordered_json& info);
    int checkLesson(int guide, int lesson);

    mutable std::mutex mutex_;
    std::unique_ptr<User> user_;
};
