#pragma once

#include "common/BaseButton.h"
#include "common/BaseDialog.h"

class DynamicImage;

// An offer shown as its poster alone over the shade, with an invisible area over the picture's
// centre that acts on the offer and an invisible corner at its top right that closes it. The
// picture's own size, once it is there, sizes the dialog.
class PosterOfferDialog : public BaseDialog {
public:
    void show() override;
    void hide() override;
    void layout() override;

    DynamicImage* getPicture() const { return picture_; }
    BaseButton* getInsideButton() const { return insideButton_; }
    BaseButton* getCloseButton() const { return closeButton_; }

protected:
    PosterOfferDialog() = default;

    // The dialog with these taps for the centre and the corner, laid out; false when a part cannot be
    // made.
    bool initPoster(BaseButton::Callback inside, BaseButton::Callback close);

private:
    BaseButton* insideButton_ = nullptr; // in the menu
    BaseButton* closeButton_ = nullptr;
    DynamicImage* picture_ = nullptr;    // in the animation node
};
