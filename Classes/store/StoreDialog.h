#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class ClippingNode;
class Label;
class Sprite;
} // namespace engine

class BaseButton;
class CoinNode;
class ExtraChipsCountdownNode;
class DailyOfferNode;
class StoreItem;

// The chip store: the user's chips, the offer countdown, the free-chips and contact entries, the
// daily special offer panel and a grid of eight rows (the monthly offer, the new-player pack when
// it is on sale, then the chip packs). It reads the store model and never changes it.
class StoreDialog : public BaseDialog {
public:
    static constexpr int ROW_COUNT = 8;
    static constexpr float ROWS_WIDTH = 730;
    static constexpr float ROWS_HEIGHT_WITH_OFFER = 504;
    static constexpr float ROWS_HEIGHT = 428;
    static constexpr float UPPER_ROW_WITH_OFFER = 201;
    static constexpr float UPPER_ROW = 232;
    static constexpr float MAX_COIN_WIDTH = 160;

    static StoreDialog* create();

    ~StoreDialog() override;
    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;
    void show() override;
    void hide() override;
    void layout() override;
    void setBeforeShow() override;

    void initStoreItemsData();
    // Forwards of the store manager; each reads the store model again.
    virtual void refreshSpecialOfferData();
    virtual void refreshMonthOfferData();
    virtual void refreshNewGiftAndNormalData();
    void refreshExtraCountdown();
    void changeUserCoinNum();
    void setUserCoin();

    void closeCallback();
    void freeChipsCallback();
    void connectUsCallback();
    void monthlyOfferCallback();
    void giftCallback();

    engine::Node* getRowsContainer() const { return rows_; }
    const std::vector<StoreItem*>& getItems() const { return items_; }
    DailyOfferNode* getDailyOfferNode() const { return specialOffer_; }
    ExtraChipsCountdownNode* getCountdown() const { return countdown_; }
    CoinNode* getCoinNode() const { return coin_; }
    BaseButton* getCloseButton() const { return closeButton_; }
    BaseButton* getFreeChipsButton() const { return freeChipsButton_; }
    engine::Sprite* getFreeChipsNewBadge() const { return freeChipsNew_; }
    BaseButton* getContactButton() const { return contactButton_; }
    engine::Label* getContactLabel() const { return contactLabel_; }
    float getHeaderOffset() const { return headerOffset_; }

protected:
    StoreDialog() = default;

private:
    bool initItems();
    bool initHeader();
    bool initRows();
    void layoutItems(bool hasOffer);
    void layoutCoin();
    void layoutFooter(float footerOffset);

    engine::ClippingNode* backgroundClip_ = nullptr; // children of the animation node
    engine::ClippingNode* girlClip_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* girl_ = nullptr;
    BaseButton* closeButton_ = nullptr;              // in the dialog's menu
    CoinNode* coin_ = nullptr;
    ExtraChipsCountdownNode* countdown_ = nullptr;
    BaseButton* freeChipsButton_ = nullptr;          // in the dialog's menu
    engine::Sprite* freeChipsNew_ = nullptr;         // child of the free-chips button
    BaseButton* contactButton_ = nullptr;            // in the dialog's menu
    engine::Label* contactLabel_ = nullptr;
    engine::Node* rows_ = nullptr;
    DailyOfferNode* specialOffer_ = nullptr;       // child of the rows container
    std::vector<StoreItem*> items_;                  // children of the rows container
    float headerOffset_ = 0;
};
