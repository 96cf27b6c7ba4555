#pragma once

#include "common/BaseDialog.h"

// The lobby's tutorial start prompt, made with the other lobby dialogs and never shown.
// Its contents come with its own screens; until then it only opens and closes.
class StartTutorialDialog : public BaseDialog {
public:
    static StartTutorialDialog* create();

    void show() override;
    void hide() override;

protected:
    StartTutorialDialog() = default;
};
