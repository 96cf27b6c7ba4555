#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/DailySpecialOfferData.h"
#include "model/DiscountData.h"
#include "model/PosterData.h"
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

    // Offer state written by the lobby data at login.
    void setDiscountData(const DiscountData& value) { discountData_ = value; }
    const DiscountData& getDiscountData() const { return discountData_; }
    void setDailySpecialOfferRefreshTime(int serverSeconds) { dailySpecialOfferRefreshTime_ = serverSeconds; }
    int getDailySpecialOfferRefreshTime() const { return dailySpecialOfferRefreshTime_; }
    void setHaveDailySpecialOffer(bool value) { haveDailySpecialOffer_ = value; }
    bool getHaveDailySpecialOffer() const { return haveDailySpecialOffer_; }
    void setDailySpecialOfferPosterData(const PosterData& value) { dailySpecialOfferPosterData_ = value; }
    PosterData getDailySpecialOfferPosterData() const { return dailySpecialOfferPosterData_; }
    void setDailySpecialOfferData(const DailySpecialOfferData& value) { dailySpecialOfferData_ = value; }
    DailySpecialOfferData getDailySpecialOfferData() const { return dailySpecialOfferData_; }
    void setShow30MinOffer(bool value) { show30MinOffer_ = value; }
    bool getShow30MinOffer() const { return show30MinOffer_; }
    void setClientShow30MinOffer(bool value) { clientShow30MinOffer_ = value; }
    bool getClientShow30MinOffer() const { return clientShow30MinOffer_; }
    void set30MinOfferLeftTime(int seconds) { thirtyMinOfferLeftTime_ = seconds; }
    int get30MinOfferLeftTime() const { return thirtyMinOfferLeftTime_; }
    void set30MinOfferPosterUrl(const std::string& url) { thirtyMinOfferPosterUrl_ = url; }
    const std::string& get30MinOfferPosterUrl() const { return thirtyMinOfferPosterUrl_; }
    void setFreeChipsMoreReward(bool value) { freeChipsMoreReward_ = value; }
    bool getFreeChipsMoreReward() const { return freeChipsMoreReward_; }

    // The offer timers run from the lobby data on; clearData stops them and resets every offer.
    void startUpdate() { updating_ = true; }
    // Hands the product and the user's id to the platform's billing.
    void buyItem(const std::string& productId);
    bool isUpdating() const { return updating_; }
    void clearData();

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
    DiscountData discountData_;
    int dailySpecialOfferRefreshTime_ = 0;
    bool haveDailySpecialOffer_ = false;
    PosterData dailySpecialOfferPosterData_;
    DailySpecialOfferData dailySpecialOfferData_;
    bool show30MinOffer_ = false;
    bool clientShow30MinOffer_ = false;
    int thirtyMinOfferLeftTime_ = 0;
    std::string thirtyMinOfferPosterUrl_;
    bool freeChipsMoreReward_ = false;
    bool updating_ = false;
    std::vector<std::unique_ptr<ProductItemData>> products_;
};
