/*
 * Registers functions that let the controllers create screens, change screens and carry out
 * message-box actions while knowing only interfaces. The three helpers run once from install() and
 * merely store the functions; screens are made and managers are called when a controller or a
 * dialog uses one later. The lambdas capture nothing and fetch each singleton at the time of the
 * call, so registration does not depend on those singletons being ready.
 */
#include "app/ScreenBuilders.h"

#include <memory>
#include <utility>

#include "app/VespraManager.h"
#include "common/NotificationDialog.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/ChatNode.h"
#include "gamedialog/TableDialogSet.h"
#include "gamescene/AutoReadyCountdownNode.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/ReadyCountdownNode.h"
#include "hall/HallLayer.h"
#include "hall/LevelUpRewardDialog.h"
#include "hall/PostDialog.h"
#include "login/LoginLayer.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "manager/ScreenSwitch.h"
#include "tutorial/TutorialManager.h"

namespace {

// Each builder names an interface as its return type, so the concrete pointer is converted inside
// the lambda and the controller never handles the screen's own class.
void installScreens()
{
    LoginManager::setScreenBuilder([]() -> LoginScreen* { return LoginLayer::create(); });
    HallManager::setScreenBuilder([]() -> LobbyScreen* { return HallLayer::create(); });
    HallManager::setOnQuit([] { TutorialManager::getInstance()->quit(); });
    GameBackDialog::setTutorialLobbyHook([] { TutorialManager::getInstance()->hideDialog(); });
    // The controller knows the dialog only as a BaseDialog. If it is null or of another class, the
    // cast gives null and the record is dropped without effect; the poster filler below behaves
    // the same way.
    HallManager::setLevelUpFiller([](BaseDialog* dialog, const LevelUpData* record) {
        if (auto* levelUp = dynamic_cast<LevelUpRewardDialog*>(dialog)) {
            levelUp->setInfo(record);
        }
    });
    HallManager::setPosterFiller([](BaseDialog* dialog, const PosterData& poster) {
        if (auto* post = dynamic_cast<PostDialog*>(dialog)) {
            post->setPosterData(poster);
        }
    });
    MainGameManager::setScreenBuilder([]() -> TableScreen* { return MainGameLayer::create(); });
    GameAccountManager::setBadgeBuilder([]() -> CoinBadge* { return GiveCoinNode::create(); });
    GameButtonManager::setCountdownBuilder([]() -> AutoReadyCountdown* { return AutoReadyCountdownNode::create(); });
    // The three seat builders are gathered in one object and set together, so PlayerManager does
    // not receive just some of them.
    PlayerManager::SeatBuilders seats;
    seats.player = [](int compact) -> SeatPlayer* { return PlayerNode::create(compact); };
    seats.chat = [](int mirrored) -> SeatChat* { return ChatNode::create(mirrored); };
    seats.countdown = [](int alignment) -> SeatCountdown* { return ReadyCountdownNode::create(alignment); };
    PlayerManager::setSeatBuilders(std::move(seats));
    // Unlike the builders above, which return raw pointers, this one hands ownership of the dialog
    // set to the caller through a unique_ptr.
    GameDialogManager::setDialogsBuilder([] { return std::make_unique<TableDialogSet>(); });
}

// Routes the ScreenSwitch moves to VespraManager, so a controller can ask for another screen
// without including the class that performs the switch.
void installMoves()
{
    ScreenSwitch::setEnterHall([](int switchType) { VespraManager::getInstance()->enterHall(switchType); });
    ScreenSwitch::setStartGame([] { VespraManager::getInstance()->startGame(); });
    ScreenSwitch::setQuitToLogin([](bool force) { VespraManager::getInstance()->quitToLogin(force); });
}

// The message box's return to login is not in this set: VespraManager's constructor registers it
// separately through setQuitToLogin.
void installNoticeActions()
{
    NotificationDialog::Actions actions;
    actions.reconnectFromUser = [] { MainGameManager::getInstance()->reconnectFromUser(); };
    actions.exitMainGame = [] { MainGameManager::getInstance()->exitMainGame(); };
    actions.clientExitMainGame = [] { MainGameManager::getInstance()->clientExitMainGame(); };
    actions.loginContinue = [] { LoginManager::getInstance()->loginContinue(); };
    actions.loginStop = [] { LoginManager::getInstance()->loginStop(); };
    actions.showHallStore = [] { HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE); };
    actions.rate = [] { HallManager::getInstance()->rate(); };
    actions.logout = [] { HallManager::getInstance()->logout(); };
    actions.showGameStore = [] { GameDialogManager::getInstance()->showDialog(GAME_DIALOG_STORE, true); };
    NotificationDialog::setActions(std::move(actions));
}

} // namespace

void ScreenBuilders::install()
{
    installScreens();
    installMoves();
    installNoticeActions();
}
