#pragma once

#include <nlohmann/json.hpp>

class RequestTask;

// Opens a session with the web service, as a guest or with a Facebook account.
class LoginModel {
public:
    static LoginModel* getInstance();

    virtual bool getIsFirstLogin() const { return isFirstLogin_; }
    virtual void setIsFirstLogin(bool value) { isFirstLogin_ = value; }

    void loginAsGuest();
    void loginByFB(bool dropGuest);

    // The reply dispatch calls these for a login task, whatever the reply's code.
    void requestResponsed(const RequestTask* task, const nlohmann::ordered_json& result);
    void requestFailed(const RequestTask* task);

    void saveLoginType();
    void checkUpdateChannel(int userId);

    virtual ~LoginModel() = default;
    LoginModel(const LoginModel&) = delete;
    LoginModel& operator=(const LoginModel&) = delete;

private:
    LoginModel();
    void replaceGuestDeviceID();

    bool isFirstLogin_ = false;
    // The guest account is dropped only once the server has accepted the Facebook login.
    bool dropGuestPending_ = false;
};
