#include "manager/StoreManager.h"

#include "gamedialog/MonthlyOfferDialog.h"
#include "gamedialog/NewPackDialog.h"
#include "gamedialog/StoreDialog.h"
#include "model/StoreModel.h"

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

void StoreManager::initGameStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack)
{
    curStoreDialog_ = gameStoreDialog_ = store;
    curMonthlyOfferDialog_ = gameMonthlyOfferDialog_ = monthly;
    curNewPackDialog_ = gameNewPackDialog_ = newPack;
}

void StoreManager::quitGame()
{
    forget(curStoreDialog_, gameStoreDialog_);
    forget(curMonthlyOfferDialog_, gameMonthlyOfferDialog_);
    forget(curNewPackDialog_, gameNewPackDialog_);
}

void StoreManager::initHallStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack)
{
    curStoreDialog_ = hallStoreDialog_ = store;
    curMonthlyOfferDialog_ = hallMonthlyOfferDialog_ = monthly;
    curNewPackDialog_ = hallNewPackDialog_ = newPack;
}

void StoreManager::quitHall()
{
    forget(curStoreDialog_, hallStoreDialog_);
    forget(curMonthlyOfferDialog_, hallMonthlyOfferDialog_);
    forget(curNewPackDialog_, hallNewPackDialog_);
}

// Its store rows, badge light and dialog come with the store screens; the model marks it running.
void StoreManager::start30MinOffer()
{
    StoreModel::getInstance()->setClientShow30MinOffer(true);
}

void StoreManager::showNewPackDialog()
{
    if (hallNewPackDialog_ != nullptr) {
        hallNewPackDialog_->show();
    }
}

void StoreManager::showMonthOfferDialog()
{
    if (hallMonthlyOfferDialog_ != nullptr) {
        hallMonthlyOfferDialog_->show();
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
