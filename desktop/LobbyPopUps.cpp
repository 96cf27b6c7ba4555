#include "LobbyPopUps.h"

#include "PlayClock.h"
#include "PlayScreens.h"
#include "PlayTouch.h"
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "hall/BankRuptcyDialog.h"
#include "hall/HallLayer.h"
#include "hall/LevelUpRewardDialog.h"
#include "hall/LoginRewardDialog.h"
#include "hall/PostDialog.h"

namespace {

constexpr float kOpenedFor = 1.0f; // its way in is over before the tap

template <class Dialog, class Get>
const BaseButton* buttonOf(int id, Get get) {
    Dialog* dialog = PlayScreens::hallDialog<Dialog>(id);
    return dialog != nullptr && PlayScreens::hallShown(id) ? get(*dialog) : nullptr;
}

} // namespace

LobbyPopUps::LobbyPopUps(PlayClock& clock) : clock_(clock) {}

// A notice lies over the dialogs: it is answered "later" or "no" where it asks (the rate question),
// else it is acknowledged.
const BaseButton* LobbyPopUps::noticeAnswer() {
    const HallLayer* lobby = PlayScreens::find<HallLayer>();
    const NotificationDialog* notice = lobby == nullptr ? nullptr : lobby->getNotificationDialog();
    if (notice == nullptr || !PlayScreens::onScreen(notice)) {
        return nullptr;
    }
    for (NotificationDialog::Button answer :
         {NotificationDialog::LATER, NotificationDialog::NO, NotificationDialog::CANCEL, NotificationDialog::OK}) {
        const BaseButton* button = notice->getButton(answer);
        if (button != nullptr && PlayScreens::onScreen(button)) {
            return button;
        }
    }
    return nullptr;
}

// The level-up reward has no other way out than its claim; a player who is broke takes the relief.
const BaseButton* LobbyPopUps::wayOut() {
    if (const BaseButton* answer = noticeAnswer()) {
        return answer;
    }
    if (const BaseButton* claim = buttonOf<LevelUpRewardDialog>(
            HALL_DIALOG_LEVEL_UP_REWARD, [](LevelUpRewardDialog& d) { return d.getClaimButton(); })) {
        return claim;
    }
    if (const BaseButton* ok =
            buttonOf<LoginRewardDialog>(HALL_DIALOG_LOGIN_REWARD, [](LoginRewardDialog& d) { return d.getOkButton(); })) {
        return ok;
    }
    if (const BaseButton* yes =
            buttonOf<BankRuptcyDialog>(HALL_DIALOG_BANKRUPTCY, [](BankRuptcyDialog& d) { return d.getYesButton(); })) {
        return yes;
    }
    return buttonOf<PostDialog>(HALL_DIALOG_POST, [](PostDialog& d) { return d.getCloseButton(); });
}

bool LobbyPopUps::handle() {
    const BaseButton* button = wayOut();
    if (button == nullptr) {
        seen_ = false;
        tapped_ = false;
        return false;
    }
    if (!seen_) {
        seen_ = true;
        clock_.restartAction();
    }
    // A claim that waits for the server, or a hide still under way, is not tapped again at once.
    if (clock_.after(tapped_ ? PlayClock::kRetapAfter : kOpenedFor) && PlayScreens::onScreen(button)) {
        PlayTouch::tap(button);
        tapped_ = true;
        clock_.restartAction();
    }
    return true;
}
