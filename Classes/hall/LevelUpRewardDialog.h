#pragma once

#include "common/BaseDialog.h"

class LevelUpData;

// The level-up reward.
// Its contents come with its own screens; until then it only opens and closes.
class LevelUpRewardDialog : public BaseDialog {
public:
    static LevelUpRewardDialog* create();

    void show() override;
    void hide() override;

    void setInfo(const LevelUpData&) {}

protected:
    LevelUpRewardDialog() = default;
};
