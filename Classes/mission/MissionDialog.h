#pragma once

#include "common/BaseDialog.h"

// The lobby's mission dialog (daily, event and common missions).
// Its contents come with its own screens; until then it only opens and closes.
class MissionDialog : public BaseDialog {
public:
    static MissionDialog* create();

    void show() override;
    void hide() override;

protected:
    MissionDialog() = default;
};
