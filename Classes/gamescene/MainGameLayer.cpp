// The table screen's creation and its rebuild from the table models, as after a join or a reconnect:
// everything put where the hand has got to, without a flight, a flip or a sound of a deal.
#include "gamescene/MainGameLayer.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "common/NotificationDialog.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/EaseExponentialOut.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/RotateTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gamedialog/GameBackDialog.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/AbondonPokerNodeTest.h"
#include "gamescene/DeskStakeNode.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/StopAllActUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kSeatCount = 3;
constexpr int kFantasyCards = 14;
constexpr int kFirstDealCards = 5;
constexpr int kLaterDealCards = 3;
constexpr int kFullDeck = 52;
// Longer than this in the background and a playing user is welcomed back.
constexpr int64_t kWelcomeBackMillis = 1500;

bool isClientSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

// The player whose turn it is, when that player has a seat on the screen.
Player* playerToAct()
{
    PlayerModel* players = PlayerModel::getInstance();
    return players->getPlayerByClientSeat(players->getClientSeat(GameDeskModel::getInstance()->getCurrentPos()));
}

// The cards another seat holds face down during a deal of the hand.
int dealtCount(int deskState)
{
    if (deskState == 1) {
        return kFirstDealCards;
    }
    return deskState >= 2 && deskState <= 5 ? kLaterDealCards : 0;
}

} // namespace

MainGameLayer* MainGameLayer::create()
{
    auto* layer = new MainGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void MainGameLayer::showSnapShotResult()
{
    resetAll();
    // An arrangement left open from before a reconnect is opened again below only if still due.
    setFantasyVisible(false);
    setStake();
    PlayerManager* seats = PlayerManager::getInstance();
    seats->showPlayers();
    seats->hideAllChatNode();
    seats->refreshSitDownBtns();
    seats->refreshInviteBtns();
    showDealer();
    setPokerBottomFrame();
    showCurrentPoker();
    showPokerSend();
    showAbondonPoker();
    setLeftRealPokerNum();
    resetLeftSendPoker();
    PokerTypeActManager::getInstance()->setPokerTypeScore();
    GameButtonManager::getInstance()->setOkAndReadyBtn();
    showCountDown();
    setStandUpEnable();
    setChatGiftEnable();
    showWelcomeBack();
    const Player* user = PlayerModel::getInstance()->getUser();
    arrangement_.setSubmitted(user != nullptr && user->getHasSubmitted());
}

void MainGameLayer::setStake()
{
    deskStakeNode_->setStake(GameDeskModel::getInstance()->getStake());
    // The badge's width follows the stake text.
    layoutStake();
}

void MainGameLayer::setPokerBottomFrame()
{
    const bool fourteen = GameDeskModel::getInstance()->getGameType() == GAME_TYPE_FOURTEEN;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat);
        const bool fantasy = !fourteen && player != nullptr && player->getInFantasy();
        if (PokerSlotsNode* board = getPokerSlotsNode(seat)) {
            board->setFrame(fantasy);
        }
        GameAccountManager::getInstance()->showFantasyMark(seat, fantasy);
    }
}

void MainGameLayer::showCurrentPoker()
{
    const bool fourteen = GameDeskModel::getInstance()->getGameType() == GAME_TYPE_FOURTEEN;
    for (const Player* player : PlayerModel::getInstance()->getPlayers()) {
        const int seat = player->getClientSeat();
        if (!player->isPlaying() || !isClientSeat(seat)) {
            continue;
        }
        // A fourteen-card board stays hidden until its arrangement is revealed.
        if (fourteen && (!player->getHasSubmitted() || player->getPokerSubmitted().empty())) {
            continue;
        }
        std::vector<Poker> cards = player->getPokerCurrent();
        pokerSlotsNodes_[seat]->showPoker(cards, true, false, false);
    }
}

void MainGameLayer::showPokerSend()
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        hidePokerSend(seat);
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    if (desk->getDeskState() == DESK_STATE_IDLE) {
        return;
    }
    PlayerModel* players = PlayerModel::getInstance();
    const bool fourteen = desk->getGameType() == GAME_TYPE_FOURTEEN;
    if (!fourteen) {
        Player* acting = playerToAct();
        if (acting != nullptr && !acting->getInFantasy() && !acting->getHasSubmitted()) {
            if (players->isUser(acting)) {
                std::vector<Poker> dealt = acting->getPokerDealt();
                createUserPokers(dealt, true);
                showPokerSendUser(false);
            } else {
                showPokerSendPlayer(acting->getClientSeat(), dealtCount(desk->getDeskState()));
            }
        }
    }
    for (const Player* player : players->getPlayers()) {
        const int seat = player->getClientSeat();
        const bool arranging = fourteen ? player->isPlaying() : player->getInFantasy();
        if (!arranging || !isClientSeat(seat)) {
            continue;
        }
        if (!player->getHasSubmitted()) {
            showPokerSendPlayer(seat, kFantasyCards);
            if (players->isUser(player)) {
                fantasyLayer_->setFantasyData();
                enterFantasy();
            }
        } else if (player->getPokerSubmitted().empty()) {
            showHiddenBoard(seat);
        }
    }
}

void MainGameLayer::showPokerSendPlayer(int clientSeat, int count)
{
    if (!isClientSeat(clientSeat)) {
        return;
    }
    SendPokerBgNode* tray = sendPokerBgNodes_[clientSeat];
    const bool onTray = count == kLaterDealCards || count == kFirstDealCards;
    if (onTray) {
        tray->setPokerNum(count);
    }
    tray->setVisible(onTray);
    createSendPoker(clientSeat, count);
    const std::vector<engine::Sprite*>& sprites = pokerSends_[clientSeat];
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
        engine::Sprite* sprite = sprites[i];
        sprite->setScale(getSendPokerScale(clientSeat));
        sprite->setRotation(static_cast<int>(sprites.size()) == kFantasyCards ? static_cast<float>(random_.nextInt(360)) : 0);
        sprite->setPosition(getSendPokerPoint(clientSeat, i));
        sprite->setVisible(true);
    }
}

// A submitted arrangement that is not revealed yet: thirteen backs.
void MainGameLayer::showHiddenBoard(int clientSeat)
{
    std::vector<Poker> hidden;
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        hidden.emplace_back(0, 2, cell);
    }
    pokerSlotsNodes_[clientSeat]->showPoker(hidden, false, false, false);
}

void MainGameLayer::showAbondonPoker()
{
    abondonPokerNode_->showAbondonPoker();
}

void MainGameLayer::setLeftRealPokerNum()
{
    int seen = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat)) {
            seen += static_cast<int>(player->getPokerCurrent().size());
        }
        seen += static_cast<int>(pokerSends_[seat].size());
    }
    seen += static_cast<int>(userPokers_.size());
    leftRealPokerNum_ = kFullDeck - seen;
}

void MainGameLayer::showCountDown()
{
    PlayerModel* players = PlayerModel::getInstance();
    PlayerManager* seats = PlayerManager::getInstance();
    if (GameDeskModel::getInstance()->getDeskState() == DESK_STATE_IDLE) {
        // Alone at the table nobody waits for a next hand.
        if (players->getPlayerNumInDesk() < 2) {
            return;
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Player* player = players->getPlayerByClientSeat(seat);
            if (player == nullptr) {
                continue;
            }
            if (player->getState() == PLAYER_STATE_READY) {
                seats->setReady(player->getPlayerID());
            } else if (player->getState() == PLAYER_STATE_SEATED) {
                seats->startNextCountdown(player->getPlayerID());
            }
        }
        return;
    }
    const Player* acting = playerToAct();
    if (acting != nullptr && acting->isPlaying()) {
        seats->startCountDown(acting->getPlayerID());
    }
    for (const Player* player : players->getPlayers()) {
        if (player->isPlaying() && player->getInFantasy() && !player->getHasSubmitted()) {
            seats->startCountDown(player->getPlayerID());
        }
    }
}

void MainGameLayer::showWelcomeBack()
{
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    const int64_t away = CurrentTimeMillis::get() - GameModel::getInstance()->getLastGamePauseTime();
    if (user->isPlaying() && away > kWelcomeBackMillis) {
        showNotification(NOTICE_WELCOME_BACK);
    }
    if (user->getClientSeat() == -1) {
        const bool full = PlayerModel::getInstance()->getPlayerNumInDesk() >= GameDeskModel::getInstance()->getSeat();
        showNotification(full ? NOTICE_DESK_FULL : NOTICE_QUIT_DESK_OFFLINE);
    }
}

void MainGameLayer::enterFantasy()
{
    PlayerManager::getInstance()->hideAllChatNode();
    fantasyLayer_->show();
    const Player* user = PlayerModel::getInstance()->getUser();
    GameButtonManager::getInstance()->setSwitchBtn(user != nullptr &&
                                                   PlayerModel::getInstance()->isWinFantasy(user->getPlayerID()));
}

// The table screen's structure, dealing with the five-card act, the user's arranging and submitting,
// the accepted and other seats' submits, and the Fantasyland arrangement screen it holds.
namespace {

constexpr int kUserSeat = 2;
// The user's cards lie above the other seats' face-down deal (z 1): their parked cards share the
// band of the user's dealt cards.
constexpr int kUserCardZOrder = 2;
constexpr int kHeldZOrder = 3;
constexpr int kFantasyZOrder = 11;
constexpr float kHeldScale = 1.0f;
constexpr int kFirstHandCell = 13;
constexpr int kFirstFiveHandCell = 16;
constexpr float kCopySpaceTime = 0.05f;
constexpr float kCopySlideTime = 0.2f;
constexpr float kCopyAfterLastTime = 0.15f;

constexpr int kPileSize = 7;
constexpr int kDeckSize = 52;
constexpr float kPileScale = 0.64f;
constexpr float kFiveActScale = 0.9f;
constexpr int kSpriteZOrder = 1;
constexpr int kButtonsZOrder = 12;
constexpr int kFiveCards = 5;
constexpr int kFantasyCardCount = 14;
constexpr int kActMiddleCell = 18;
constexpr float kActLandStep = 100;
constexpr float kActRiseStep = 120;
constexpr int kActZOrder = kUserCardZOrder;
constexpr const char* kDealFlash = "texiao";
constexpr const char* kDealFlashMovement = "play";
constexpr uint8_t kDiscardDimOpacity = 63;

// Where another seat's discarded sprite leaves the table.
engine::Vec2 discardOffset(int clientSeat)
{
    static const engine::Vec2 kOffsets[3] = {{-500, -10}, {500, -10}, {-500, -250}};
    return kOffsets[clientSeat];
}

} // namespace

MainGameLayer::MainGameLayer() : random_(CurrentTimeMillis::get()) {}

bool MainGameLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (!initItems()) {
        engine::Log::print("MainGameLayer: a table node could not be made");
        return false;
    }
    layoutItems();
    initAllEmptyPoint();
    return true;
}

bool MainGameLayer::initItems()
{
    namespace scene = TextureConstants::image::en::gamescene;
    GameDeskModel* desk = GameDeskModel::getInstance();
    const int style = desk->getDeskStyleId();
    bgNode_ = MainGameBgNode::create(style, desk->getGameType());
    btnNode_ = MainGameBtnNode::create();
    pokerSlotsNodes_ = {PokerSlotsNode::create(2, 1), PokerSlotsNode::create(0, 1), PokerSlotsNode::create(0, 0)};
    abondonPokerNode_ = AbondonPokerNode::create();
    abondonPokerTests_ = {AbondonPokerNodeTest::create(), AbondonPokerNodeTest::create()};
    pokerFrameHigh_ = engine::Sprite::create(scene::POKER_FRAME_BIG_HIGH);
    dealerSprite_ = engine::Sprite::create(scene::DEALER);
    deskStakeNode_ = DeskStakeNode::create();
    tipLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 18, engine::Size(0, -1), 0,
                                                  0xFFFFFF, engine::Size(), engine::TextHAlignment::CENTER,
                                                  engine::TextVAlignment::CENTER));
    fantasyLayer_ = FantasyLayer::create();
    const std::vector<engine::Node*> made = {bgNode_,          btnNode_,           pokerSlotsNodes_[0],
                                             pokerSlotsNodes_[1], pokerSlotsNodes_[2], abondonPokerNode_,
                                             abondonPokerTests_[0], abondonPokerTests_[1], pokerFrameHigh_,
                                             dealerSprite_,   deskStakeNode_,      tipLabel_, fantasyLayer_};
    if (std::find(made.begin(), made.end(), nullptr) != made.end()) {
        return false;
    }
    addChild(bgNode_);
    addChild(btnNode_, kButtonsZOrder);
    for (PokerSlotsNode* board : pokerSlotsNodes_) {
        board->setPokerBack(style);
        addChild(board);
    }
    pokerSlotsNodes_[kUserSeat]->setFrameId(style);
    abondonPokerNode_->setPokerBack(style);
    addChild(abondonPokerNode_);
    for (AbondonPokerNodeTest* row : abondonPokerTests_) {
        addChild(row);
    }
    pokerFrameHigh_->setVisible(false);
    addChild(pokerFrameHigh_);
    dealerSprite_->setVisible(false);
    addChild(dealerSprite_);
    addChild(deskStakeNode_);
    tipLabel_->setVisible(false);
    addChild(tipLabel_);
    fantasyLayer_->setVisible(false);
    addChild(fantasyLayer_, kFantasyZOrder);
    if (!initSendPoker(style)) {
        return false;
    }
    PlayerManager::getInstance()->initPlayers(this);
    GameButtonManager::getInstance()->initButton(this);
    GameDialogManager::getInstance()->initDialog(this);
    PokerTypeActManager::getInstance()->setPokerSlotsNode(pokerSlotsNodes_);
    GameAccountManager::getInstance()->initAccount(this, pokerSlotsNodes_);
    return true;
}

// The trays, the deck pile, the deal flash and the five act cards.
bool MainGameLayer::initSendPoker(int style)
{
    sendPokerBgNodes_ = {SendPokerBgNode::create(1), SendPokerBgNode::create(1), SendPokerBgNode::create(0)};
    for (SendPokerBgNode* tray : sendPokerBgNodes_) {
        if (tray == nullptr) {
            return false;
        }
        tray->setBgStype(style);
        tray->setVisible(false);
        addChild(tray);
    }
    for (int i = 0; i < kPileSize; ++i) {
        engine::Sprite* sprite = PokerUtil::createPokerSend(style, this, kPileScale);
        if (sprite == nullptr) {
            return false;
        }
        addChild(sprite);
        leftSendPokers_.push_back(sprite);
    }
    namespace fanpai = TextureConstants::fla::fanpai;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(fanpai::FANPAI, fanpai::FANPAI_P, fanpai::FANPAI_X);
    sendPokerArmature_ = engine::Armature::create(kDealFlash);
    if (sendPokerArmature_ == nullptr) {
        return false;
    }
    sendPokerArmature_->setVisible(false);
    addChild(sendPokerArmature_);
    for (int i = 0; i < kFiveCards; ++i) {
        SendPokerActNode* act = SendPokerActNode::create();
        if (act == nullptr) {
            return false;
        }
        act->setPokerBack(style);
        addChild(act, kActZOrder);
        sendPokerActNodes_.push_back(act);
    }
    return true;
}

void MainGameLayer::layoutItems()
{
    LayoutUtil::fitScreenCut(bgNode_);
    LayoutUtil::layoutParentCenter(bgNode_);
    LayoutUtil::layoutParentCenter(btnNode_);
    LayoutUtil::layoutParentLeftTop(pokerSlotsNodes_[0], 22, -107);
    LayoutUtil::layoutParentRightTop(pokerSlotsNodes_[1], -22, -107);
    LayoutUtil::layoutParentBottom(pokerSlotsNodes_[kUserSeat], 0, 27);
    LayoutUtil::layoutParentCenter(fantasyLayer_);
    PlayerManager* seats = PlayerManager::getInstance();
    seats->layoutPlayerNode(pokerSlotsNodes_[0], 0, -75, 84);
    seats->layoutPlayerNode(pokerSlotsNodes_[1], 1, 75, 84);
    seats->layoutPlayerNode(pokerSlotsNodes_[kUserSeat], kUserSeat, 125, 122);
    LayoutUtil::layoutParentLeftBottom(abondonPokerNode_, 22, 26);
    for (int side = 0; side < 2; ++side) {
        LayoutUtil::layout(abondonPokerTests_[side], 0.5f, 1, pokerSlotsNodes_[side], 0.5f, 0, false, 0, -5);
    }
    layoutStake();
    for (int i = 0; i < kPileSize; ++i) {
        LayoutUtil::layoutParentLeftTop(leftSendPokers_[i], 355, static_cast<float>(i - 20));
    }
    LayoutUtil::layout(sendPokerBgNodes_[0], 0, 1, pokerSlotsNodes_[0], 1, 1, false, 5, -32);
    LayoutUtil::layout(sendPokerBgNodes_[1], 1, 1, pokerSlotsNodes_[1], 0, 1, false, -5, -32);
    LayoutUtil::layout(sendPokerBgNodes_[kUserSeat], 0.5f, 0, pokerSlotsNodes_[kUserSeat], 0.5f, 1, false, 0, 16);
    LayoutUtil::layout(tipLabel_, 0.5f, 0, sendPokerBgNodes_[kUserSeat], 0.5f, 1, false, 0, 15);
}

void MainGameLayer::layoutStake()
{
    LayoutUtil::layout(deskStakeNode_, 0.5f, 0, this, 1, 0, true, -161, 138);
}

void MainGameLayer::initAllEmptyPoint()
{
    allEmptyPoints_.clear();
    const PokerSlotsNode* board = pokerSlotsNodes_[kUserSeat];
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        allEmptyPoints_.push_back(board->getPosition() + board->getRelativePos(cell));
    }
    // The hand cells are the user's tray slots, for three cards and then for five.
    SendPokerBgNode* tray = sendPokerBgNodes_[kUserSeat];
    for (int count : {3, kFiveCards}) {
        tray->setPokerNum(count);
        for (int i = 0; i < count; ++i) {
            allEmptyPoints_.push_back(tray->getPoint(i));
        }
    }
}

void MainGameLayer::onEnter()
{
    MainLayer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, [this](const auto&) { submitPoker(); }, Messages::SUBMIT_POKER);
    centre->addObserver(this, [this](const auto&) { autoSubmitPoker(); }, Messages::AUTO_SUBMIT_POKER);
    centre->addObserver(this, [this](const auto&) { showNotification(NOTICE_RECONNECT_ERROR); },
                        Messages::MINA_CONNECT_ERROR);
    centre->addObserver(this, [this](const auto&) { showNotification(NOTICE_FORCE_QUIT_DESK); },
                        Messages::CONFITRM_FORCE_QUIT_DESK);
    scheduleUpdate();
}

void MainGameLayer::onExit()
{
    unscheduleUpdate();
    MainLayer::onExit();
}

void MainGameLayer::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::BACK || !isVisible()) {
        return;
    }
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    if (!dialogs->haveDialogVisible() && !notificationIsVisible() && !fantasyLayer_->foulTipDialogIsVisible()) {
        dialogs->showOrHide(GAME_DIALOG_BACK);
    }
}

void MainGameLayer::update(float dt)
{
    if (sendPokerLeftTime_ > 0) {
        sendPokerLeftTime_ = std::max(0.0f, sendPokerLeftTime_ - dt);
    }
}

engine::Vec2 MainGameLayer::getCellPoint(int cell) const
{
    return cell >= 0 && cell < CELL_POINT_COUNT ? allEmptyPoints_[cell] : engine::Vec2();
}

PokerSlotsNode* MainGameLayer::getPokerSlotsNode(int clientSeat) const
{
    return clientSeat >= 0 && clientSeat < static_cast<int>(pokerSlotsNodes_.size()) ? pokerSlotsNodes_[clientSeat]
                                                                                     : nullptr;
}

void MainGameLayer::layoutPoker(PokerNode* node)
{
    const int cell = node->getPos();
    if (cell >= 0 && cell < CELL_POINT_COUNT) {
        node->setPosition(allEmptyPoints_[cell]);
    }
}

bool MainGameLayer::isFantasyVisible() const
{
    return fantasyLayer_ != nullptr && fantasyLayer_->isVisible();
}

void MainGameLayer::setFantasyVisible(bool show)
{
    if (show) {
        fantasyLayer_->show();
    } else {
        fantasyLayer_->hide();
    }
}

AbondonPokerNodeTest* MainGameLayer::getAbondonPokerTest(int side) const
{
    return side >= 0 && side < static_cast<int>(abondonPokerTests_.size()) ? abondonPokerTests_[side] : nullptr;
}

SendPokerActNode* MainGameLayer::getSendPokerActNode(int index) const
{
    return index >= 0 && index < static_cast<int>(sendPokerActNodes_.size()) ? sendPokerActNodes_[index] : nullptr;
}

// Resets

void MainGameLayer::resetAll()
{
    stopAllActions();
    GameAccountManager::getInstance()->stopAccount();
    for (int seat = 0; seat < 3; ++seat) {
        resetPlayer(seat);
    }
    leftRealPokerNum_ = kDeckSize;
    resetLeftSendPoker();
}

void MainGameLayer::resetPlayer(int clientSeat)
{
    PokerSlotsNode* board = getPokerSlotsNode(clientSeat);
    if (board == nullptr) {
        return;
    }
    board->hideALl();
    sendPokerBgNodes_[clientSeat]->setVisible(false);
    hidePokerSend(clientSeat);
    PokerUtil::cleanSprite(submitPokerSends_[clientSeat]);
    // A flip still due for this seat then finds nothing to show.
    submitPokers_[clientSeat].clear();
    if (clientSeat != kUserSeat) {
        abondonPokerTests_[clientSeat]->restart();
        return;
    }
    tipLabel_->setVisible(false);
    hideSendPokerAct();
    PokerUtil::cleanPokerNode(userPokers_);
    cleanCopies();
    arrangement_.clear();
    pokerFrameHigh_->setVisible(false);
    abondonPokerNode_->restart();
    GameButtonManager* buttons = GameButtonManager::getInstance();
    buttons->setOkBtnEnable(false);
    buttons->setAutoReadyBtnVisible(false);
    buttons->setSwitchBtn(false);
    fantasyLayer_->resetFantasy();
}

void MainGameLayer::cleanCopies()
{
    PokerUtil::cleanPokerNode(frontMovePokers_);
    PokerUtil::cleanPokerNode(frontStayPokers_);
    PokerUtil::cleanPokerNode(abondonPoker_);
}

void MainGameLayer::showDealer()
{
    const int seat = PlayerModel::getInstance()->getClientSeat(GameDeskModel::getInstance()->getDealerPos());
    if (seat < 0 || seat > 2) {
        dealerSprite_->setVisible(false);
        return;
    }
    static const engine::Vec2 kOffsets[3] = {{-38, 98}, {38, 98}, {60, 143}};
    dealerSprite_->setScale(seat == kUserSeat ? 1.0f : 0.66f);
    LayoutUtil::layoutCenter(dealerSprite_, pokerSlotsNodes_[seat], kOffsets[seat].x, kOffsets[seat].y);
    dealerSprite_->setVisible(true);
}

void MainGameLayer::setChatGiftEnable()
{
    const Player* user = PlayerModel::getInstance()->getUser();
    const bool enabled = user != nullptr && user->getState() != PLAYER_STATE_STANDING;
    btnNode_->setChatEnable(enabled);
    btnNode_->setSendGiftEnable(enabled);
    if (!enabled) {
        GameDialogManager* dialogs = GameDialogManager::getInstance();
        dialogs->hideDialog(GAME_DIALOG_CHAT);
        dialogs->hideDialog(GAME_DIALOG_GIFT);
        dialogs->setSendGiftNotEnable();
    }
}

void MainGameLayer::setStandUpEnable()
{
    const Player* user = PlayerModel::getInstance()->getUser();
    GameDialogManager::getInstance()->setStandUpEnable(GameDeskModel::getInstance()->enableLeave() && user != nullptr &&
                                                       user->getState() != PLAYER_STATE_STANDING);
}

// Dealing

void MainGameLayer::resetLeftSendPoker()
{
    int shown = static_cast<int>(static_cast<double>(leftRealPokerNum_) * kPileSize / kDeckSize);
    if (shown <= kPileSize - 1) {
        ++shown;
    }
    leftSendPokerNum_ = std::clamp(shown, 1, kPileSize);
    for (int i = 0; i < kPileSize; ++i) {
        leftSendPokers_[i]->setVisible(i < leftSendPokerNum_);
    }
}

bool MainGameLayer::userAtBottom() const
{
    const Player* user = PlayerModel::getInstance()->getUser();
    return user != nullptr && user->getClientSeat() == kUserSeat;
}

void MainGameLayer::sendPoker(int clientSeat, int count)
{
    if (clientSeat < 0 || clientSeat > 2) {
        return;
    }
    if (count == 3 || count == 5) {
        sendPokerBgNodes_[clientSeat]->setPokerNum(count);
        if (!(count == 5 && clientSeat == kUserSeat && userAtBottom())) {
            sendPokerBgNodes_[clientSeat]->setVisible(true);
        }
    }
    createSendPoker(clientSeat, count);
    const float start = getSendPokerLeftTime();
    for (int i = 0; i < static_cast<int>(pokerSends_[clientSeat].size()); ++i) {
        flyAfter(pokerSends_[clientSeat][i], clientSeat, start + i * Constants::SEND_POKER_SPACE_TIME);
    }
    sendPokerLeftTime_ += count * Constants::SEND_POKER_SPACE_TIME;
}

// The wait runs on the sprite itself, so a sprite removed before its turn (a seat reset, the seat's
// next deal) takes its flight with it.
void MainGameLayer::flyAfter(engine::Sprite* sprite, int clientSeat, float delay)
{
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this, sprite, clientSeat] { playSendPokerMoveAct(sprite, clientSeat); })));
}

void MainGameLayer::createSendPoker(int clientSeat, int count)
{
    if (count < 1) {
        return;
    }
    hidePokerSend(clientSeat);
    const int style = GameDeskModel::getInstance()->getDeskStyleId();
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = PokerUtil::createPokerSend(style, this, kPileScale);
        if (sprite == nullptr) {
            return;
        }
        addChild(sprite, kSpriteZOrder);
        sprite->setTag(i);
        sprite->setVisible(false);
        pokerSends_[clientSeat].push_back(sprite);
    }
}

void MainGameLayer::hidePokerSend(int clientSeat)
{
    PokerUtil::cleanSprite(pokerSends_[clientSeat]);
}

void MainGameLayer::playSendPokerMoveAct(engine::Sprite* sprite, int clientSeat)
{
    if (!MainGameManager::isFantasyVisible()) {
        AudioManager::getInstance()->playSound(TextureConstants::sound::SEND_POKER);
    }
    const int index = sprite->getTag();
    const int count = static_cast<int>(pokerSends_[clientSeat].size());
    const engine::Vec2 target = getSendPokerPoint(clientSeat, index);
    const float rotation = count == 14 ? static_cast<float>(random_.nextInt(360)) : 0;
    sprite->setRotation(0);
    sprite->setPosition(leftSendPokers_[leftSendPokerNum_ - 1]->getPosition() + engine::Vec2(3, 3));
    sprite->setVisible(true);
    const float move = Constants::SEND_POKER_MOVE_TIME;
    sprite->runAction(engine::MoveTo::create(move, target));
    sprite->runAction(engine::ScaleTo::create(move, getSendPokerScale(clientSeat)));
    if (rotation != 0) {
        sprite->runAction(engine::RotateTo::create(move, rotation));
    }
    --leftRealPokerNum_;
    resetLeftSendPoker();
}

engine::Vec2 MainGameLayer::getSendPokerPoint(int clientSeat, int index)
{
    if (clientSeat < 0 || clientSeat > 2) {
        return {};
    }
    const int count = static_cast<int>(pokerSends_[clientSeat].size());
    if (count == 14) {
        const PokerSlotsNode* board = pokerSlotsNodes_[clientSeat];
        const engine::Size size = board->getContentSize() * board->getScale();
        const float rx = static_cast<float>(random_.nextInt(30));
        const float ry = static_cast<float>(random_.nextInt(30));
        return board->getPosition() + engine::Vec2(size.width / 2 - 15 + rx, size.height / 3 - 15 + ry);
    }
    if (clientSeat == kUserSeat && userAtBottom()) {
        if (count == 5) {
            return allEmptyPoints_[18] + engine::Vec2((index - 2) * 100.0f, 0);
        }
        return count == 3 ? allEmptyPoints_[kFirstHandCell + index] : engine::Vec2();
    }
    return count == 3 || count == 5 ? sendPokerBgNodes_[clientSeat]->getPoint(index) : engine::Vec2();
}

float MainGameLayer::getSendPokerScale(int clientSeat) const
{
    if (clientSeat != kUserSeat) {
        return PokerNode::POKER_SCALE_S;
    }
    return userAtBottom() && pokerSends_[clientSeat].size() == 5 ? kFiveActScale : PokerNode::POKER_SCALE_B;
}

void MainGameLayer::sendFantasyPoker(int count0, int count1, int count2, int firstSeat)
{
    const int counts[3] = {count0, count1, count2};
    for (int seat = 0; seat < 3; ++seat) {
        createSendPoker(seat, counts[seat]);
    }
    float t = 0;
    const int most = std::max({count0, count1, count2});
    for (int i = 0; i < most; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int seat = (firstSeat + k) % 3;
            if (i >= static_cast<int>(pokerSends_[seat].size())) {
                continue;
            }
            flyAfter(pokerSends_[seat][i], seat, t);
            t += Constants::SEND_POKER_FANTASY_SPACE_TIME;
        }
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && user->isPlaying() && count2 == kFantasyCardCount) {
        runAction(engine::Sequence::create(engine::DelayTime::create(t + USER_OPEN_DELAY),
                                           engine::CallFunc::create([this] { enterFantasy(); })));
    }
}

void MainGameLayer::showUserSubmitFantasyResult()
{
    GameButtonManager::getInstance()->setSwitchBtn(false);
    fantasyLayer_->hide();
    fantasyLayer_->setUserhasSubmitResult(true);
    abondonPokerNode_->showFantasyAbondonPoker();
    hidePokerSend(kUserSeat);
    if (const Player* user = PlayerModel::getInstance()->getUser()) {
        std::vector<Poker> cards = user->getPokerSubmitted();
        pokerSlotsNodes_[kUserSeat]->showPoker(cards, true, true, false);
    }
}

// Other seats' submits

void MainGameLayer::showSubmitResult(int clientSeat)
{
    if (clientSeat < 0 || clientSeat > 2) {
        return;
    }
    sendPokerBgNodes_[clientSeat]->setVisible(false);
    const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(clientSeat);
    submitPokers_[clientSeat] = player != nullptr ? player->getPokerSubmitted() : std::vector<Poker>();
    PokerUtil::cleanSprite(submitPokerSends_[clientSeat]);
    submitPokerSends_[clientSeat] = pokerSends_[clientSeat];
    pokerSends_[clientSeat].clear();
    const std::vector<engine::Sprite*>& sprites = submitPokerSends_[clientSeat];
    const std::vector<Poker>& cards = submitPokers_[clientSeat];
    const int spriteCount = static_cast<int>(sprites.size());
    const bool discard = static_cast<int>(cards.size()) < spriteCount;
    const int discarded = spriteCount > 0 ? random_.nextInt(spriteCount) : 0;
    if (!MainGameManager::isFantasyVisible()) {
        AudioManager::getInstance()->playSound(TextureConstants::sound::SEND_POKER);
    }
    if (player != nullptr) {
        showAbondonPokerTest(clientSeat, player->getPlayerID());
    }
    const float flight = Constants::MOVE_POKER_TO_POS_TIME;
    size_t k = 0;
    for (int j = 0; j < spriteCount; ++j) {
        engine::Sprite* sprite = sprites[j];
        if (discard && j == discarded) {
            sprite->runAction(engine::MoveBy::create(flight, discardOffset(clientSeat)));
            sprite->runAction(engine::FadeOut::create(flight));
        } else if (k < cards.size()) {
            const PokerSlotsNode* board = pokerSlotsNodes_[clientSeat];
            const engine::Vec2 cell = board->getPosition() + board->getRelativePos(cards[k].getPos());
            sprite->runAction(engine::EaseExponentialInOut::create(engine::MoveTo::create(flight, cell)));
            ++k;
        }
    }
    // The cards of this submit, not of whichever came last: a seat's next round can arrive while
    // these are still in flight, and each round must land.
    runAction(engine::Sequence::create(engine::DelayTime::create(flight),
                                       engine::CallFunc::create([this, clientSeat, landing = cards] {
                                           doShowSubmitResult(clientSeat, landing);
                                       })));
}

// The opponents' discard rows are filled but never shown.
void MainGameLayer::showAbondonPokerTest(int clientSeat, int playerId)
{
    if (AbondonPokerNodeTest* row = getAbondonPokerTest(clientSeat)) {
        row->showAbondonPoker(playerId);
    }
}

void MainGameLayer::doShowSubmitResult(int clientSeat, std::vector<Poker> cards)
{
    PokerUtil::cleanSprite(submitPokerSends_[clientSeat]);
    pokerSlotsNodes_[clientSeat]->showPoker(cards, true, true, false);
}
void MainGameLayer::showSubmitFantasy(int playerId)
{
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    const int seat = player != nullptr ? player->getClientSeat() : -1;
    if (seat < 0 || seat > 2) {
        return;
    }
    hidePokerSend(seat);
    std::vector<Poker> hidden;
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        hidden.emplace_back(0, 2, cell);
    }
    pokerSlotsNodes_[seat]->showPoker(hidden, false, false, false);
}

void MainGameLayer::showSubmitFantasyResult(int playerId)
{
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    const int seat = player != nullptr ? player->getClientSeat() : -1;
    if (seat < 0 || seat > 2) {
        return;
    }
    std::vector<Poker> cards = player->getPokerSubmitted();
    pokerSlotsNodes_[seat]->showPoker(cards, true, true, false);
    showAbondonPokerTest(seat, playerId);
}

void MainGameLayer::stopAllAct()
{
    StopAllActUtil::stopAllAct(this);
    AudioManager::getInstance()->stopAllEffect();
}

// The user's deal

void MainGameLayer::setSendPokerDataToUser(const std::vector<Poker>& cards)
{
    arrangement_.setSubmitted(false);
    if (cards.size() == kFantasyCardCount) {
        // The Fantasyland screen reads the fourteen cards from the models.
        fantasyLayer_->setFantasyData();
        return;
    }
    std::vector<Poker> dealt = cards;
    createUserPokers(dealt, false);
}

void MainGameLayer::createUserPokers(std::vector<Poker>& cards, bool faceUp)
{
    PokerUtil::createPoker(this, userPokers_, cards, false, faceUp, PokerNode::POKER_SCALE_B);
    for (PokerNode* node : userPokers_) {
        node->setLocalZOrder(kUserCardZOrder);
    }
    dealToArrangement();
}

void MainGameLayer::dealToArrangement()
{
    std::vector<Poker> cards;
    for (const PokerNode* node : userPokers_) {
        cards.push_back(node->getPokerData());
    }
    arrangement_.deal(std::move(cards));
}

void MainGameLayer::placeCard(int index, int cell)
{
    arrangement_.setCell(index, cell);
    userPokers_[index]->setPos(cell);
}

void MainGameLayer::sendPokerToUser(const std::vector<Poker>& cards)
{
    setSendPokerDataToUser(cards);
    const int count = static_cast<int>(cards.size());
    if (count == kFiveCards) {
        // Each act card takes the place of its sprite as the sprite lands.
        const float start = getSendPokerLeftTime();
        for (int i = 0; i < kFiveCards; ++i) {
            const float landed = start + i * Constants::SEND_POKER_SPACE_TIME + Constants::SEND_POKER_MOVE_TIME;
            runAction(engine::Sequence::create(engine::DelayTime::create(landed),
                                               engine::CallFunc::create([this, i] { showSendPokerActNode(i); })));
        }
    }
    sendPoker(kUserSeat, count);
    const float wait = getSendPokerLeftTime() + USER_OPEN_DELAY;
    auto open = count == kFantasyCardCount ? std::function<void()>([this] { enterFantasy(); })
                                           : std::function<void()>([this] { showPokerSendUser(true); });
    runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create(open)));
}

void MainGameLayer::showPokerSendUser(bool animate)
{
    const int count = static_cast<int>(userPokers_.size());
    if (count == kFiveCards) {
        for (int i = 0; i < count; ++i) {
            placeCard(i, kFirstFiveHandCell + i);
        }
        if (animate) {
            startPlaySendPokerAct();
            return;
        }
        sendPokerBgNodes_[kUserSeat]->setPokerNum(kFiveCards);
        sendPokerBgNodes_[kUserSeat]->setVisible(true);
        openUserPokers(kFirstFiveHandCell, false);
    } else if (count == 3) {
        hidePokerSend(kUserSeat);
        if (!animate) {
            sendPokerBgNodes_[kUserSeat]->setPokerNum(count);
            sendPokerBgNodes_[kUserSeat]->setVisible(true);
        }
        openUserPokers(kFirstHandCell, animate);
    }
}

// The hand card nodes on their cells, operable, with the hint; the three-card deal turns them over.
void MainGameLayer::openUserPokers(int firstCell, bool flip)
{
    for (int i = 0; i < static_cast<int>(userPokers_.size()); ++i) {
        PokerNode* node = userPokers_[i];
        placeCard(i, firstCell + i);
        node->setOperable(true);
        layoutPoker(node);
        node->setVisible(true);
        if (flip) {
            node->showPokerBack();
            node->showFlipAnimation();
        } else {
            node->showPokerHand();
        }
    }
    tipLabel_->setString(RUtils::getInstance()->getString(userPokers_.size() == 3 ? R::string::place_two_fold_one
                                                                                  : R::string::place_five_cards));
    tipLabel_->setVisible(true);
    arrangement_.open();
}

// The five-card act. Its delayed steps find no five hand cards once the user's seat was reset.

void MainGameLayer::showSendPokerActNode(int index)
{
    SendPokerActNode* act = getSendPokerActNode(index);
    if (act == nullptr || userPokers_.size() != kFiveCards) {
        return;
    }
    act->show();
    act->setPosition(allEmptyPoints_[kActMiddleCell] + engine::Vec2((index - 2) * kActLandStep, 0));
    const std::vector<engine::Sprite*>& sprites = pokerSends_[kUserSeat];
    if (index < static_cast<int>(sprites.size())) {
        sprites[index]->setVisible(false);
    }
}

void MainGameLayer::startPlaySendPokerAct()
{
    for (int i = 0; i < kFiveCards; ++i) {
        SendPokerActNode* act = sendPokerActNodes_[i];
        act->playAct(userPokers_[i]->getPokerData());
        const engine::Vec2 raised = allEmptyPoints_[kActMiddleCell] + engine::Vec2((i - 2) * kActRiseStep, 0);
        act->runAction(engine::Sequence::create(
            engine::MoveTo::create(Constants::FIVE_POKER_UP_TIME, raised),
            engine::MoveTo::create(Constants::FIVE_POKER_DOWN_TIME, allEmptyPoints_[kFirstFiveHandCell + i])));
    }
    const auto after = [this](float seconds, std::function<void()> step) {
        runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
    };
    after(Constants::FIVE_POKER_UP_TIME, [this] { showSendPokerBg(); });
    after(Constants::FIVE_POKER_FLA_DELAY_TIME, [this] { playSendPokerAct(); });
    after(Constants::FIVE_POKER_ACT_TIME, [this] { playSendPokerActFinish(); });
}

void MainGameLayer::showSendPokerBg()
{
    if (userPokers_.size() == kFiveCards) {
        sendPokerBgNodes_[kUserSeat]->setVisible(true);
    }
}

void MainGameLayer::playSendPokerAct()
{
    if (userPokers_.size() != kFiveCards) {
        return;
    }
    sendPokerArmature_->setPosition(allEmptyPoints_[kActMiddleCell]);
    sendPokerArmature_->setVisible(true);
    sendPokerArmature_->getAnimation()->play(kDealFlashMovement);
}

void MainGameLayer::playSendPokerActFinish()
{
    if (userPokers_.size() != kFiveCards) {
        return;
    }
    hideSendPokerAct();
    openUserPokers(kFirstFiveHandCell, false);
}

void MainGameLayer::hideSendPokerAct()
{
    for (SendPokerActNode* act : sendPokerActNodes_) {
        act->setVisible(false);
    }
}

// Cells

BoardArrangement::Finished MainGameLayer::finishedCells() const
{
    BoardArrangement::Finished finished;
    for (int cell = 0; cell < BoardArrangement::BOARD_CELLS; ++cell) {
        finished[cell] = pokerSlotsNodes_[kUserSeat]->pokerIsVisible(cell);
    }
    return finished;
}

void MainGameLayer::placeNodes()
{
    for (int i = 0; i < arrangement_.size(); ++i) {
        userPokers_[i]->setPos(arrangement_.getCell(i));
    }
}

int MainGameLayer::getPokerPos(const engine::Vec2& point) const
{
    const BoardArrangement::Finished finished = finishedCells();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int cell = 0; cell <= arrangement_.lastDropCell(); ++cell) {
        if (!arrangement_.canDropOn(cell, finished)) {
            continue;
        }
        const float distance = point.distance(allEmptyPoints_[cell]);
        if (distance <= bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

// Touches

bool MainGameLayer::onTouchBegan(engine::Touch* touch)
{
    GameDialogManager::getInstance()->hideAllDialog();
    if (!arrangement_.mayPickUp()) {
        return true;
    }
    const engine::Vec2 location = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < static_cast<int>(userPokers_.size()); ++i) {
        // A hidden card is not on the table for the finger.
        if (userPokers_[i]->isVisible() && userPokers_[i]->getBoundingBox().containsPoint(location)) {
            pickUp(i, location);
            break;
        }
    }
    return true;
}

void MainGameLayer::pickUp(int index, const engine::Vec2& location)
{
    PokerNode* node = userPokers_[index];
    arrangement_.pickUp(index);
    touchOffset_ = location - node->getPosition();
    node->setPos(-1);
    node->setLocalZOrder(kHeldZOrder);
    node->stopFlipAnimation();
    node->setPokerScale(kHeldScale);
    pokerFrameHigh_->setPosition(getCellPoint(getPokerPos(node->getPosition())));
    pokerFrameHigh_->setVisible(true);
    AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_SELECTED);
}

void MainGameLayer::onTouchMoved(engine::Touch* touch)
{
    if (!arrangement_.isDragging()) {
        return;
    }
    PokerNode* node = userPokers_[arrangement_.getHeld()];
    node->setPosition(convertToNodeSpace(touch->getLocation()) - touchOffset_);
    pokerFrameHigh_->setPosition(getCellPoint(getPokerPos(node->getPosition())));
}

void MainGameLayer::onTouchEnded(engine::Touch*)
{
    if (arrangement_.isDragging()) {
        setPokerToBottom();
    }
}

void MainGameLayer::onTouchCancelled(engine::Touch* touch)
{
    onTouchEnded(touch);
}

void MainGameLayer::setPokerToBottom()
{
    PokerNode* held = userPokers_[arrangement_.getHeld()];
    const std::vector<int> moved = arrangement_.drop(getPokerPos(held->getPosition()));
    placeNodes();
    for (int index : moved) {
        layoutPoker(userPokers_[index]);
    }
    held->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(SETTLE_TIME, PokerNode::POKER_SCALE_B),
                              engine::MoveTo::create(SETTLE_TIME, getCellPoint(held->getPos()))),
        engine::CallFunc::create([this] { setPokerToBottomFinished(); })));
    AudioManager::getInstance()->playSound(TextureConstants::sound::POKER_TO_FRAME);
}

void MainGameLayer::setPokerToBottomFinished()
{
    if (arrangement_.getHeld() < 0) {
        return;
    }
    PokerNode* node = userPokers_[arrangement_.getHeld()];
    pokerFrameHigh_->setVisible(false);
    node->stopAllActions();
    node->setLocalZOrder(kUserCardZOrder);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    layoutPoker(node);
    arrangement_.settle();
    GameButtonManager::getInstance()->setOkBtnEnable(arrangement_.isOkEnabled());
}

void MainGameLayer::putBackHeld(int index, int from)
{
    PokerNode* node = userPokers_[index];
    if (node->getPos() == -1) {
        node->setPos(from);
    }
    // A card still settling is put on its cell at once; its settle step must not run after the submit.
    node->stopAllActions();
    node->setLocalZOrder(kUserCardZOrder);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    layoutPoker(node);
    pokerFrameHigh_->setVisible(false);
}

// Submitting

void MainGameLayer::submitPoker()
{
    if (arrangement_.getHeld() >= 0) {
        return;
    }
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    if (!arrangement_.submit()) {
        return;
    }
    movePokerToFront();
    createAbondonPoker();
    doSubmitPoker(false);
}

void MainGameLayer::autoSubmitPoker()
{
    if (arrangement_.isSubmitted()) {
        return;
    }
    const int held = arrangement_.getHeld();
    const int heldFrom = arrangement_.getHeldFrom();
    bool timeOut = false;
    arrangement_.autoSubmit(finishedCells(), timeOut);
    GameButtonManager::getInstance()->setOkBtnEnable(false);
    if (held >= 0) {
        putBackHeld(held, heldFrom);
    }
    placeNodes();
    movePokerToFront();
    createAbondonPoker();
    doSubmitPoker(timeOut);
}

void MainGameLayer::movePokerToFront()
{
    cleanCopies();
    for (const BoardArrangement::Slide& slide : arrangement_.slideToFront(finishedCells())) {
        PokerNode* node = userPokers_[slide.index];
        Poker card = node->getPokerData();
        PokerNode* copy = PokerUtil::createPoker(this, card, true, true, PokerNode::POKER_SCALE_B);
        copy->setPosition(allEmptyPoints_[slide.from]);
        node->setVisible(false);
        if (slide.to != slide.from) {
            node->setPos(slide.to);
            copy->setPos(slide.to);
            frontMovePokers_.push_back(copy);
        } else {
            frontStayPokers_.push_back(copy);
        }
    }
}

void MainGameLayer::createAbondonPoker()
{
    PokerUtil::cleanPokerNode(abondonPoker_);
    const int discard = arrangement_.discardIndex();
    if (discard < 0) {
        return;
    }
    PokerNode* node = userPokers_[discard];
    Poker card = node->getPokerData();
    abondonPoker_ = PokerUtil::createPoker(this, card, true, true, PokerNode::POKER_SCALE_B);
    abondonPoker_->setPosition(allEmptyPoints_[node->getPos()]);
    node->setVisible(false);
}

void MainGameLayer::doSubmitPoker(bool isTimeOut)
{
    GameDeskModel::getInstance()->addSubmitPokerRequest(arrangement_.getPlaced(), isTimeOut);
}

void MainGameLayer::showUserSubmitResult()
{
    if (!arrangement_.isSubmitted()) {
        PokerUtil::cleanPokerNode(abondonPoker_);
    }
    arrangement_.accept();
    sendPokerBgNodes_[kUserSeat]->setVisible(false);
    tipLabel_->setVisible(false);
    pokerFrameHigh_->setVisible(false);
    PokerUtil::cleanPokerNode(userPokers_);
    doMovePokerToFront();
    playAbondonAct();
}

void MainGameLayer::playAbondonAct()
{
    if (abondonPoker_ == nullptr) {
        playAbondonActFinish();
        return;
    }
    const float flight = Constants::ABONDON_POKER_MOVE_TIME;
    const engine::Size& size = abondonPoker_->getContentSize();
    if (engine::Scale9Sprite* mask = VespraUtil::createScale9Sprite(TextureConstants::image::en::loginscene::BLACK,
                                                                    size.width, size.height, engine::Rect(1, 1, 1, 1))) {
        mask->setOpacity(0);
        abondonPoker_->addChild(mask);
        LayoutUtil::layoutParentCenter(mask);
        mask->runAction(engine::EaseExponentialOut::create(engine::FadeTo::create(flight, kDiscardDimOpacity)));
    }
    abondonPoker_->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::Spawn::create(
            engine::MoveTo::create(flight, abondonPokerNode_->getNextPoint()), engine::ScaleTo::create(flight, kPileScale))),
        engine::CallFunc::create([this] { playAbondonActFinish(); })));
}

void MainGameLayer::playAbondonActFinish()
{
    PokerUtil::cleanPokerNode(abondonPoker_);
    abondonPokerNode_->showAbondonPoker();
}

void MainGameLayer::doMovePokerToFront()
{
    const int sliding = static_cast<int>(frontMovePokers_.size());
    for (int k = 0; k < sliding; ++k) {
        PokerNode* copy = frontMovePokers_[k];
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCopySpaceTime * k),
            engine::EaseExponentialInOut::create(engine::MoveTo::create(kCopySlideTime, getCellPoint(copy->getPos())))));
    }
    const float finish = kCopySpaceTime * sliding + (sliding > 0 ? kCopyAfterLastTime : 0);
    runAction(engine::Sequence::create(engine::DelayTime::create(finish),
                                       engine::CallFunc::create([this] { doMovePokerToFrontFinish(); })));
}

void MainGameLayer::doMovePokerToFrontFinish()
{
    PokerUtil::cleanPokerNode(frontMovePokers_);
    PokerUtil::cleanPokerNode(frontStayPokers_);
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    std::vector<Poker> cards = user->getPokerCurrent();
    pokerSlotsNodes_[kUserSeat]->showPoker(cards, true, false, false);
}
