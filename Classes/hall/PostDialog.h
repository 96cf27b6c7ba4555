#pragma once

#include "common/BaseDialog.h"

class PosterData;

// The lobby's poster.
// Its contents come with its own screens; until then it only opens and closes.
class PostDialog : public BaseDialog {
public:
    static PostDialog* create();

    void show() override;
    void hide() override;

    void setPosterData(const PosterData&) {}

protected:
    PostDialog() = default;
};
