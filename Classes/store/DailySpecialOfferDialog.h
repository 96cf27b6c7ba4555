#pragma once

#include "common/BaseDialog.h"

class BaseButton;
class DynamicImage;
class PosterData;

// The daily special offer's poster: the picture alone over the shade, an invisible buy area over
// its centre and an invisible close corner at its top right.
class DailySpecialOfferDialog : public BaseDialog {
public:
    static DailySpecialOfferDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    void setData(const PosterData& poster);
    // Buys the offer the store model holds now, whichever poster is shown.
    void insideCallback();
    void closeCallback();

    DynamicImage* getPicture() const { return picture_; }
    BaseButton* getInsideButton() const { return insideButton_; }
    BaseButton* getCloseButton() const { return closeButton_; }

protected:
    DailySpecialOfferDialog() = default;

private:
    bool initItems();

    BaseButton* insideButton_ = nullptr; // in the menu
    BaseButton* closeButton_ = nullptr;
    DynamicImage* picture_ = nullptr;    // in the animation node
};
