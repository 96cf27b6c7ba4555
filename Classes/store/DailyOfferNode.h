#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

class BaseButton;
class DailySpecialOfferData;
class DynamicImage;
class DailyOfferCoinNode;

// The daily special offer on top of the store's rows: its picture, chips, the struck-through old
// price and a price button that buys it. Hidden while there is no offer.
class DailyOfferNode : public engine::Node {
public:
    static constexpr float MAX_CHIPS_WIDTH = 270;
    static constexpr float MAX_OLD_PRICE_WIDTH = 100;

    static DailyOfferNode* create();

    bool init() override;
    void setSpecialOfferData(bool hasOffer, DailySpecialOfferData offer);
    void buyCallbcak(engine::Ref* sender);
    // ":" dollars ";" two-digit cents, for the old-price digit pictures.
    static std::string getOpriceStr(int cents);

    const std::string& getProductId() const { return productId_; }
    DynamicImage* getPicture() const { return picture_; }
    DailyOfferCoinNode* getChips() const { return chips_; }
    engine::Label* getOldPrice() const { return oldPrice_; }
    engine::Sprite* getStrikeLine() const { return strikeLine_; }
    BaseButton* getPriceButton() const { return priceButton_; }
    engine::Label* getPriceLabel() const { return priceLabel_; }

private:
    DailyOfferNode() = default;
    void layout();

    engine::Sprite* background_ = nullptr; // children, in drawing order
    DynamicImage* picture_ = nullptr;
    DailyOfferCoinNode* chips_ = nullptr;
    engine::Label* oldPrice_ = nullptr;
    engine::Sprite* strikeLine_ = nullptr;
    BaseButton* priceButton_ = nullptr;    // in the menu
    engine::Menu* menu_ = nullptr;
    engine::Label* priceLabel_ = nullptr;  // child of the price button
    std::string productId_;
};
