#pragma once

#include "common/BaseDialog.h"

// The stored hands of this table.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class ResultDetailDialog : public BaseDialog {
public:
    static ResultDetailDialog* create();

    void show() override;
    void hide() override;

protected:
    ResultDetailDialog() = default;
};
