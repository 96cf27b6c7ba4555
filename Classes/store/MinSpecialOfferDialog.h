#pragma once

#include <string>

#include "common/BaseDialog.h"

class BaseButton;
class DynamicImage;

// The poster of the thirty-minute offer, shown once when the offer starts: a tap inside it opens
// the store, which then sells the offer's packs; the invisible top-right corner only closes it.
class MinSpecialOfferDialog : public BaseDialog {
public:
    static MinSpecialOfferDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    // The pre-downloaded picture of the URL.
    void setData(const std::string& url);
    void insideCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

    DynamicImage* getPicture() const { return picture_; }
    BaseButton* getInsideButton() const { return insideButton_; }
    BaseButton* getCloseButton() const { return closeButton_; }

protected:
    MinSpecialOfferDialog() = default;

private:
    bool initItems();

    BaseButton* insideButton_ = nullptr; // in the menu
    BaseButton* closeButton_ = nullptr;
    DynamicImage* picture_ = nullptr;    // in the animation node
};
