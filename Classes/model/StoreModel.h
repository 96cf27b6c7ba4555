#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "model/BaseModel.h"
#include "model/DailyOfferData.h"
#include "model/DiscountData.h"
#include "model/PosterData.h"
#include "model/ProductItemData.h"

constexpr int PRODUCT_TYPE_NORMAL = 1;
constexpr int PRODUCT_TYPE_DISCOUNT = 2;
constexpr int PRODUCT_TYPE_30_MIN_OFFER = 3;
constexpr int PRODUCT_TYPE_DAILY_OFFER = 4;
constexpr int PRODUCT_TYPE_NEW_GIFT_PACKAGE = 5;
constexpr int PRODUCT_TYPE_MONTH_OFFER = 6;

// Everything the chip store sells and the timed offers around it. Lives on the main thread; the
// per-frame update runs from the lobby data at login until clearData. The only entry from another
// thread is verifyPurchaseAndroid, which only queues a command.
class StoreModel : public engine::Node, public BaseModel {
public:
    static constexpr int MONTH_OFFER_LENGTH = 2591999;
    static constexpr int MONTH_REWARD_PERIOD = 86400;
    // Settings key of the verifications whose transport failed, kept until the server answers.
    static constexpr const char* PENDING_VERIFY_KEY = "pending_purchase_verify";
    // Seconds before the first retry of a lost verification; doubles up to the cap.
    static constexpr int VERIFY_RETRY_FIRST = 5;
    static constexpr int VERIFY_RETRY_MAX = 300;

    static StoreModel* getInstance();

    StoreModel(const StoreModel&) = delete;
    StoreModel& operator=(const StoreModel&) = delete;

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

    virtual bool getHaveDailySpecialOffer() const { return haveDailySpecialOffer_; }
    virtual void setHaveDailySpecialOffer(bool value) { haveDailySpecialOffer_ = value; }
    virtual DailySpecialOfferData getDailySpecialOfferData() const { return dailySpecialOfferData_; }
    virtual void setDailySpecialOfferData(const DailySpecialOfferData& value) { dailySpecialOfferData_ = value; }
    virtual PosterData getDailySpecialOfferPosterData() const { return dailySpecialOfferPosterData_; }
    virtual void setDailySpecialOfferPosterData(const PosterData& value) { dailySpecialOfferPosterData_ = value; }
    virtual int getDailySpecialOfferRefreshTime() const { return dailySpecialOfferRefreshTime_; }
    virtual void setDailySpecialOfferRefreshTime(int serverSeconds) { dailySpecialOfferRefreshTime_ = serverSeconds; }
    virtual bool getHaveRefreshDailyOffer() const { return haveRefreshDailyOffer_; }
    virtual void setHaveRefreshDailyOffer(bool value) { haveRefreshDailyOffer_ = value; }
    virtual bool getNewGiftPackageEnable() const { return newGiftPackageEnable_; }
    virtual void setNewGiftPackageEnable(bool value) { newGiftPackageEnable_ = value; }
    virtual DiscountData getDiscountData() const { return discountData_; }
    virtual void setDiscountData(const DiscountData& value) { discountData_ = value; }
    virtual bool getHaveBuyMonthOffer() const { return haveBuyMonthOffer_; }
    virtual void setHaveBuyMonthOffer(bool value) { haveBuyMonthOffer_ = value; }
    virtual int getMonthOfferNextTime() const { return monthOfferNextTime_; }
    virtual void setMonthOfferNextTime(int value) { monthOfferNextTime_ = value; }
    virtual int getMonthOfferLeftTime() const { return monthOfferLeftTime_; }
    virtual void setMonthOfferLeftTime(int value) { monthOfferLeftTime_ = value; }
    virtual int getNextMonthRewardTime() const { return nextMonthRewardTime_; }
    virtual void setNextMonthRewardTime(int value) { nextMonthRewardTime_ = value; }
    virtual int getNextMonthRewardLeftTime() const { return nextMonthRewardLeftTime_; }
    virtual void setNextMonthRewardLeftTime(int value) { nextMonthRewardLeftTime_ = value; }
    virtual bool getShow30MinOffer() const { return show30MinOffer_; }
    virtual void setShow30MinOffer(bool value) { show30MinOffer_ = value; }
    virtual bool getClientShow30MinOffer() const { return clientShow30MinOffer_; }
    virtual void setClientShow30MinOffer(bool value) { clientShow30MinOffer_ = value; }
    virtual int get30MinOfferLeftTime() const { return thirtyMinOfferLeftTime_; }
    virtual void set30MinOfferLeftTime(int seconds) { thirtyMinOfferLeftTime_ = seconds; }
    virtual int get30MinOfferEndTime() const { return thirtyMinOfferEndTime_; }
    virtual void set30MinOfferEndTime(int serverSeconds) { thirtyMinOfferEndTime_ = serverSeconds; }
    virtual std::string get30MinOfferPosterUrl() const { return thirtyMinOfferPosterUrl_; }
    virtual void set30MinOfferPosterUrl(const std::string& url) { thirtyMinOfferPosterUrl_ = url; }
    virtual int getPromotionType() const { return promotionType_; }
    virtual void setPromotionType(int value) { promotionType_ = value; }
    virtual bool getFreeChipsMoreReward() const { return freeChipsMoreReward_; }
    virtual void setFreeChipsMoreReward(bool value) { freeChipsMoreReward_ = value; }

    void update(float dt) override;

    // Takes ownership.
    void addProductItem(ProductItemData* item);
    void clearProductItemDatas();
    // The rows refer to the model's own records, which callers never delete.
    std::vector<ProductItemData*> getProductItemDatas() const;
    std::vector<ProductItemData*> getProductItemDatas(int type) const;
    // The chip packs the store lists now.
    std::vector<ProductItemData*> getNormalProductItemDatas() const;
    ProductItemData* getProductItemData(int type) const;
    ProductItemData* getProductItemData(const std::string& productId) const;

    void loadSpecialOffer();
    void loadPromotionType();
    // A new "loadPackShow" command for the login batch, which owns it.
    Command* getLoadPromotionTypeCommand();
    void startShow30mOffer();

    void startUpdate();
    bool isUpdating() const { return updating_; }
    void clearData();

    // Hands the purchase to the platform billing; the outcome comes back through verifyPurchaseAndroid.
    void buyItem(const std::string& productId);
    // Any thread: only queues the verification.
    void verifyPurchaseAndroid(const std::string& purchaseData, const std::string& signature);
    void verifyPurchaseIOS(int userId, const std::string& receipt, const std::string& transactionId);

    // Verifications waiting for a retry after a lost transport (for the settings and the tests).
    std::size_t pendingVerifyCount() const { return pending_.size(); }

private:
    StoreModel();
    ~StoreModel() override;

    struct PendingVerify {
        std::string purchaseData;
        std::string signature;
        int attempts = 0;
        int dueTime = 0;
        bool inFlight = false;
    };

    void responseLoadSpecialOffer(const nlohmann::ordered_json& result);
    void responseLoadPromotionType(const nlohmann::ordered_json& result);
    void responseVerifyPurchaseAndroid(const nlohmann::ordered_json& result, const Command* command);
    void responseVerifyPurchaseIOS(const nlohmann::ordered_json& result);
    // Steps common to both platforms' replies: the product's effects and the new chip total.
    void creditPurchase(const std::string& productId, int userId, int64_t coin);
    void applyProductEffects(const ProductItemData& product);

    void updateDailyOffer(int now);
    void updateDiscount(int now);
    void updateMonthOffer(int now);
    void update30MinOffer(int now);

    void sendVerify(PendingVerify& pending);
    void retryDueVerifications(int now);
    void verifyAnswered(const Command* command);
    void verifyLost(const Command* command);
    void loadPendingVerifications();
    void savePendingVerifications() const;

    bool haveDailySpecialOffer_ = false;
    DailySpecialOfferData dailySpecialOfferData_;
    PosterData dailySpecialOfferPosterData_;
    int dailySpecialOfferRefreshTime_ = 0;
    bool haveRefreshDailyOffer_ = false;
    bool newGiftPackageEnable_ = false;
    DiscountData discountData_;
    bool haveBuyMonthOffer_ = false;
    int monthOfferNextTime_ = 0;
    int monthOfferLeftTime_ = 0;
    int nextMonthRewardTime_ = 0;
    int nextMonthRewardLeftTime_ = 0;
    bool show30MinOffer_ = false;
    bool clientShow30MinOffer_ = false;
    int thirtyMinOfferLeftTime_ = 0;
    int thirtyMinOfferEndTime_ = 0;
    std::string thirtyMinOfferPosterUrl_;
    int promotionType_ = -1;
    bool freeChipsMoreReward_ = false;
    std::vector<std::unique_ptr<ProductItemData>> products_;

    bool updating_ = false;
    std::vector<PendingVerify> pending_;
    // Tokens confirmed in this session: a verification answered twice is confirmed and reported once.
    std::set<std::string> confirmedTokens_;
};
