#pragma once

#include "common/BaseDialog.h"

// The lobby's stake choice.
// Its contents come with its own screens; until then it only opens and closes.
class StakeSelectDialog : public BaseDialog {
public:
    static StakeSelectDialog* create();

    void show() override;
    void hide() override;

    void changeUserCoinNum() {}

protected:
    StakeSelectDialog() = default;
};
