#pragma once

#include <string>

#include "common/BaseDialog.h"

// The lobby's avatar choice.
// Its contents come with its own screens; until then it only opens and closes.
class HeadSelectDialog : public BaseDialog {
public:
    static HeadSelectDialog* create();

    void show() override;
    void hide() override;

    void refreshCustomIcon(const std::string&) {}
    void saveCustomIconDelay() {}

protected:
    HeadSelectDialog() = default;
};
