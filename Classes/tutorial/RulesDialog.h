#pragma once

#include "common/BaseDialog.h"

// The rules help (Pineapple rules, card types, royalties).
// Its contents come with its own screens; until then it only opens and closes.
class RulesDialog : public BaseDialog {
public:
    static RulesDialog* create();

    void show() override;
    void hide() override;

protected:
    RulesDialog() = default;
};
