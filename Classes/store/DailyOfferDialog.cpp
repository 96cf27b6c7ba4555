/*
 * Shows the daily offer's poster on the shared poster base, whose initPoster receives the buy and
 * close handlers. setData lays the dialog out again once the picture has its new source.
 */
#include "store/DailyOfferDialog.h"

#include "model/PosterData.h"
#include "model/StoreModel.h"
#include "net/DynamicImage.h"

DailySpecialOfferDialog* DailySpecialOfferDialog::create()
{
    return engine::createWith(new DailySpecialOfferDialog(),
                              [](DailySpecialOfferDialog& dialog) { return dialog.init(); });
}

bool DailySpecialOfferDialog::init()
{
    return initPoster([this](engine::Ref*) { insideCallback(); }, [this](engine::Ref*) { closeCallback(); });
}

void DailySpecialOfferDialog::setData(const PosterData& poster)
{
    getPicture()->setPostPicData(poster.getUrl(), poster.getType());
    layout();
}

void DailySpecialOfferDialog::insideCallback()
{
    hide();
    StoreModel* store = StoreModel::getInstance();
    // The poster is already hiding here, so without an offer in the store the tap just closes it.
    if (store->getHaveDailySpecialOffer()) {
        store->buyItem(store->getDailySpecialOfferData().getProductId());
    }
}

void DailySpecialOfferDialog::closeCallback()
{
    hide();
}
