#include "manager/StoreManager.h"

#include "common/BaseDialog.h"
#include "store/ThirtyMinuteOfferDialog.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "store/StoreDialog.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/StoreModel.h"
#include "resources/Constants.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

namespace {

template <typename Dialog>
void forget(Dialog*& current, Dialog*& own)
{
    if (current == own) {
        current = nullptr;
    }
    own = nullptr;
}

} // namespace

StoreManager* StoreManager::getInstance()
{
    static StoreManager instance;
    return &instance;
}

StoreManager::StoreManager()
{
    StoreEvents::set(this);
}

void StoreManager::initHallStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack)
{
    curStoreDialog_ = hallStoreDialog_ = store;
    curMonthlyOfferDialog_ = hallMonthlyOfferDialog_ = monthly;
    curNewPackDialog_ = hallNewPackDialog_ = newPack;
    gameStoreDialog_ = nullptr;
    gameMonthlyOfferDialog_ = nullptr;
    gameNewPackDialog_ = nullptr;
}

void StoreManager::initGameStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack)
{
    curStoreDialog_ = gameStoreDialog_ = store;
    curMonthlyOfferDialog_ = gameMonthlyOfferDialog_ = monthly;
    curNewPackDialog_ = gameNewPackDialog_ = newPack;
    hallStoreDialog_ = nullptr;
    hallMonthlyOfferDialog_ = nullptr;
    hallNewPackDialog_ = nullptr;
}

void StoreManager::quitHall()
{
    forget(curStoreDialog_, hallStoreDialog_);
    forget(curMonthlyOfferDialog_, hallMonthlyOfferDialog_);
    forget(curNewPackDialog_, hallNewPackDialog_);
}

void StoreManager::quitGame()
{
    forget(curStoreDialog_, gameStoreDialog_);
    forget(curMonthlyOfferDialog_, gameMonthlyOfferDialog_);
    forget(curNewPackDialog_, gameNewPackDialog_);
}

void StoreManager::refreshSpecialOfferData()
{
    if (curStoreDialog_ != nullptr) {
        curStoreDialog_->refreshSpecialOfferData();
    }
}

void StoreManager::refreshMonthOfferData()
{
    if (curStoreDialog_ == nullptr) {
        return;
    }
    curStoreDialog_->refreshMonthOfferData();
    if (curMonthlyOfferDialog_ != nullptr) {
        curMonthlyOfferDialog_->refreshInfo();
    }
}

void StoreManager::refreshNewGiftAndNormalData()
{
    if (curStoreDialog_ != nullptr) {
        curStoreDialog_->refreshNewGiftAndNormalData();
    }
}

void StoreManager::showNewPackDialog()
{
    if (curNewPackDialog_ != nullptr) {
        curNewPackDialog_->show();
    }
}

void StoreManager::showMonthOfferDialog()
{
    if (curMonthlyOfferDialog_ != nullptr) {
        curMonthlyOfferDialog_->show();
    }
}

bool StoreManager::isMonthOfferDialogVisible() const
{
    return curMonthlyOfferDialog_ != nullptr && curMonthlyOfferDialog_->isVisible();
}

bool StoreManager::isNewPackDialogVisible() const
{
    return curNewPackDialog_ != nullptr && curNewPackDialog_->isVisible();
}

void StoreManager::start30MinOffer()
{
    if (curStoreDialog_ == nullptr) {
        return;
    }
    StoreModel* store = StoreModel::getInstance();
    store->startShow30mOffer();
    curStoreDialog_->refreshNewGiftAndNormalData();
    const std::string poster =
        VespraUtil::getExternalPath() + Constants::FOLDER_PREDOWNLOAD + md5(store->get30MinOfferPosterUrl());
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    auto* dialog = dynamic_cast<MinSpecialOfferDialog*>(dialogs->getDialog(HALL_DIALOG_MIN_SPECIAL_OFFER));
    if (VespraUtil::isFileExist(poster) && dialog != nullptr) {
        dialog->setData(store->get30MinOfferPosterUrl());
        dialogs->showDialog(HALL_DIALOG_MIN_SPECIAL_OFFER);
    }
    HallManager::getInstance()->refresh30MinOfferShining();
}
