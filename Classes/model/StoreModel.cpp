/*
 * Keeps the store's products and the timed offers around them, and has purchases verified by the
 * server. Requests go out through RequestController and come back in processResult or
 * requestFailed, which pick a handler by method name; the handlers change the fields first and
 * then tell the store, lobby or table listeners. Between startUpdate and clearData, the per-frame
 * update compares server time with the stored end times and resends verifications that were lost.
 * Those wait in pending_ and are mirrored in the settings, so they outlast clearData.
 */
#include "model/StoreModel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "model/LobbyEvents.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/StoreEvents.h"
#include "model/TableEvents.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/DownLoadManager.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "utils/BuyUtil.h"
#include "utils/JSONHelper.h"
#include "utils/OSUtil.h"

using nlohmann::ordered_json;
namespace Functions = ServerInterfaces::Functions;

namespace {

// The end times in this model are in server seconds, so compare them with this value and not with
// the device clock.
int serverNow()
{
    return RequestController::getInstance()->getServerTime();
}

// Doubles the first delay once for each attempt after the first: 1 gives 5 s, 2 gives 10 s, 6
// gives 160 s, and 7 reaches 320 and is cut to 300. The loop ends once the cap is reached, so a
// large count read from the settings cannot overflow the delay. A count of 0 also gives 5 s.
int retryDelay(int attempts)
{
    int delay = StoreModel::VERIFY_RETRY_FIRST;
    for (int i = 1; i < attempts && delay < StoreModel::VERIFY_RETRY_MAX; ++i) {
        delay *= 2;
    }
    return std::min(delay, StoreModel::VERIFY_RETRY_MAX);
}

} // namespace

StoreModel* StoreModel::getInstance()
{
    static StoreModel instance;
    return &instance;
}

StoreModel::StoreModel()
{
    // The callback captures this, which works because the only instance is the static one in
    // getInstance. It is registered when getInstance first runs.
    BuyUtil::setPurchaseVerifier([this](const std::string& data, const std::string& signature) {
        verifyPurchaseAndroid(data, signature);
    });
}

StoreModel::~StoreModel()
{
    clearData();
}

void StoreModel::addProductItem(ProductItemData* item)
{
    products_.emplace_back(item);
}

void StoreModel::clearProductItemDatas()
{
    // Destroys the records, so pointers handed out earlier by the product getters become invalid
    // and must be fetched again.
    products_.clear();
}

std::vector<ProductItemData*> StoreModel::getProductItemDatas() const
{
    std::vector<ProductItemData*> out;
    for (const auto& product : products_) {
        out.push_back(product.get());
    }
    return out;
}

std::vector<ProductItemData*> StoreModel::getProductItemDatas(int type) const
{
    std::vector<ProductItemData*> out;
    for (const auto& product : products_) {
        if (product->getType() == type) {
            out.push_back(product.get());
        }
    }
    return out;
}

// Picks one list by priority: the 30-minute offer, then the discount packs, then the normal packs.
// An offer without product rows falls through to the next choice.
std::vector<ProductItemData*> StoreModel::getNormalProductItemDatas() const
{
    // Both flags are needed: clientShow30MinOffer_ is set by startShow30mOffer, when the countdown
    // begins, so a merely available offer does not replace the packs yet.
    if (show30MinOffer_ && clientShow30MinOffer_) {
        std::vector<ProductItemData*> offer = getProductItemDatas(PRODUCT_TYPE_30_MIN_OFFER);
        if (!offer.empty()) {
            return offer;
        }
    }
    if (discountData_.getDiscountNum() > 0) {
        std::vector<ProductItemData*> discount = getProductItemDatas(PRODUCT_TYPE_DISCOUNT);
        // Only the first row is compared with the current discount. With a discount of 20, rows
        // whose first extra ratio is 20 are listed; if it is 30, the normal packs are returned
        // instead.
        if (!discount.empty() && discount.front()->getExtraRatio() == discountData_.getDiscountNum()) {
            return discount;
        }
    }
    return getProductItemDatas(PRODUCT_TYPE_NORMAL);
}

// Returns the first match in the order the products were added, or null when there is none.
ProductItemData* StoreModel::getProductItemData(int type) const
{
    for (const auto& product : products_) {
        if (product->getType() == type) {
            return product.get();
        }
    }
    return nullptr;
}

ProductItemData* StoreModel::getProductItemData(const std::string& productId) const
{
    for (const auto& product : products_) {
        if (product->getProductId() == productId) {
            return product.get();
        }
    }
    return nullptr;
}

void StoreModel::loadSpecialOffer()
{
    // Both flags change before the request is queued. haveRefreshDailyOffer_ keeps
    // updateDailyOffer from asking again on every frame until responseLoadSpecialOffer clears it.
    haveDailySpecialOffer_ = false;
    haveRefreshDailyOffer_ = true;
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 Functions::FUNCTION_LOAD_SPECIAL_OFFER, ordered_json::object());
}

// Sends the type known so far, -1 when there is none; the reply replaces it in
// responseLoadPromotionType.
void StoreModel::loadPromotionType()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 Functions::FUNCTION_LOAD_PACK_SHOW,
                                                 ordered_json{{"lasttype", promotionType_}});
}

// Builds the same request as loadPromotionType but does not queue it.
Command* StoreModel::getLoadPromotionTypeCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_USER, Functions::FUNCTION_LOAD_PACK_SHOW,
                       ordered_json{{"lasttype", promotionType_}});
}

void StoreModel::startShow30mOffer()
{
    // thirtyMinOfferLeftTime_ must be set before this call, as the end time is derived from it:
    // 1800 s left at server time 10000 ends at 11800. From then on update30MinOffer derives the
    // left time from the end time.
    thirtyMinOfferEndTime_ = serverNow() + thirtyMinOfferLeftTime_;
    clientShow30MinOffer_ = true;
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_USER,
                                                 Functions::FUNCTION_SHOW_30_M_OFFER, ordered_json::object());
}

void StoreModel::startUpdate()
{
    // Not in a scene, so the scheduler would hold the update paused until resumed.
    scheduleUpdate();
    resume();
    updating_ = true;
    // Restored entries are due at once, so the next update sends them.
    loadPendingVerifications();
}

void StoreModel::clearData()
{
    unscheduleUpdate();
    updating_ = false;
    haveDailySpecialOffer_ = false;
    dailySpecialOfferData_ = DailySpecialOfferData();
    dailySpecialOfferPosterData_ = PosterData();
    dailySpecialOfferRefreshTime_ = 0;
    haveRefreshDailyOffer_ = false;
    newGiftPackageEnable_ = false;
    discountData_ = DiscountData();
    haveBuyMonthOffer_ = false;
    monthOfferNextTime_ = 0;
    monthOfferLeftTime_ = 0;
    nextMonthRewardTime_ = 0;
    nextMonthRewardLeftTime_ = 0;
    show30MinOffer_ = false;
    clientShow30MinOffer_ = false;
    thirtyMinOfferLeftTime_ = 0;
    thirtyMinOfferEndTime_ = 0;
    thirtyMinOfferPosterUrl_.clear();
    // -1 stands for no known promotion, the same value a failed load leaves.
    promotionType_ = -1;
    freeChipsMoreReward_ = false;
    // Lost verifications stay in the settings for the next login.
    pending_.clear();
    confirmedTokens_.clear();
    clearProductItemDatas();
}

void StoreModel::update(float)
{
    // The time is read once, so all steps of a frame judge by the same moment.
    const int now = serverNow();
    updateDailyOffer(now);
    updateDiscount(now);
    updateMonthOffer(now);
    update30MinOffer(now);
    retryDueVerifications(now);
}

void StoreModel::updateDailyOffer(int now)
{
    // A refresh time of 0 means no reload is planned, and a set flag means one was already
    // requested.
    if (!haveRefreshDailyOffer_ && dailySpecialOfferRefreshTime_ > 0 && now >= dailySpecialOfferRefreshTime_) {
        loadSpecialOffer();
    }
}

void StoreModel::updateDiscount(int now)
{
    // An end time of 0 means no discount is running. The record is reset before the event, so
    // listeners that read the model see the new state.
    if (discountData_.getDiscountEndT() != 0 && now >= discountData_.getDiscountEndT()) {
        discountData_ = DiscountData();
        StoreEvents::get()->refreshNewGiftAndNormalData();
    }
}

void StoreModel::updateMonthOffer(int now)
{
    if (!haveBuyMonthOffer_) {
        return;
    }
    monthOfferLeftTime_ = monthOfferNextTime_ - now;
    nextMonthRewardLeftTime_ = nextMonthRewardTime_ - now;
    // The reward countdown starts over from now, not from the missed time: a reward time of 1000
    // seen at 1001 moves to 87401. At exactly 0 seconds left it is not moved yet.
    if (nextMonthRewardLeftTime_ < 0) {
        nextMonthRewardTime_ = now + MONTH_REWARD_PERIOD;
        nextMonthRewardLeftTime_ = MONTH_REWARD_PERIOD;
    }
    // At the end of the offer all its times are cleared. With haveBuyMonthOffer_ false, the early
    // return above keeps the event from being sent again on the next frame.
    if (monthOfferLeftTime_ <= 0) {
        haveBuyMonthOffer_ = false;
        monthOfferNextTime_ = 0;
        monthOfferLeftTime_ = 0;
        nextMonthRewardTime_ = 0;
        nextMonthRewardLeftTime_ = 0;
        StoreEvents::get()->refreshMonthOfferData();
    }
}

void StoreModel::update30MinOffer(int now)
{
    if (!clientShow30MinOffer_) {
        return;
    }
    // Recomputed from the fixed end time rather than counted down, so skipped or slow frames cause
    // no drift.
    thirtyMinOfferLeftTime_ = thirtyMinOfferEndTime_ - now;
    if (thirtyMinOfferLeftTime_ <= 0) {
        thirtyMinOfferLeftTime_ = 0;
        thirtyMinOfferEndTime_ = 0;
        show30MinOffer_ = false;
        // Clearing this flag stops the countdown, so both events go out once per offer.
        clientShow30MinOffer_ = false;
        StoreEvents::get()->refreshNewGiftAndNormalData();
        LobbyEvents::get()->refresh30MinOfferShining();
    }
}

// Replies to other methods, such as FUNCTION_SHOW_30_M_OFFER, match no branch and are ignored.
void StoreModel::processResult(std::string method, const ordered_json& result, const Command* command)
{
    if (method == Functions::FUNCTION_VERIFY_PURCHASE) {
        responseVerifyPurchaseAndroid(result, command);
    } else if (method == Functions::FUNCTION_VERIFY_PURCHASE_IOS) {
        responseVerifyPurchaseIOS(result);
    } else if (method == Functions::FUNCTION_LOAD_SPECIAL_OFFER) {
        responseLoadSpecialOffer(result);
    } else if (method == Functions::FUNCTION_LOAD_PACK_SHOW) {
        responseLoadPromotionType(result);
    }
}

void StoreModel::requestFailed(const Command* command)
{
    const std::string& method = command->getMethod();
    if (method == Functions::FUNCTION_LOAD_SPECIAL_OFFER) {
        haveDailySpecialOffer_ = false;
        // The flag stays set and the time becomes 0, so update does not repeat a failed load every
        // frame; an explicit loadSpecialOffer can still ask again.
        haveRefreshDailyOffer_ = true;
        dailySpecialOfferRefreshTime_ = 0;
        StoreEvents::get()->refreshSpecialOfferData();
    } else if (method == Functions::FUNCTION_LOAD_PACK_SHOW) {
        promotionType_ = -1;
        LobbyEvents::get()->setPromotionBtn();
    } else if (method == Functions::FUNCTION_VERIFY_PURCHASE) {
        // The command still carries the purchase data and signature, from which verifyLost builds
        // the retry.
        verifyLost(command);
    }
}

void StoreModel::responseLoadSpecialOffer(const ordered_json& result)
{
    // Only "show" 1 is an offer; a missing key is none.
    const bool show = JSONHelper::optInt(result, "show", -1) == 1;
    const int nextTime = JSONHelper::optInt(result, "nexttime", -1);
    haveDailySpecialOffer_ = show;
    // A missing or past reload time would reload on every frame: no reload is planned then.
    dailySpecialOfferRefreshTime_ = nextTime > serverNow() ? nextTime : 0;
    // Without an offer the previous poster and offer data stay in place, so check
    // haveDailySpecialOffer_ before using them.
    if (show) {
        dailySpecialOfferPosterData_ =
            PosterData(PRODUCT_TYPE_DAILY_OFFER, JSONHelper::optInt(result, "interval", -1),
                       JSONHelper::optString(result, "poster"), JSONHelper::optInt(result, "priority", -1));
        const std::string image = JSONHelper::optString(result, "image");
        dailySpecialOfferData_ =
            DailySpecialOfferData(JSONHelper::optString(result, "productid"), JSONHelper::optInt(result, "price", -1),
                                  JSONHelper::optInt64(result, "coin", -1), JSONHelper::optInt(result, "oprice", -1),
                                  image);
        DownLoadManager::getInstance()->addPreDownloadTask(image);
    }
    // Ends the wait begun in loadSpecialOffer, so updateDailyOffer can act at the new refresh
    // time.
    haveRefreshDailyOffer_ = false;
    StoreEvents::get()->refreshSpecialOfferData();
}

void StoreModel::responseLoadPromotionType(const ordered_json& result)
{
    promotionType_ = JSONHelper::optInt(result, "type", -1);
    LobbyEvents::get()->setPromotionBtn();
}

void StoreModel::buyItem(const std::string& productId)
{
    const User* user = UserModel::getInstance()->getUser();
    // Without a user the billing gets the ID "-1".
    const int userId = user != nullptr ? user->getUserID() : -1;
    BuyUtil::buyItemInMainThread(productId, std::to_string(userId));
}

// verifyAnswered and verifyLost read these argument names back from the command to find the
// purchase, so the names must stay the same in all three.
void StoreModel::verifyPurchaseAndroid(const std::string& purchaseData, const std::string& signature)
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_PURCHASE,
                                                 Functions::FUNCTION_VERIFY_PURCHASE,
                                                 ordered_json{{"originalData", purchaseData}, {"signature", signature}});
}

void StoreModel::verifyPurchaseIOS(int userId, const std::string& receipt, const std::string& transactionId)
{
    RequestController::getInstance()->addCommand(
        this, ServerInterfaces::Classes::PHP_PURCHASE, Functions::FUNCTION_VERIFY_PURCHASE_IOS,
        ordered_json{{"realuid", userId}, {"receiptData", receipt}, {"transactionId", transactionId}});
}

void StoreModel::responseVerifyPurchaseAndroid(const ordered_json& result, const Command* command)
{
    // Runs before the error check: an answer of any kind proves the transport worked, so a refused
    // purchase is not retried either.
    verifyAnswered(command);
    // A missing error code reads as -1 and counts as a refusal.
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        return;
    }
    const std::string productId = JSONHelper::optString(result, "productid");
    const std::string token = JSONHelper::optString(result, "token");
    const int price = JSONHelper::optInt(result, "price", -1);
    // A repeated answer for a token already granted (a retry that crossed the first answer, a
    // replayed reply) must not restart the month offer, grant relief again or reload the offer.
    if (!confirmedTokens_.insert(token).second) {
        engine::Log::print("verifyPurchase: token already granted, repeat ignored");
        return;
    }
    creditPurchase(productId, JSONHelper::optInt(result, "userid", -1), JSONHelper::optInt64(result, "coin", -1));
    BuyUtil::confirmPurchase(productId, token);
    OSUtil::appsFlyerPurchase(productId, price);
    OSUtil::appLovinPay(std::to_string(price), productId, price);
}

void StoreModel::responseVerifyPurchaseIOS(const ordered_json& result)
{
    if (JSONHelper::optInt(result, "errorcode", -1) != 0) {
        return;
    }
    JSONHelper::optString(result, "transactionId");
    creditPurchase(JSONHelper::optString(result, "productid"), JSONHelper::optInt(result, "userid", -1),
                   JSONHelper::optInt64(result, "coin", -1));
}

void StoreModel::creditPurchase(const std::string& productId, int userId, int64_t coin)
{
    User* user = UserModel::getInstance()->getUser();
    // The reply may arrive after a logout or a change of account, so it must name the current
    // user. IDs below 1 are refused first; otherwise a missing "userid", read as -1, would match a
    // cleared User, whose ID is also -1.
    if (user == nullptr || user->getUserID() < 1 || user->getUserID() != userId) {
        return;
    }
    const ProductItemData* product = getProductItemData(productId);
    // An unknown product has no effects to apply, but the new chip total below is still taken.
    if (product != nullptr) {
        applyProductEffects(*product);
        // The promoted product was just bought, so the server is asked what to promote next.
        if (promotionType_ == product->getType()) {
            loadPromotionType();
        }
    }
    if (coin < 0) {
        // No new total in the reply: keep the chips and ask for them.
        engine::Log::print("verifyPurchase: reply without coin, reloading the chips");
        UserModel::getInstance()->loadUserCoin();
        return;
    }
    // The reply carries the new total, not the amount bought: with 500 chips and a reply of 1500
    // the user has 1500, not 2000.
    user->setCoin(coin);
    LobbyEvents::get()->changeUserCoinNum();
    Player* seat = PlayerModel::getInstance()->getUser();
    // There may be no seat. If there is one, it gets the total before the table event, so
    // listeners find user and seat in agreement.
    if (seat != nullptr) {
        seat->setCoinNum(coin);
    }
    TableEvents::get()->changeUserCoinNum();
}

void StoreModel::applyProductEffects(const ProductItemData& product)
{
    switch (product.getType()) {
    case PRODUCT_TYPE_MONTH_OFFER: {
        const int now = serverNow();
        haveBuyMonthOffer_ = true;
        monthOfferNextTime_ = now + MONTH_OFFER_LENGTH;
        // The left times are written here as well, so the dialogs told below need not wait for the
        // next update.
        monthOfferLeftTime_ = MONTH_OFFER_LENGTH;
        nextMonthRewardTime_ = now + MONTH_REWARD_PERIOD;
        nextMonthRewardLeftTime_ = MONTH_REWARD_PERIOD;
        StoreEvents::get()->refreshMonthOfferData();
        break;
    }
    case PRODUCT_TYPE_NEW_GIFT_PACKAGE:
        newGiftPackageEnable_ = false;
        StoreEvents::get()->refreshNewGiftAndNormalData();
        // Relies on creditPurchase having checked that the user is not null; another caller would
        // have to do the same.
        UserModel::getInstance()->getUser()->setBankruptcyLeftCount(1);
        break;
    case PRODUCT_TYPE_DAILY_OFFER:
        haveDailySpecialOffer_ = false;
        StoreEvents::get()->refreshSpecialOfferData();
        // Asks for the next offer; its reply sends refreshSpecialOfferData a second time.
        loadSpecialOffer();
        break;
    default:
        break;
    }
}

void StoreModel::sendVerify(PendingVerify& pending)
{
    // Keeps retryDueVerifications from sending the entry again on the next frame. verifyLost
    // clears the mark, and verifyAnswered removes the entry.
    pending.inFlight = true;
    verifyPurchaseAndroid(pending.purchaseData, pending.signature);
}

void StoreModel::retryDueVerifications(int now)
{
    // The loop holds references into pending_, so nothing called from it may add or remove
    // entries.
    for (PendingVerify& pending : pending_) {
        if (!pending.inFlight && now >= pending.dueTime) {
            sendVerify(pending);
        }
    }
}

void StoreModel::verifyAnswered(const Command* command)
{
    const std::string data = JSONHelper::optString(command->getArguments(), "originalData");
    // The purchase data is the key of an entry. A purchase answered on its first try was never
    // pending, so nothing is removed and the settings are not rewritten.
    const auto answered = std::remove_if(pending_.begin(), pending_.end(),
                                         [&data](const PendingVerify& pending) { return pending.purchaseData == data; });
    if (answered != pending_.end()) {
        pending_.erase(answered, pending_.end());
        savePendingVerifications();
    }
}

void StoreModel::verifyLost(const Command* command)
{
    const ordered_json& args = command->getArguments();
    const std::string data = JSONHelper::optString(args, "originalData");
    auto found = std::find_if(pending_.begin(), pending_.end(),
                              [&data](const PendingVerify& pending) { return pending.purchaseData == data; });
    // The first loss creates the entry; later losses of the same purchase only update it.
    if (found == pending_.end()) {
        pending_.push_back(PendingVerify{data, JSONHelper::optString(args, "signature")});
        // push_back may move the storage, so the iterator is taken anew.
        found = pending_.end() - 1;
    }
    found->attempts += 1;
    found->inFlight = false;
    // A first loss at server time 1000 is due at 1005; if that retry is lost at 1010, the next is
    // due at 1020.
    found->dueTime = serverNow() + retryDelay(found->attempts);
    engine::Log::print("verifyPurchase lost in transport, retry %d in %d s", found->attempts,
                       retryDelay(found->attempts));
    // Saved after the count is raised, so the delays keep growing after the next login.
    savePendingVerifications();
}

void StoreModel::loadPendingVerifications()
{
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(PENDING_VERIFY_KEY);
    // With exceptions off, empty or broken text gives a discarded value, which is not an array and
    // ends the load below.
    const ordered_json stored = ordered_json::parse(text, nullptr, false);
    if (!stored.is_array()) {
        if (!text.empty()) {
            engine::Log::print("pending purchase verifications unreadable, kept as they are");
        }
        return;
    }
    const int now = serverNow();
    for (const ordered_json& entry : stored) {
        const std::string data = JSONHelper::optString(entry, "originalData");
        // Entries already in memory are kept as they are, so calling startUpdate again does not
        // reset their count or in-flight mark.
        const bool known = std::any_of(pending_.begin(), pending_.end(),
                                       [&data](const PendingVerify& pending) { return pending.purchaseData == data; });
        if (!data.empty() && !known) {
            // The stored count is carried on but the entry is due now: with 3 attempts stored, it
            // is sent at once, and another loss waits 40 s.
            pending_.push_back(PendingVerify{data, JSONHelper::optString(entry, "signature"),
                                             JSONHelper::optInt(entry, "attempts", 0), now});
        }
    }
}

// Replaces the whole stored list, with an empty array once nothing is pending. Due time and
// in-flight mark are left out because loading sets them afresh.
void StoreModel::savePendingVerifications() const
{
    ordered_json stored = ordered_json::array();
    for (const PendingVerify& pending : pending_) {
        stored.push_back(
            {{"originalData", pending.purchaseData}, {"signature", pending.signature}, {"attempts", pending.attempts}});
    }
    engine::UserDefault::getInstance()->setStringForKey(PENDING_VERIFY_KEY, stored.dump());
}
