/*
 * Routes the store model's refreshes and the screens' requests to one current set of store,
 * monthly-offer and new-pack dialogs. Registering a screen's set makes it current and clears the
 * other screen's pointers; quitting a screen clears its own set and the current pointers that
 * still match it. The forwards read only the current pointers, so they need not know which screen
 * is up. Dialog work also passes through calls(), which may return null.
 */
#include "manager/StoreManager.h"

#include "common/BaseDialog.h"
#include "engine/Log.h"
#include "manager/HallDialogManager.h"
#include "manager/LobbyControl.h"
#include "model/StoreModel.h"
#include "resources/Constants.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

namespace {

// Both pointers come by reference, so the members themselves are cleared. The comparison makes a
// late quit harmless: if the table registers its set before the lobby quits, the lobby's own
// pointer is already null, the current one is the table's, they differ, and the table's dialog
// stays current.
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
    // The model's events reach this object only from the first getInstance() on.
    StoreEvents::set(this);
}

const StoreManager::DialogCalls* StoreManager::calls() const
{
    if (calls_ == nullptr) {
        engine::Log::print("StoreManager: no store dialog calls registered, the call does nothing");
    }
    return calls_;
}

void StoreManager::initHallStoreDialog(StoreDialog* store, MonthlyOfferDialog* monthly, NewPackDialog* newPack)
{
    curStoreDialog_ = hallStoreDialog_ = store;
    curMonthlyOfferDialog_ = hallMonthlyOfferDialog_ = monthly;
    curNewPackDialog_ = hallNewPackDialog_ = newPack;
    // Clearing the table's pointers here means a later quitGame() finds null instead of dialogs
    // that may be gone, and leaves the lobby's set current.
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

// Nothing falls back to the lobby's set: initGameStoreDialog() cleared it, so after this the
// current pointers stay null until a screen registers again.
void StoreManager::quitGame()
{
    forget(curStoreDialog_, gameStoreDialog_);
    forget(curMonthlyOfferDialog_, gameMonthlyOfferDialog_);
    forget(curNewPackDialog_, gameNewPackDialog_);
}

void StoreManager::refreshSpecialOfferData()
{
    if (curStoreDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshSpecialOfferData(*curStoreDialog_);
    }
}

// The monthly dialog is refreshed only along with a store dialog; without a current store dialog
// it is not touched even if it is registered.
void StoreManager::refreshMonthOfferData()
{
    if (curStoreDialog_ == nullptr) {
        return;
    }
    const DialogCalls* call = calls();
    if (call == nullptr) {
        return;
    }
    call->refreshMonthOfferData(*curStoreDialog_);
    if (curMonthlyOfferDialog_ != nullptr) {
        call->refreshInfo(*curMonthlyOfferDialog_);
    }
}

void StoreManager::refreshNewGiftAndNormalData()
{
    if (curStoreDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshNewGiftAndNormalData(*curStoreDialog_);
    }
}

void StoreManager::showNewPackDialog()
{
    if (curNewPackDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->show(*curNewPackDialog_);
    }
}

void StoreManager::showMonthOfferDialog()
{
    if (curMonthlyOfferDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->show(*curMonthlyOfferDialog_);
    }
}

bool StoreManager::isMonthOfferDialogVisible() const
{
    if (curMonthlyOfferDialog_ == nullptr) {
        return false;
    }
    const DialogCalls* call = calls();
    // Unregistered calls count as not visible, so the caller gets a plain false besides the log
    // line.
    return call != nullptr && call->isVisible(*curMonthlyOfferDialog_);
}

bool StoreManager::isNewPackDialogVisible() const
{
    if (curNewPackDialog_ == nullptr) {
        return false;
    }
    const DialogCalls* call = calls();
    return call != nullptr && call->isVisible(*curNewPackDialog_);
}

// Starts the offer in the model, then updates the store page, the popup and the lobby in turn.
// Missing dialog calls stop only the page refresh and the popup; the offer still starts and the
// lobby is still told.
void StoreManager::start30MinOffer()
{
    if (curStoreDialog_ == nullptr) {
        return;
    }
    StoreModel* store = StoreModel::getInstance();
    store->startShow30mOffer();
    const DialogCalls* call = calls();
    if (call != nullptr) {
        call->refreshNewGiftAndNormalData(*curStoreDialog_);
    }
    // The poster is looked up on disk under the MD5 of its URL, so the name here must be built
    // just as the download builds it, or the popup never shows.
    const std::string poster =
        VespraUtil::getExternalPath() + Constants::FOLDER_PREDOWNLOAD + md5(store->get30MinOfferPosterUrl());
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    BaseDialog* dialog = dialogs->getDialog(HALL_DIALOG_MIN_SPECIAL_OFFER);
    // The order matters: the dialog and the calls are tested before they are used, and
    // set30MinOfferData() comes last because it changes the dialog. The popup opens only if the
    // poster is already on disk and the dialog accepted it.
    if (VespraUtil::isFileExist(poster) && dialog != nullptr && call != nullptr &&
        call->set30MinOfferData(*dialog, store->get30MinOfferPosterUrl())) {
        dialogs->showDialog(HALL_DIALOG_MIN_SPECIAL_OFFER);
    }
    LobbyControl::get()->refresh30MinOfferShining();
}
