#pragma once

#include "model/EventsSlot.h"

// What the login model tells and asks the login controller; LoginManager listens (made at the
// app's start, before any login can be tried).
class LoginEvents : public EventsSlot<LoginEvents> {
public:
    virtual ~LoginEvents() = default;

    virtual int getTryLoginType() const { return 0; }
    virtual void setTryLoginType(int) {}
    virtual void loginSuccess() {}
    virtual void loginFailed() {}
    virtual void showBindFbConfirmNotification() {}
};
