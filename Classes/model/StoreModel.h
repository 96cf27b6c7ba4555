#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/ProductItemData.h"

// The store model, as far as the web-service road needs it: the offer state from the lobby data
// and the catalogue from the server configuration.
class StoreModel : public BaseModel {
public:
    static StoreModel* getInstance();

    void setNewGiftPackageEnable(bool value) { newGiftPackageEnable_ = value; }
    bool getNewGiftPackageEnable() const { return newGiftPackageEnable_; }
    void setHaveBuyMonthOffer(bool value) { haveBuyMonthOffer_ = value; }
    bool getHaveBuyMonthOffer() const { return haveBuyMonthOffer_; }
    void setMonthOfferNextTime(int value) { monthOfferNextTime_ = value; }
    int getMonthOfferNextTime() const { return monthOfferNextTime_; }
    void setMonthOfferLeftTime(int value) { monthOfferLeftTime_ = value; }
    int getMonthOfferLeftTime() const { return monthOfferLeftTime_; }
    void setNextMonthRewardTime(int value) { nextMonthRewardTime_ = value; }
    int getNextMonthRewardTime() const { return nextMonthRewardTime_; }
    void setNextMonthRewardLeftTime(int value) { nextMonthRewardLeftTime_ = value; }
    int getNextMonthRewardLeftTime() const { return nextMonthRewardLeftTime_; }

    // Takes ownership.
    void addProductItem(ProductItemData* item);
    void clearProductItemDatas();
    std::vector<ProductItemData*> getProductItemDatas() const;

    Command* getLoadPromotionTypeCommand();
    // The type of the last "loadPackShow" reply: 4 daily offer, 5 new-player pack, 6 monthly card;
    // -1 before any reply or when the reply has none.
    int getPromotionType() const { return promotionType_; }

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    StoreModel() = default;

    bool newGiftPackageEnable_ = false;
    bool haveBuyMonthOffer_ = false;
    int monthOfferNextTime_ = 0;
    int monthOfferLeftTime_ = 0;
    int nextMonthRewardTime_ = 0;
    int nextMonthRewardLeftTime_ = 0;
    int promotionType_ = -1;
    std::vector<std::unique_ptr<ProductItemData>> products_;
};
