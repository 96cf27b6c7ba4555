/*
 * Wires the poster's two touch areas to callbacks that both hide the dialog; a tap inside then
 * also asks the lobby's dialog manager for the store.
 */
#include "store/ThirtyMinuteOfferDialog.h"

#include "manager/HallDialogManager.h"
#include "net/DynamicImage.h"

MinSpecialOfferDialog* MinSpecialOfferDialog::create()
{
    return engine::createWith(new MinSpecialOfferDialog(), [](MinSpecialOfferDialog& dialog) { return dialog.init(); });
}

bool MinSpecialOfferDialog::init()
{
    return initPoster([this](engine::Ref* sender) { insideCallback(sender); },
                      [this](engine::Ref* sender) { closeCallback(sender); });
}

void MinSpecialOfferDialog::setData(const std::string& url)
{
    // The layout follows the picture, as a new one may differ in size.
    getPicture()->setPreDownloadImg(url);
    layout();
}

void MinSpecialOfferDialog::insideCallback(engine::Ref*)
{
    hide();
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE);
}

void MinSpecialOfferDialog::closeCallback(engine::Ref*)
{
    hide();
}
