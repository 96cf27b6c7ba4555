#pragma once

#include "common/BaseDialog.h"

// The lobby's profile panel (name, avatar, level, chips).
// Its contents come with its own screens; until then it only opens and closes.
class UserInfoDialog : public BaseDialog {
public:
    static UserInfoDialog* create();

    void show() override;
    void hide() override;

    void refreshUserInfo() {}
    void setName() {}
    void setHeadIcon() {}

protected:
    UserInfoDialog() = default;
};
