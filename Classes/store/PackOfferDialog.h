#pragma once

#include <cstdint>
#include <string>

#include "common/BaseDialog.h"
#include "resources/R.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BaseButton;
class ProductItemData;

// A pack sold on the store's frame: its title picture, two bulleted lines ("get <chips>
// immediately" and a second line of text, a yellow amount and more text), Buy and Later at the
// bottom. Buy closes the dialog and buys the catalogue's pack of the dialog's product type; Later
// only closes it.
class PackOfferDialog : public BaseDialog {
public:
    void show() override;
    void hide() override;
    void layout() override;

    void buyCallback();
    void laterCallback();

    engine::Label* getChipsLabel() const { return chips_; }
    BaseButton* getBuyButton() const { return buyButton_; }
    BaseButton* getLaterButton() const { return laterButton_; }

protected:
    PackOfferDialog(int productType, const char* titlePicture);

    // The frame and both lines, with the second line's leading and closing texts; false when a part
    // cannot be made. Parts a dialog adds go above these.
    bool initPack(const std::string& secondLead, const std::string& secondTail);
    // The catalogue's pack of this type, if it has one.
    const ProductItemData* product() const;
    // The pack's chips on the first line, the amount on the second.
    void setAmounts(const ProductItemData& pack, int64_t secondAmount);
    // The selling parts: both lines with their bullets, Buy and Later.
    void setSaleVisible(bool visible);
    void layoutLines();

    static engine::Label* createLine(const std::string& text, int colour);
    // The text with its first "%s" taken by the value.
    static std::string fill(R::string::name id, const std::string& value);

    engine::Sprite* frame() const { return frame_; }
    engine::Label* secondAmount() const { return secondAmount_; }
    engine::Label* secondTail() const { return secondTail_; }

private:
    const int productType_;
    const char* const titlePicture_;
    engine::Sprite* frame_ = nullptr; // children of the animation node
    engine::Sprite* title_ = nullptr;
    engine::Sprite* bullet1_ = nullptr;
    engine::Sprite* bullet2_ = nullptr;
    engine::Label* get_ = nullptr;
    engine::Label* chips_ = nullptr;
    engine::Label* immediately_ = nullptr;
    engine::Label* secondLead_ = nullptr;
    engine::Label* secondAmount_ = nullptr;
    engine::Label* secondTail_ = nullptr;
    BaseButton* buyButton_ = nullptr; // in the dialog's menu
    BaseButton* laterButton_ = nullptr;
};
