#pragma once

#include "common/MainLayer.h"

// The login screen.
class LoginLayer : public MainLayer {
public:
    static LoginLayer* create();
    bool init() override;

    void startLoading();
    // The attempt ended without a session: the network notice.
    void loginFailed();

protected:
    LoginLayer() = default;
};
