#pragma once

#include "common/BaseDialog.h"

// The lobby's settings panel.
// Its contents come with its own screens; until then it only opens and closes.
class SettingDialog : public BaseDialog {
public:
    static SettingDialog* create();

    void show() override;
    void hide() override;

protected:
    SettingDialog() = default;
};
