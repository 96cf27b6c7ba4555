#pragma once

#include "common/MainLayer.h"

class LoginLayer;

// The login screen as its controller drives it; the login layer is one, and the app's start
// registers how to make it.
class LoginScreen : public MainLayer {
public:
    virtual LoginLayer* asLoginLayer() = 0;

    virtual void startLoading() = 0;
    virtual void loginFailed() = 0;
    virtual void restoreButtons() = 0;
    virtual void facebookAnswered() = 0;
};
