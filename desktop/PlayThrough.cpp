#include "PlayThrough.h"

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "common/NotificationDialog.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "gamedialog/GameBackDialog.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "hall/DeskSelectItem.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HallLayer.h"
#include "hall/HeadSelectDialog.h"
#include "login/LoginLayer.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "model/ResultRecordModel.h"
#include "utils/PokerUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

// A generous limit in wall time (headless frames may run ahead of the clock, the servers do not): a
// loaded machine is slow, a stuck screen never comes.
constexpr std::chrono::seconds kStageLimit{120};
constexpr float kRetapAfter = 3;
constexpr float kSettle = 0.4f; // lets a slide or a card's flight end before the next touch
constexpr float kResultShotAfter = 2.5f;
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
    case Stage::Joining: joining(); break;
    case Stage::Table: table(); break;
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
    static const char* const kNames[] = {"login", "lobby", "joining", "table", "leaving", "back in lobby"};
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
        }
        if (resultShot_ && !GameAccountManager::getInstance()->getAccounting()) {
            handRunning_ = false;
            ++handsPlayed_;
            stageStart_ = Clock::now();
            if (handsPlayed_ >= hands_) {
                enter(Stage::Leaving);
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
