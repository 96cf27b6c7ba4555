/*
 * Fills the pack dialog for the gift product, with chips from the catalogue and the second amount
 * from the user record. Only init calls setInfo here, so a later call must be followed by
 * layoutLines.
 */
#include "store/NewPackDialog.h"

#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"

NewPackDialog* NewPackDialog::create()
{
    return engine::createWith(new NewPackDialog(), [](NewPackDialog& dialog) { return dialog.init(); });
}

NewPackDialog::NewPackDialog()
    : PackOfferDialog(PRODUCT_TYPE_NEW_GIFT_PACKAGE, TextureConstants::image::en::store::FRAME_GIFT)
{
}

bool NewPackDialog::init()
{
    RUtils* texts = RUtils::getInstance();
    if (!initPack(texts->getString(R::string::bankruptcy_protection), texts->getString(R::string::once_per_day))) {
        return false;
    }
    // Amounts go in before the layout, which places each piece by its neighbour's width.
    setInfo();
    layout();
    return true;
}

void NewPackDialog::setInfo()
{
    const ProductItemData* pack = product();
    if (pack == nullptr) {
        return;
    }
    const User* user = UserModel::getInstance()->getUser();
    // Without a user the line shows a zero amount.
    setAmounts(*pack, user != nullptr ? user->getBankruptcyReward() : 0);
}
