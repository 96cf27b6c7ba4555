#include "model/StoreModel.h"

#include "manager/HallManager.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "utils/BuyUtil.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"

using nlohmann::ordered_json;

void StoreModel::buyItem(const std::string& productId)
{
    const User* user = UserModel::getInstance()->getUser();
    BuyUtil::buyItemInMainThread(productId, std::to_string(user != nullptr ? user->getUserID() : 0));
}

StoreModel* StoreModel::getInstance()
{
    static StoreModel instance;
    return &instance;
}

void StoreModel::addProductItem(ProductItemData* item)
{
    products_.emplace_back(item);
}

void StoreModel::clearProductItemDatas()
{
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

Command* StoreModel::getLoadPromotionTypeCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_USER, ServerInterfaces::Functions::FUNCTION_LOAD_PACK_SHOW,
                       ordered_json{{"lasttype", promotionType_}});
}

void StoreModel::clearData()
{
    updating_ = false;
    newGiftPackageEnable_ = false;
    haveBuyMonthOffer_ = false;
    monthOfferNextTime_ = 0;
    monthOfferLeftTime_ = 0;
    nextMonthRewardTime_ = 0;
    nextMonthRewardLeftTime_ = 0;
    discountData_ = DiscountData();
    dailySpecialOfferRefreshTime_ = 0;
    haveDailySpecialOffer_ = false;
    dailySpecialOfferPosterData_ = PosterData();
    dailySpecialOfferData_ = DailySpecialOfferData();
    show30MinOffer_ = false;
    clientShow30MinOffer_ = false;
    thirtyMinOfferLeftTime_ = 0;
    thirtyMinOfferPosterUrl_.clear();
    freeChipsMoreReward_ = false;
}

void StoreModel::processResult(std::string method, const ordered_json& result, const Command*)
{
    if (method == ServerInterfaces::Functions::FUNCTION_LOAD_PACK_SHOW) {
        promotionType_ = JSONHelper::optInt(result, "type", -1);
        HallManager::getInstance()->setPromotionBtn();
    }
}

void StoreModel::requestFailed(const Command* command)
{
    if (command->getMethod() == ServerInterfaces::Functions::FUNCTION_LOAD_PACK_SHOW) {
        HallManager::getInstance()->setPromotionBtn();
    }
}
