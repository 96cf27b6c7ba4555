#include "PlayThrough.h"

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "common/BaseTab.h"
#include "common/NotificationDialog.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "friend/FriendDialog.h"
#include "friend/MessageListTab.h"
#include "friend/SystemMessageItem.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "common/HeadIconNode.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "hall/DeskSelectItem.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HallLayer.h"
#include "hall/HeadSelectDialog.h"
#include "hall/PromotionNode.h"
#include "hall/SettingDialog.h"
#include "hall/StoreBtnNode.h"
#include "hall/UserInfoDialog.h"
#include "hall/UserInfoNode.h"
#include "login/LoginLayer.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "mission/MissionDialog.h"
#include "mission/MissionListTab.h"
#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"
#include "privateroom/PrivateRoomDialog.h"
#include "privateroom/RoomListTab.h"
#include "rules/PineappleNode.h"
#include "rules/RulesDialog.h"
#include "store/StoreDialog.h"
#include "store/StoreItem.h"
#include "utils/PokerUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

// A generous limit in wall time (headless frames may run ahead of the clock, the servers do not): a
// loaded machine is slow, a stuck screen never comes.
constexpr std::chrono::seconds kStageLimit{120};
constexpr float kRetapAfter = 3;
constexpr float kSettle = 0.4f; // lets a slide or a card's flight end before the next touch
constexpr float kResultShotAfter = 2.5f;
constexpr float kScoringShotEvery = 1.5f;
constexpr int kScoringShots = 4;
constexpr float kOpenedFor = 1.0f;   // a dialog's way in is over before its picture
constexpr float kCloseAgain = 0.8f;  // a close that did not take is tried again
constexpr float kOfferWait = 3;      // an offer that is not there for this player is passed by
constexpr int kOfferTries = 2;
constexpr int kTouch = 0;
constexpr int kUserClientSeat = 2; // the user's board, at the bottom of the table
// The lobby's strip lists fourteen cards, play now, select casino, private room.
// A simple plan a newcomer might follow: the bottom row first, then the middle, then the top.
const int kFillOrder[] = {8, 9, 10, 11, 12, 3, 4, 5, 6, 7, 0, 1, 2};
const int kFantasyRows[] = {ROW_BOTTOM, ROW_MIDDLE, ROW_TOP};

template <class Screen>
Screen* findScreen()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<Screen*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

MainGameLayer* tableScreen()
{
    return MainGameManager::getInstance()->getInGame() ? findScreen<MainGameLayer>() : nullptr;
}

size_t resultCount()
{
    return ResultRecordModel::getInstance()->getResultRecords().size();
}

template <class Dialog = BaseDialog>
Dialog* hallDialog(int id)
{
    return dynamic_cast<Dialog*>(HallDialogManager::getInstance()->getDialog(id));
}

bool hallShown(int id)
{
    return HallDialogManager::getInstance()->isVisible(id);
}

bool hallClear()
{
    return !HallDialogManager::getInstance()->hasDialogVisible();
}

// The lobby's control, found through the lobby screen.
template <class Get>
std::function<const engine::Node*()> inLobby(Get get)
{
    return [get]() -> const engine::Node* {
        HallLayer* lobby = findScreen<HallLayer>();
        return lobby == nullptr ? nullptr : get(*lobby);
    };
}

// A control of a lobby dialog, once the dialog is there.
template <class Dialog, class Get>
std::function<const engine::Node*()> inDialog(int id, Get get)
{
    return [id, get]() -> const engine::Node* {
        Dialog* dialog = hallDialog<Dialog>(id);
        return dialog == nullptr || !hallShown(id) ? nullptr : get(*dialog);
    };
}

const engine::Node* tabButton(const std::vector<BaseTab*>& tabs, size_t index)
{
    return index < tabs.size() ? tabs[index]->getMenuItem() : nullptr;
}

const engine::Node* storeItemOfKind(const StoreDialog& store, int kind)
{
    for (const StoreItem* item : store.getItems()) {
        if (item->getKind() == kind) {
            return item->getButton();
        }
    }
    return nullptr;
}

PineappleNode* pineapplePages()
{
    RulesDialog* rules = hallDialog<RulesDialog>(HALL_DIALOG_RULES);
    return rules == nullptr || rules->getPages().empty() ? nullptr : dynamic_cast<PineappleNode*>(rules->getPages()[0]);
}

template <class Page>
bool pageShown(const std::vector<Page*>& pages, size_t index)
{
    return index < pages.size() && pages[index]->isVisible();
}

} // namespace

PlayThrough::PlayThrough(int hands, std::string folder) : hands_(hands), folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
    engine::Log::print("play-through: %d hand%s, pictures in %s", hands_, hands_ == 1 ? "" : "s", folder_.c_str());
}

bool PlayThrough::step()
{
    const float dt = engine::Director::getInstance()->getDeltaTime();
    actionTime_ += dt;
    if (stage_ != Stage::Done && stage_ != Stage::Failed && Clock::now() - stageStart_ > kStageLimit) {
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

void PlayThrough::enter(Stage stage)
{
    stage_ = stage;
    stageStart_ = Clock::now();
    actionTime_ = 0;
}

void PlayThrough::fail(const std::string& why)
{
    static const char* const kNames[] = {"login",      "lobby",   "lobby tour",   "joining",
                                         "table",      "table tour", "leaving", "back in lobby"};
    engine::Log::print("play-through: failed at %s: %s", kNames[static_cast<int>(stage_)], why.c_str());
    shoot("failed");
    enter(Stage::Failed);
}

void PlayThrough::shoot(const std::string& name)
{
    char file[64];
    std::snprintf(file, sizeof file, "%02d-%s.png", ++shots_, name.c_str());
    const std::string path = (std::filesystem::path(folder_) / file).string();
    if (!engine::Director::getInstance()->saveFrameToPNG(path)) {
        engine::Log::print("play-through: picture \"%s\" not written", path.c_str());
        return;
    }
    engine::Log::print("play-through: %s", path.c_str());
}

// The guest button, once the login screen offers it.
void PlayThrough::login()
{
    if (findScreen<HallLayer>() != nullptr) {
        enter(Stage::Lobby); // a guest of an earlier run is logged in again at once
        return;
    }
    LoginLayer* screen = findScreen<LoginLayer>();
    if (screen == nullptr || !onScreen(screen->getGuestButton()) || !after(kSettle)) {
        return;
    }
    if (shots_ == 0) {
        shoot("login");
    }
    tap(screen->getGuestButton());
    enter(Stage::Lobby);
}

void PlayThrough::lobby()
{
    HallLayer* screen = findScreen<HallLayer>();
    if (screen == nullptr || !onScreen(screen) || findScreen<LoginLayer>() != nullptr) {
        LoginLayer* login = findScreen<LoginLayer>();
        if (login != nullptr && onScreen(login->getGuestButton()) && after(kRetapAfter)) {
            tap(login->getGuestButton()); // the first login failed and the buttons are back
            restartAction();
        }
        return;
    }
    // The lobby is there once its pop-ups are done with: a player reads them and puts them away.
    if (!after(1.5f)) {
        return;
    }
    if (HallDialogManager::getInstance()->hasDialogVisible()) {
        dismissLobbyDialog();
        return;
    }
    shoot("lobby");
    startTour(lobbyVisits());
    enter(Stage::LobbyTour);
}

void PlayThrough::lobbyTour()
{
    HallLayer* screen = findScreen<HallLayer>();
    if (screen == nullptr) {
        fail("the lobby went away");
        return;
    }
    if (!tour()) {
        return;
    }
    const DeskSelectItem* playNow = playNowCard(screen->getDeskSelectListTab());
    if (playNow == nullptr) {
        fail("the lobby shows no play-now card");
        return;
    }
    tap(playNow->getCardSprite());
    enter(Stage::Joining);
}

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

// The play-now card's tap starts a quick-play join; the table comes once the server seats the user.
void PlayThrough::joining()
{
    if (tableScreen() != nullptr) {
        enter(Stage::Table);
    }
}

bool PlayThrough::handFinished() const
{
    return handRunning_ && resultCount() > recordsAtStart_;
}

void PlayThrough::table()
{
    MainGameLayer* screen = tableScreen();
    if (screen == nullptr) {
        fail("the table screen went away");
        return;
    }
    if (handFinished()) {
        if (!resultShot_ && after(kResultShotAfter)) {
            shoot("hand-" + std::to_string(handsPlayed_ + 1) + "-result");
            resultShot_ = true;
            scoringShots_ = 0;
            restartAction();
        }
        // The scoring goes on row by row: a few more pictures of it.
        if (resultShot_ && scoringShots_ < kScoringShots && after(kScoringShotEvery) &&
            GameAccountManager::getInstance()->getAccounting()) {
            shoot("hand-" + std::to_string(handsPlayed_ + 1) + "-scoring-" + std::to_string(++scoringShots_));
            restartAction();
        }
        if (resultShot_ && !GameAccountManager::getInstance()->getAccounting()) {
            handRunning_ = false;
            ++handsPlayed_;
            stageStart_ = Clock::now();
            if (handsPlayed_ >= hands_) {
                startTour(tableVisits());
                enter(Stage::TableTour);
            }
        }
        return;
    }
    if (screen->isFantasyVisible()) {
        arrangeFantasy(*screen);
        return;
    }
    if (!screen->getCanOperate()) {
        return;
    }
    arrange(*screen);
}

void PlayThrough::arrange(MainGameLayer& screen)
{
    const std::vector<PokerNode*>& cards = screen.getUserPokers();
    std::string dealt;
    for (const PokerNode* card : cards) {
        const Poker face = card->getPokerData();
        dealt += std::to_string(face.getType() * 100 + face.getNum()) + " ";
    }
    if (dealt != lastDeal_) {
        lastDeal_ = dealt;
        if (cards.size() == 5) {
            round_ = 1; // five cards start a hand
            recordsAtStart_ = resultCount();
            handRunning_ = true;
            resultShot_ = false;
            stageStart_ = Clock::now();
        } else {
            ++round_;
        }
        shotThisRound_ = round_ != 1 && round_ != 3;
        restartAction();
    }
    // Each touch waits for the last one's card to settle; one that did not take is tried again.
    if (!after(kSettle)) {
        return;
    }
    if (!shotThisRound_) {
        shoot("hand-" + std::to_string(handsPlayed_ + 1) + "-round-" + std::to_string(round_));
        shotThisRound_ = true;
    }
    restartAction();
    const BoardArrangement& hand = screen.getArrangement();
    const int wanted = cards.size() == 5 ? 5 : 2;
    if (hand.placedCount() >= wanted) {
        BaseButton* ok = GameButtonManager::getInstance()->getOkBtn();
        if (onScreen(ok) && ok->isEnabled()) {
            tap(ok); // the card left in hand goes to the discard
        }
        return;
    }
    const PokerSlotsNode* board = screen.getPokerSlotsNode(kUserClientSeat);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (BoardArrangement::onBoard(cards[i]->getPos())) {
            continue;
        }
        for (int cell : kFillOrder) {
            if (!board->pokerIsVisible(cell) && hand.cardAt(cell) < 0) {
                drag(screen.convertToWorldSpace(cards[i]->getPosition()),
                     screen.convertToWorldSpace(screen.getCellPoint(cell)));
                return;
            }
        }
    }
    fail("no free cell for a dealt card");
}

// Fourteen cards: the bottom row first, then the middle, then the top, each from the first cards of
// the sorted hand; OK once the board is full.
void PlayThrough::arrangeFantasy(MainGameLayer& screen)
{
    FantasyLayer* layer = screen.getFantasyLayer();
    if (!after(kSettle) || layer == nullptr || !layer->isReady()) {
        return;
    }
    restartAction();
    if (!handRunning_) {
        recordsAtStart_ = resultCount();
        handRunning_ = true;
        resultShot_ = false;
        shoot("hand-" + std::to_string(handsPlayed_ + 1) + "-fantasyland");
    }
    const FantasyArrangement& board = layer->getArrangement();
    if (board.isOkEnabled()) {
        tap(layer->getOkButton());
        return;
    }
    for (int row : kFantasyRows) {
        const size_t capacity = row == ROW_TOP ? 3 : 5;
        if (board.getRow(row).size() >= capacity) {
            continue;
        }
        if (board.isPutEnabled(row) && static_cast<size_t>(board.getUpPokerNum()) == capacity) {
            tap(layer->getPutButtons()[row]);
            return;
        }
        // Lower what is raised, then raise the first cards of the hand.
        const std::vector<int>& stages = board.getStages();
        for (size_t i = 0; i < stages.size(); ++i) {
            if (stages[i] == FantasyArrangement::STAGE_UP &&
                (i >= capacity || board.getUpPokerNum() > static_cast<int>(capacity))) {
                tap(layer->getPokerButtons()[i]);
                return;
            }
        }
        for (size_t i = 0; i < stages.size() && i < capacity; ++i) {
            if (stages[i] != FantasyArrangement::STAGE_UP) {
                tap(layer->getPokerButtons()[i]);
                return;
            }
        }
        return;
    }
}

void PlayThrough::tableTour()
{
    if (tableScreen() == nullptr) {
        fail("the table screen went away");
        return;
    }
    if (tour()) {
        enter(Stage::Leaving);
    }
}

// The back button, then "To Lobby" between hands.
void PlayThrough::leaving()
{
    if (findScreen<HallLayer>() != nullptr && tableScreen() == nullptr) {
        enter(Stage::BackInLobby);
        return;
    }
    MainGameLayer* screen = tableScreen();
    if (screen == nullptr || !after(kSettle)) {
        return;
    }
    // Leaving while another seat plays on in Fantasyland asks first: the player confirms.
    NotificationDialog* notice = screen->getNotificationDialog();
    if (notice != nullptr && onScreen(notice)) {
        for (NotificationDialog::Button answer : {NotificationDialog::YES, NotificationDialog::OK}) {
            if (onScreen(notice->getButton(answer))) {
                shoot("leave-confirm");
                tap(notice->getButton(answer));
                break;
            }
        }
        restartAction();
        return;
    }
    auto* back = dynamic_cast<GameBackDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_BACK));
    if (back != nullptr && back->isVisible()) {
        if (back->getLobbyEnable() && onScreen(back->getLobbyBtn())) {
            shoot("back-menu");
            tap(back->getLobbyBtn());
        }
        restartAction();
        return;
    }
    if (after(kRetapAfter) || actionTime_ < 2 * kSettle) {
        tap(screen->getBtnNode()->getButtons().front());
        restartAction();
    }
}

void PlayThrough::backInLobby()
{
    HallLayer* screen = findScreen<HallLayer>();
    if (screen == nullptr || !onScreen(screen) || !after(1.5f)) {
        return;
    }
    if (HallDialogManager::getInstance()->hasDialogVisible()) {
        dismissLobbyDialog();
        return;
    }
    shoot("lobby-again");
    engine::Log::print("play-through: %d hand%s played, back in the lobby", handsPlayed_,
                       handsPlayed_ == 1 ? "" : "s");
    enter(Stage::Done);
}

// The first guest login opens the profile, over it the avatar choice: OK on the choice, a tap beside
// the profile's panel; any other pop-up goes with the back key.
void PlayThrough::dismissLobbyDialog()
{
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    restartAction();
    auto* avatars = dynamic_cast<HeadSelectDialog*>(dialogs->getDialog(HALL_DIALOG_HEAD_SELECT));
    if (avatars != nullptr && onScreen(avatars) && onScreen(avatars->getOkButton())) {
        tap(avatars->getOkButton());
        return;
    }
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    const BaseDialog* profile = dialogs->getDialog(HALL_DIALOG_USER_INFO);
    if (profile != nullptr && onScreen(profile)) {
        const engine::Size window = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 beside = engine::Director::getInstance()->getVisibleOrigin() +
                                    engine::Vec2(window.width - 20, window.height / 2);
        input->dispatchTouchBegan(kTouch, beside);
        input->dispatchTouchEnded(kTouch, beside);
        return;
    }
    input->dispatchKeyReleased(engine::KeyCode::BACK);
}

void PlayThrough::startTour(std::vector<Visit> visits)
{
    visits_ = std::move(visits);
    visit_ = 0;
    visitPhase_ = VisitPhase::Open;
    visitShown_ = false;
    visitTries_ = 0;
}

void PlayThrough::nextVisit()
{
    ++visit_;
    visitPhase_ = VisitPhase::Open;
    visitShown_ = false;
    visitTries_ = 0;
    stageStart_ = Clock::now();
    restartAction();
}

// Tap the way in, wait for the dialog to settle, picture it, put it away (or go on inside it).
bool PlayThrough::tour()
{
    if (visit_ >= visits_.size()) {
        return true;
    }
    const Visit& visit = visits_[visit_];
    switch (visitPhase_) {
    case VisitPhase::Open: {
        if (!after(kSettle)) {
            return false;
        }
        const engine::Node* control = visit.opener();
        if (visit.shown()) {
            visitPhase_ = VisitPhase::Wait; // a page that is up already, as a selected tab's
            restartAction();
            return false;
        }
        if (control == nullptr || !onScreen(control)) {
            if (visit.optional && after(kOfferWait)) {
                engine::Log::print("play-through: %s is not offered here", visit.name.c_str());
                nextVisit();
            }
            return false;
        }
        tap(control);
        visitPhase_ = VisitPhase::Wait;
        restartAction();
        return false;
    }
    case VisitPhase::Wait:
        if (!visit.shown()) {
            if (after(kRetapAfter)) {
                // The tap did not take: again, but an offer whose control leads nowhere is passed by.
                if (visit.optional && ++visitTries_ >= kOfferTries) {
                    // Whatever the tap led to instead is put away as the visit's own would be.
                    engine::Log::print("play-through: %s did not open", visit.name.c_str());
                    visitPhase_ = VisitPhase::Close;
                    restartAction();
                    actionTime_ = kCloseAgain;
                    if (!visit.closed) {
                        nextVisit();
                    }
                    return false;
                }
                visitPhase_ = VisitPhase::Open;
                restartAction();
            }
            return false;
        }
        if (!visitShown_) {
            visitShown_ = true;
            restartAction();
        }
        if (!after(kOpenedFor)) {
            return false;
        }
        shoot(visit.name);
        if (!visit.closed) {
            nextVisit();
            return false;
        }
        visitPhase_ = VisitPhase::Close;
        restartAction();
        actionTime_ = kCloseAgain;
        return false;
    case VisitPhase::Close:
        if (visit.closed()) {
            if (after(kSettle)) {
                nextVisit();
            }
            return false;
        }
        if (after(kCloseAgain)) {
            if (visit.close) {
                visit.close();
            } else {
                engine::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
            }
            restartAction();
        }
        return false;
    }
    return false;
}

// Every lobby dialog with its pages and offers, each reached the way a player reaches it.
std::vector<PlayThrough::Visit> PlayThrough::lobbyVisits()
{
    using Rules = RulesDialog;
    const auto shown = [](int id) { return [id] { return hallShown(id); }; };
    const auto rulesPage = [](size_t index) {
        return [index] {
            Rules* rules = hallDialog<Rules>(HALL_DIALOG_RULES);
            return rules != nullptr && hallShown(HALL_DIALOG_RULES) && pageShown(rules->getPages(), index);
        };
    };
    const auto rulesTab = [](size_t index) {
        return inDialog<Rules>(HALL_DIALOG_RULES, [index](Rules& rules) { return tabButton(rules.getTabs(), index); });
    };
    const auto friendsTab = [](size_t index) {
        return inDialog<FriendDialog>(HALL_DIALOG_FRIEND,
                                      [index](FriendDialog& friends) { return tabButton(friends.getTabs(), index); });
    };
    const auto friendsPage = [](size_t index) {
        return [index] {
            FriendDialog* friends = hallDialog<FriendDialog>(HALL_DIALOG_FRIEND);
            return friends != nullptr && hallShown(HALL_DIALOG_FRIEND) && pageShown(friends->getPages(), index);
        };
    };
    const auto missionsTab = [](size_t index) {
        return inDialog<MissionDialog>(HALL_DIALOG_MISSION,
                                       [index](MissionDialog& missions) { return tabButton(missions.getTabs(), index); });
    };
    const auto missionsPage = [](size_t index) {
        return [index] {
            MissionDialog* missions = hallDialog<MissionDialog>(HALL_DIALOG_MISSION);
            return missions != nullptr && hallShown(HALL_DIALOG_MISSION) && pageShown(missions->getPages(), index);
        };
    };
    const auto offer = [](int id) { return [id] { return !hallShown(id); }; };
    const auto privateTab = [](size_t index) {
        return inDialog<PrivateRoomDialog>(HALL_DIALOG_PRIVATE_ROOM, [index](PrivateRoomDialog& rooms) {
            return tabButton(rooms.getRoomList()->getTabs(), index);
        });
    };
    const auto privateShown = [](int index) {
        return [index] {
            PrivateRoomDialog* rooms = hallDialog<PrivateRoomDialog>(HALL_DIALOG_PRIVATE_ROOM);
            return rooms != nullptr && hallShown(HALL_DIALOG_PRIVATE_ROOM) && rooms->getRoomList()->getSelectedTab() == index;
        };
    };
    std::vector<Visit> visits = {
        // A guest without an avatar of his own gets the avatar choice over the profile at once.
        {"avatar",
         []() -> const engine::Node* {
             if (hallShown(HALL_DIALOG_USER_INFO)) {
                 return hallDialog<UserInfoDialog>(HALL_DIALOG_USER_INFO)->getHeadBtn();
             }
             HallLayer* lobby = findScreen<HallLayer>();
             return lobby == nullptr ? nullptr : lobby->getUserInfoNode();
         },
         shown(HALL_DIALOG_HEAD_SELECT), [] { return !hallShown(HALL_DIALOG_HEAD_SELECT); },
         [] {
             auto* avatars = hallDialog<HeadSelectDialog>(HALL_DIALOG_HEAD_SELECT);
             if (avatars != nullptr && onScreen(avatars->getOkButton())) {
                 tap(avatars->getOkButton());
             }
         }},
        {"user-panel", inLobby([](HallLayer& lobby) { return lobby.getUserInfoNode(); }),
         [] { return hallShown(HALL_DIALOG_USER_INFO) && !hallShown(HALL_DIALOG_HEAD_SELECT); }, hallClear},
        {"settings", inLobby([](HallLayer& lobby) { return lobby.getSettingBtn(); }), shown(HALL_DIALOG_SETTING), nullptr},
        {"rules-pineapple-1",
         inDialog<SettingDialog>(HALL_DIALOG_SETTING, [](SettingDialog& settings) { return settings.getRulesBtn(); }),
         [] {
             PineappleNode* pages = pineapplePages();
             return hallShown(HALL_DIALOG_RULES) && pages != nullptr && pages->getShownIndex() == 0;
         },
         nullptr},
        {"rules-pineapple-2", [] { PineappleNode* pages = pineapplePages(); return pages == nullptr ? nullptr : pages->getRightButton(); },
         [] {
             PineappleNode* pages = pineapplePages();
             return pages != nullptr && pages->getShownIndex() == 1;
         },
         nullptr},
        {"rules-card-types", rulesTab(1), rulesPage(1), nullptr},
        {"rules-royalties", rulesTab(2), rulesPage(2), hallClear},
        {"store", inLobby([](HallLayer& lobby) { return lobby.getStoreBtnNode()->getStoreBtn(); }), shown(HALL_DIALOG_STORE),
         nullptr},
        {"store-monthly-offer",
         inDialog<StoreDialog>(HALL_DIALOG_STORE,
                               [](StoreDialog& store) { return storeItemOfKind(store, StoreItem::KIND_MONTHLY); }),
         shown(HALL_DIALOG_MONTHLY_OFFER), offer(HALL_DIALOG_MONTHLY_OFFER), nullptr, true},
        {"store-gift-pack",
         inDialog<StoreDialog>(HALL_DIALOG_STORE,
                               [](StoreDialog& store) { return storeItemOfKind(store, StoreItem::KIND_GIFT); }),
         shown(HALL_DIALOG_NEW_PACK), offer(HALL_DIALOG_NEW_PACK), nullptr, true},
        {"store-closed",
         inDialog<StoreDialog>(HALL_DIALOG_STORE, [](StoreDialog& store) { return store.getCloseButton(); }), hallClear,
         nullptr},
        {"lobby-daily-offer", inLobby([](HallLayer& lobby) { return lobby.getPromotionNode()->getDailyOfferBtn(); }),
         shown(HALL_DIALOG_DAILY_SPECIAL_OFFER), hallClear, nullptr, true},
        {"lobby-new-pack", inLobby([](HallLayer& lobby) { return lobby.getPromotionNode()->getNewPackBtn(); }),
         shown(HALL_DIALOG_NEW_PACK), hallClear, nullptr, true},
        {"lobby-monthly-offer", inLobby([](HallLayer& lobby) { return lobby.getPromotionNode()->getMonthBtn(); }),
         shown(HALL_DIALOG_MONTHLY_OFFER), hallClear, nullptr, true},
        {"friends", inLobby([](HallLayer& lobby) { return lobby.getFriendBtn(); }), shown(HALL_DIALOG_FRIEND), nullptr},
    };
    FriendDialog* friends = hallDialog<FriendDialog>(HALL_DIALOG_FRIEND);
    const size_t friendTabs = friends == nullptr ? 0 : friends->getTabs().size();
    for (size_t tab = 0; tab < friendTabs; ++tab) {
        visits.push_back({"friends-page-" + std::to_string(tab + 1), friendsTab(tab), friendsPage(tab), nullptr});
    }
    visits.push_back({"messages",
                      inDialog<FriendDialog>(HALL_DIALOG_FRIEND,
                                             [](FriendDialog& dialog) -> const engine::Node* {
                                                 MessageListTab* page = dialog.getMessagePage();
                                                 return page == nullptr || page->getSystemItem() == nullptr
                                                            ? nullptr
                                                            : page->getSystemItem()->getCheckButton();
                                             }),
                      shown(HALL_DIALOG_MESSAGE), hallClear, nullptr, true});
    visits.push_back({"friends-closed",
                      inDialog<FriendDialog>(HALL_DIALOG_FRIEND, [](FriendDialog& dialog) { return dialog.getBackButton(); }),
                      hallClear, nullptr, nullptr, true});
    visits.push_back({"missions", inLobby([](HallLayer& lobby) { return lobby.getMissionBtn(); }),
                      shown(HALL_DIALOG_MISSION), nullptr});
    MissionDialog* missions = hallDialog<MissionDialog>(HALL_DIALOG_MISSION);
    const size_t missionTabs = missions == nullptr ? 0 : missions->getTabs().size();
    for (size_t tab = 0; tab < missionTabs; ++tab) {
        visits.push_back({"missions-tab-" + std::to_string(tab + 1), missionsTab(tab), missionsPage(tab),
                          tab + 1 == missionTabs ? std::function<bool()>(hallClear) : nullptr});
    }
    visits.push_back({"private-rooms", inLobby([](HallLayer& lobby) -> const engine::Node* {
                          for (const DeskSelectItem* item : lobby.getDeskSelectListTab()->getItems()) {
                              if (item->getDeskSelectId() != DESK_SELECT_PRIVATE_ROOM) {
                                  continue;
                              }
                              // A card past the window's edge comes into view by a swipe along the strip.
                              const engine::Size window = engine::Director::getInstance()->getVisibleSize();
                              if (centre(item->getCardSprite()).x > window.width - 60) {
                                  const float y = centre(item->getCardSprite()).y;
                                  drag(engine::Vec2(window.width * 0.7f, y), engine::Vec2(window.width * 0.3f, y));
                                  return nullptr;
                              }
                              return item->getCardSprite();
                          }
                          return nullptr;
                      }),
                      privateShown(0), nullptr});
    PrivateRoomDialog* rooms = hallDialog<PrivateRoomDialog>(HALL_DIALOG_PRIVATE_ROOM);
    const size_t roomTabs = rooms == nullptr ? 0 : rooms->getRoomList()->getTabs().size();
    for (size_t tab = 1; tab < roomTabs; ++tab) {
        visits.push_back({"private-rooms-tab-" + std::to_string(tab + 1), privateTab(tab), privateShown(int(tab)),
                          tab + 1 == roomTabs ? std::function<bool()>(hallClear) : nullptr});
    }
    if (roomTabs <= 1) {
        visits.back().closed = hallClear;
    }
    return visits;
}

// Every panel of the table's top bar and the player card; a top button opens and closes its panel.
std::vector<PlayThrough::Visit> PlayThrough::tableVisits()
{
    const auto topButton = [](size_t index) {
        return [index]() -> const engine::Node* {
            MainGameLayer* screen = tableScreen();
            return screen == nullptr || index >= screen->getBtnNode()->getButtons().size()
                       ? nullptr
                       : screen->getBtnNode()->getButtons()[index];
        };
    };
    const auto panel = [](int id) {
        return [id] {
            const BaseDialog* dialog = GameDialogManager::getInstance()->getDialog(id);
            return dialog != nullptr && dialog->getIsShow();
        };
    };
    const auto clear = [] { return !GameDialogManager::getInstance()->haveDialogVisible(); };
    const auto tapAgain = [topButton](size_t index) {
        return [topButton, index] {
            if (const engine::Node* button = topButton(index)()) {
                tap(button);
            }
        };
    };
    // In the order the top bar makes them: back, detail, card types, gift, chat, settings, store.
    struct Top {
        const char* name;
        size_t button;
        int dialog;
    } tops[] = {{"table-result-detail", 1, GAME_DIALOG_RESULT_DETAIL}, {"table-hand-types", 2, GAME_DIALOG_CARD_TYPE},
                {"table-gift", 3, GAME_DIALOG_GIFT},                   {"table-chat", 4, GAME_DIALOG_CHAT},
                {"table-settings", 5, GAME_DIALOG_SETTING},            {"table-back-menu", 0, GAME_DIALOG_BACK}};
    // Each may be passed by: where another real player sits at the table the next hand goes on at
    // once, and a panel's button can be busy with it.
    std::vector<Visit> visits;
    for (const Top& top : tops) {
        visits.push_back({top.name, topButton(top.button), panel(top.dialog), clear, tapAgain(top.button), true});
    }
    // The result details cover the top bar: they close by their own button.
    visits.front().close = [] {
        auto* detail = dynamic_cast<ResultDetailDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_RESULT_DETAIL));
        if (detail != nullptr && onScreen(detail->getCloseBtn())) {
            tap(detail->getCloseBtn());
        }
    };
    visits.push_back({"table-player-card",
                      []() -> const engine::Node* {
                          const Player* left = PlayerModel::getInstance()->getPlayerByClientSeat(0);
                          PlayerNode* seat =
                              left == nullptr ? nullptr : PlayerManager::getInstance()->getPlayerNode(left->getPlayerID());
                          return seat == nullptr ? nullptr : seat->getHeadIcon();
                      },
                      panel(GAME_DIALOG_PLAYER), clear, nullptr, true});
    return visits;
}

bool PlayThrough::onScreen(const engine::Node* node)
{
    const engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
        if (at == scene) {
            return true;
        }
    }
    return false;
}

engine::Vec2 PlayThrough::centre(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void PlayThrough::tap(const engine::Node* node)
{
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 at = centre(node);
    input->dispatchTouchBegan(kTouch, at);
    input->dispatchTouchEnded(kTouch, at);
}

void PlayThrough::drag(const engine::Vec2& from, const engine::Vec2& to)
{
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->dispatchTouchBegan(kTouch, from);
    input->dispatchTouchMoved(kTouch, engine::Vec2((from.x + to.x) / 2, (from.y + to.y) / 2));
    input->dispatchTouchMoved(kTouch, to);
    input->dispatchTouchEnded(kTouch, to);
}
