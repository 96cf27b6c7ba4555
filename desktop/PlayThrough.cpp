/*
 * Plays a whole session as a state machine that moves at most a little on each frame: login,
 * lobby, lobby tour, joining, table, table tour, leaving and back in the lobby. step() feeds the
 * shared clock, checks the time limit and calls the handler of the current stage, which either
 * returns to wait for a later frame or calls enter() for the next stage. Taps are spaced by the
 * clock's action time, while the limit uses its stage time. Any handler can end the run through
 * fail().
 */
#include "PlayThrough.h"

#include "LobbyVisits.h"
#include "PlayScreens.h"
#include "PlayTouch.h"
#include "TableVisits.h"
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "gamedialog/GameBackDialog.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/MainGameLayer.h"
#include "hall/DeskSelectItem.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HallLayer.h"
#include "hall/HeadSelectDialog.h"
#include "login/LoginLayer.h"
#include "manager/GameDialogManager.h"
#include "manager/HallDialogManager.h"

#include <chrono>
#include <utility>

namespace {

// A generous limit in wall time (headless frames may run ahead of the clock, the servers do not): a
// loaded machine is slow, a stuck screen never comes.
constexpr std::chrono::seconds kStageLimit{120};

} // namespace

// The hand player and the pop-ups keep references to this object's clock, so a restartAction() in
// either also delays the stage handlers here, and the other way round.
PlayThrough::PlayThrough(int hands, std::string folder)
    : pictures_(std::move(folder)), hands_(hands, clock_, pictures_), tour_(clock_, pictures_),
      popUps_(clock_)
{
    engine::Log::print("play-through: %d hand%s, pictures in %s", hands, hands == 1 ? "" : "s",
                       pictures_.getFolder().c_str());
}

// Call once per frame while it returns true. False comes in the very call that finishes or fails
// the run, and in each call after it.
bool PlayThrough::step()
{
    clock_.advance(engine::Director::getInstance()->getDeltaTime());
    // The two end stages are exempt, otherwise a finished run would fail once 120 seconds had
    // passed. After fail() the switch below already sees Failed and returns false.
    if (stage_ != Stage::Done && stage_ != Stage::Failed && clock_.inStage() > kStageLimit) {
        fail("the stage did not finish in time");
    }
    switch (stage_) {
    case Stage::Login: login(); break;
    case Stage::Lobby: lobby(); break;
    case Stage::LobbyTour: lobbyTour(); break;
    case Stage::Joining: joining(); break;
    case Stage::Table: table(); break;
    case Stage::TableTour: tableTour(); break;
    case Stage::Leaving: leaving(); break;
    case Stage::BackInLobby: backInLobby(); break;
    case Stage::Done:
    case Stage::Failed: return false;
    }
    return stage_ != Stage::Done && stage_ != Stage::Failed;
}

// Both timers restart with the stage, so each stage has its own 120 seconds and its first touch
// waits for the new screen to settle.
void PlayThrough::enter(Stage stage)
{
    stage_ = stage;
    clock_.restartStage();
    clock_.restartAction();
}

void PlayThrough::fail(const std::string& why)
{
    // Indexed by the stage's number, so the names must keep the order of the enum. Done and Failed
    // have no name; fail() must not be called in them.
    static const char* const kNames[] = {"login",      "lobby",   "lobby tour",   "joining",
                                         "table",      "table tour", "leaving", "back in lobby"};
    // The log line needs the stage that failed, so it is written before enter() replaces it.
    engine::Log::print("play-through: failed at %s: %s", kNames[static_cast<int>(stage_)], why.c_str());
    pictures_.shoot("failed");
    enter(Stage::Failed);
}

// The guest button, once the login screen offers it.
void PlayThrough::login()
{
    if (PlayScreens::find<HallLayer>() != nullptr) {
        enter(Stage::Lobby); // a guest of an earlier run is logged in again at once
        return;
    }
    LoginLayer* screen = PlayScreens::find<LoginLayer>();
    // The button must be on screen and the stage at least 0.4 game seconds old, so that the tap
    // does not fall into a transition.
    if (screen == nullptr || !PlayScreens::onScreen(screen->getGuestButton()) || !clock_.after(PlayClock::kSettle)) {
        return;
    }
    if (pictures_.count() == 0) {
        pictures_.shoot("login");
    }
    PlayTouch::tap(screen->getGuestButton());
    enter(Stage::Lobby);
}

void PlayThrough::lobby()
{
    HallLayer* screen = PlayScreens::find<HallLayer>();
    // The login screen may still be in the scene beside the lobby; the lobby counts only once the
    // login screen is gone.
    if (screen == nullptr || !PlayScreens::onScreen(screen) || PlayScreens::find<LoginLayer>() != nullptr) {
        LoginLayer* login = PlayScreens::find<LoginLayer>();
        if (login != nullptr && PlayScreens::onScreen(login->getGuestButton()) &&
            clock_.after(PlayClock::kRetapAfter)) {
            PlayTouch::tap(login->getGuestButton()); // the first login failed and the buttons are back
            clock_.restartAction();
        }
        return;
    }
    // The lobby is there once its pop-ups are done with: a player reads them and puts them away.
    if (popUps_.handle() || !clock_.after(1.5f)) {
        return;
    }
    // What LobbyPopUps has no answer for, such as the profile or the avatar choice, is put away
    // here. Each dismissal restarts the clock, so the next look comes 1.5 seconds later.
    if (HallDialogManager::getInstance()->hasDialogVisible()) {
        dismissLobbyDialog();
        return;
    }
    // Taken before the tour starts opening dialogs over the lobby. The visits are built at this
    // point because they need the lobby to be there.
    pictures_.shoot("lobby");
    tour_.start(LobbyVisits::all());
    enter(Stage::LobbyTour);
}

void PlayThrough::lobbyTour()
{
    HallLayer* screen = PlayScreens::find<HallLayer>();
    if (screen == nullptr) {
        fail("the lobby went away");
        return;
    }
    // Pop-ups go first: while one is up the tour is not stepped, so it does not tap at controls
    // that are covered. A true result from the tour means it is over.
    if (popUps_.handle() || !tour_.step()) {
        return;
    }
    const DeskSelectItem* playNow = playNowCard(screen->getDeskSelectListTab());
    if (playNow == nullptr) {
        fail("the lobby shows no play-now card");
        return;
    }
    PlayTouch::tap(playNow->getCardSprite());
    enter(Stage::Joining);
}

// Null when the strip is missing or has no such card; the caller treats both as a failure.
const DeskSelectItem* PlayThrough::playNowCard(const DeskSelectListTab* strip)
{
    if (strip == nullptr) {
        return nullptr;
    }
    for (const DeskSelectItem* item : strip->getItems()) {
        if (item->getDeskSelectId() == DESK_SELECT_PLAY_NOW) {
            return item;
        }
    }
    return nullptr;
}

// The play-now card's tap starts a quick-play join; the table comes once the server seats the user. A
// notice instead (a player without the chips for any table, reliefs spent) ends the run at once.
void PlayThrough::joining()
{
    // The table is tested before the notice, so a run that has been seated goes on whatever the
    // lobby still shows.
    if (PlayScreens::table() != nullptr) {
        enter(Stage::Table);
        return;
    }
    const HallLayer* lobby = PlayScreens::find<HallLayer>();
    if (lobby != nullptr && lobby->notificationIsVisible() && clock_.after(PlayClock::kSettle)) {
        fail("play now was answered with a notice, not a table");
    }
}

void PlayThrough::table()
{
    MainGameLayer* screen = PlayScreens::table();
    if (screen == nullptr) {
        fail("the table screen went away");
        return;
    }
    // A playing hand leaves the stage unchanged and is stepped again next frame. All hands of the
    // run share this one stage, and so its time limit.
    switch (hands_.step(*screen)) {
    case HandPlayer::Progress::Playing: break;
    case HandPlayer::Progress::AllPlayed:
        tour_.start(TableVisits::all());
        enter(Stage::TableTour);
        break;
    case HandPlayer::Progress::Stuck: fail("no free cell for a dealt card"); break;
    }
}

void PlayThrough::tableTour()
{
    if (PlayScreens::table() == nullptr) {
        fail("the table screen went away");
        return;
    }
    if (tour_.step()) {
        enter(Stage::Leaving);
    }
}

// The back button, then "To Lobby" between hands.
void PlayThrough::leaving()
{
    // Both are required: the lobby screen has to be in the scene, and the table must no longer
    // count as one the user is in.
    if (PlayScreens::find<HallLayer>() != nullptr && PlayScreens::table() == nullptr) {
        enter(Stage::BackInLobby);
        return;
    }
    MainGameLayer* screen = PlayScreens::table();
    if (screen == nullptr || !clock_.after(PlayClock::kSettle)) {
        return;
    }
    // Leaving while another seat plays on in Fantasyland asks first: the player confirms.
    NotificationDialog* notice = screen->getNotificationDialog();
    if (notice != nullptr && PlayScreens::onScreen(notice)) {
        // YES is tried before OK, and only one is tapped. Leaving has to be agreed to here,
        // whereas LobbyPopUps looks for the declining answers first.
        for (NotificationDialog::Button answer : {NotificationDialog::YES, NotificationDialog::OK}) {
            if (PlayScreens::onScreen(notice->getButton(answer))) {
                pictures_.shoot("leave-confirm");
                PlayTouch::tap(notice->getButton(answer));
                break;
            }
        }
        // Restarts even if no answer was on screen yet, so the notice is looked at again after the
        // settle time and not on each frame.
        clock_.restartAction();
        return;
    }
    auto* back = dynamic_cast<GameBackDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_BACK));
    if (back != nullptr && back->isVisible()) {
        // While the lobby button is disabled the menu is left open and looked at again every 0.4
        // seconds, until leaving is allowed.
        if (back->getLobbyEnable() && PlayScreens::onScreen(back->getLobbyBtn())) {
            pictures_.shoot("back-menu");
            PlayTouch::tap(back->getLobbyBtn());
        }
        clock_.restartAction();
        return;
    }
    if (clock_.after(PlayClock::kRetapAfter) || clock_.action() < 2 * PlayClock::kSettle) {
        PlayTouch::tap(screen->getBtnNode()->getButtons().front());
        clock_.restartAction();
    }
}

void PlayThrough::backInLobby()
{
    HallLayer* screen = PlayScreens::find<HallLayer>();
    if (screen == nullptr || !PlayScreens::onScreen(screen) || popUps_.handle() || !clock_.after(1.5f)) {
        return;
    }
    // The same treatment as on the first arrival: pop-ups by their own buttons, anything else by
    // dismissLobbyDialog(), then 1.5 quiet seconds before the picture.
    if (HallDialogManager::getInstance()->hasDialogVisible()) {
        dismissLobbyDialog();
        return;
    }
    pictures_.shoot("lobby-again");
    engine::Log::print("play-through: %d hand%s played, back in the lobby", hands_.played(),
                       hands_.played() == 1 ? "" : "s");
    enter(Stage::Done);
}

// The first guest login opens the profile, over it the avatar choice: OK on the choice, a tap beside
// the profile's panel; any other pop-up goes with the back key.
void PlayThrough::dismissLobbyDialog()
{
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    clock_.restartAction();
    // The avatar choice is tested first because it lies over the profile; a tap beside the profile
    // would land on the choice instead.
    auto* avatars = dynamic_cast<HeadSelectDialog*>(dialogs->getDialog(HALL_DIALOG_HEAD_SELECT));
    if (avatars != nullptr && PlayScreens::onScreen(avatars) && PlayScreens::onScreen(avatars->getOkButton())) {
        PlayTouch::tap(avatars->getOkButton());
        return;
    }
    const BaseDialog* profile = dialogs->getDialog(HALL_DIALOG_USER_INFO);
    if (profile != nullptr && PlayScreens::onScreen(profile)) {
        // The point is 20 in from the right edge at half height: in a 1280 by 720 window, (1260,
        // 360) from the visible origin.
        const engine::Size window = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 beside = engine::Director::getInstance()->getVisibleOrigin() +
                                    engine::Vec2(window.width - 20, window.height / 2);
        PlayTouch::tapAt(beside);
        return;
    }
    PlayTouch::pressBack();
}
