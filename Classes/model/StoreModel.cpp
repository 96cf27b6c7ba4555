#include "model/StoreModel.h"

#include "net/Command.h"
#include "resources/ServerInterfaces.h"

using nlohmann::ordered_json;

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

// The replies belong to the offers this model keeps in a fuller build.
void StoreModel::processResult(std::string, const ordered_json&, const Command*) {}

void StoreModel::requestFailed(const Command*) {}
