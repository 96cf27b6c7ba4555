#pragma once

#include "common/BaseDialog.h"

// The daily login reward.
// Its contents come with its own screens; until then it only opens and closes.
class LoginRewardDialog : public BaseDialog {
public:
    static LoginRewardDialog* create();

    void show() override;
    void hide() override;

protected:
    LoginRewardDialog() = default;
};
