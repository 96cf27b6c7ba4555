#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

class BaseButton;
class ExtraCoinNode;
class ExtraRatioNode;
class ProductItemData;

// One cell of the store's grid: the monthly offer (kind 1), the new-player gift pack (kind 2) or a
// chip pack (kind 3). The first two open their own dialog through the row callback; a pack buys.
class StoreItem : public engine::Node {
public:
    static constexpr int KIND_NONE = 0;
    static constexpr int KIND_MONTHLY = 1;
    static constexpr int KIND_GIFT = 2;
    static constexpr int KIND_PRODUCT = 3;

    static StoreItem* create();

    bool init() override;
    // The product may be null: the row then shows its icon without price or caption.
    void showMonthly(const ProductItemData* product, bool bought, int secondsLeft);
    void showGiftPackage(const ProductItemData* product);
    void showProduct(const ProductItemData* product, int index);
    void setBtnCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void btnCallback(engine::Ref* sender);
    void layoutWithExtra(bool hasExtra);

    static std::string getIconPath(int index);
    // "=" and the chips, truncated to thousands ":", millions ";" or billions "<".
    static std::string getCoinStr(int64_t chips);

    int getKind() const { return kind_; }
    const std::string& getProductId() const { return productId_; }
    const std::string& getIconPicture() const { return iconPicture_; }
    engine::Label* getPriceLabel() const { return priceLabel_; }
    engine::Label* getChipsLabel() const { return chipsLabel_; }
    ExtraRatioNode* getExtraRatio() const { return extraRatio_; }
    ExtraCoinNode* getExtraCoin() const { return extraCoin_; }
    engine::Sprite* getMonthlyCaption() const { return monthlyCaption_; }
    engine::Sprite* getGiftCaption() const { return giftCaption_; }
    engine::Label* getDaysLabel() const { return daysLabel_; }
    BaseButton* getButton() const { return button_; }

private:
    StoreItem() = default;
    bool initItems();
    void layout();
    void setIcon(const std::string& path);
    void hideAllBut(std::initializer_list<engine::Node*> shown);

    std::function<void()> callback_;
    engine::Sprite* backgroundA_ = nullptr; // children
    engine::Sprite* backgroundB_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Label* chipsLabel_ = nullptr;
    ExtraRatioNode* extraRatio_ = nullptr;
    ExtraCoinNode* extraCoin_ = nullptr;
    engine::Sprite* monthlyCaption_ = nullptr;
    engine::Sprite* giftCaption_ = nullptr;
    engine::Label* daysLabel_ = nullptr;
    BaseButton* button_ = nullptr;          // in the menu
    engine::Menu* menu_ = nullptr;
    int kind_ = KIND_NONE;
    std::string productId_;
    std::string iconPicture_;
};
