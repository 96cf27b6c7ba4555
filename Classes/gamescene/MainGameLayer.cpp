// The table screen's creation and its rebuild from the table models, as after a join or a reconnect:
// everything put where the hand has got to, without a flight, a flip or a sound of a deal.
#include "gamescene/MainGameLayer.h"

#include <algorithm>

#include "common/NotificationDialog.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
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
#include "manager/PlayerManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/StopAllActUtil.h"
#include "utils/VespraUtil.h"

namespace {

// Client seats index the boards and trays: 0 at the top left, 1 at the top right and 2, the
// user's, at the bottom.
constexpr int kSeatCount = 3;
constexpr int kFantasyCards = 14;
constexpr int kFirstDealCards = 5;
constexpr int kLaterDealCards = 3;
// Longer than this in the background and a playing user is welcomed back.
constexpr int64_t kWelcomeBackMillis = 1500;

bool isClientSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

// The player whose turn it is, when that player has a seat on the screen.
Player* playerToAct()
{
    // The desk model gives the turn as a table position, so it is turned into a client seat before
    // the lookup. Callers treat a null result as nobody to act.
    PlayerModel* players = PlayerModel::getInstance();
    return players->getPlayerByClientSeat(players->getClientSeat(GameDeskModel::getInstance()->getCurrentPos()));
}

// The cards another seat holds face down during a deal of the hand.
int dealtCount(int deskState)
{
    // Desk state 1 is the deal of five and states 2 to 5 are the deals of three, so state 4 gives
    // 3. Other states give 0.
    if (deskState == 1) {
        return kFirstDealCards;
    }
    return deskState >= 2 && deskState <= 5 ? kLaterDealCards : 0;
}

} // namespace

MainGameLayer* MainGameLayer::create()
{
    auto* layer = new MainGameLayer();
    // A layer whose init() fails is deleted before autorelease() is called, so it is freed here
    // and nowhere else.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void MainGameLayer::showSnapShotResult()
{
    // This has to come first: it calls hideALl() on the boards and clears the hand, which would
    // undo what showCurrentPoker() and showPokerSend() draw below. After it each part is drawn
    // from the models, so nothing from an earlier state is carried over.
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
    // Must run before showPokerSend(), which may cover a Fantasyland player's board with backs;
    // the other way round this call would draw on the board after the backs.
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
    // Taken from the model last, after the hand has been cleared and perhaps filled again above.
    // With no user the hand counts as not submitted.
    hand_.setSubmitted(user != nullptr && user->getHasSubmitted());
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
        // The fourteen-card game shows no Fantasyland frame or mark, even for a player whose
        // getInFantasy() is true. An empty seat gets false as well, which takes off what an
        // earlier player left there.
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
        // The seat check guards the direct index into pokerSlotsNodes_ below; a player without a
        // place on the screen has a client seat of -1.
        if (!player->isPlaying() || !isClientSeat(seat)) {
            continue;
        }
        // A fourteen-card board stays hidden until its arrangement is revealed.
        if (fourteen && (!player->getHasSubmitted() || player->getPokerSubmitted().empty())) {
            continue;
        }
        // The vector is a local copy, so whatever showPoker() does with it leaves the model's own
        // list unchanged.
        std::vector<Poker> cards = player->getPokerCurrent();
        pokerSlotsNodes_[seat]->showPoker(cards, true, false, false);
    }
}

void MainGameLayer::showPokerSend()
{
    // All seats are cleared first, even when the desk is idle and nothing is drawn afterwards. Two
    // groups may then follow: the player to act, and the seats still arranging fourteen cards.
    // They do not overlap, because a player in Fantasyland or one who has submitted is left out of
    // the first.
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
            // The user's own cards come from the model and are opened at once. For another seat
            // only a number of cards is shown: 5 in desk state 1, 3 in state 3.
            if (players->isUser(acting)) {
                std::vector<Poker> dealt = acting->getPokerDealt();
                // The hand must be filled before showPokerSendUser(), which picks its layout from
                // the number of cards in hand_. If the model has no dealt cards, that number is 0
                // and nothing is opened.
                hand_.createUserPokers(dealt, true);
                showPokerSendUser(false);
            } else {
                showPokerSendPlayer(acting->getClientSeat(), dealtCount(desk->getDeskState()));
            }
        }
    }
    for (const Player* player : players->getPlayers()) {
        const int seat = player->getClientSeat();
        // In the fourteen-card game each playing seat arranges a whole hand at once; in the other
        // games only a player in Fantasyland does.
        const bool arranging = fourteen ? player->isPlaying() : player->getInFantasy();
        if (!arranging || !isClientSeat(seat)) {
            continue;
        }
        // There are three cases. Not submitted: a tray of fourteen cards. Submitted with no cards
        // in the model yet: a board of backs. Submitted with cards: nothing to do here, as this is
        // left to showCurrentPoker().
        if (!player->getHasSubmitted()) {
            showPokerSendPlayer(seat, kFantasyCards);
            if (players->isUser(player)) {
                // The arrangement screen is given its cards before it is shown, since
                // enterFantasy() does not load them.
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
    deal_.showPokerSendPlayer(clientSeat, count);
}

// A submitted arrangement that is not revealed yet: thirteen backs.
void MainGameLayer::showHiddenBoard(int clientSeat)
{
    std::vector<Poker> hidden;
    // One entry per board cell, with only the last argument changing from 0 up to 12. The caller
    // must have checked the seat, because it indexes pokerSlotsNodes_ directly.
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
    deal_.setLeftRealPokerNum();
}

void MainGameLayer::showCountDown()
{
    PlayerModel* players = PlayerModel::getInstance();
    PlayerManager* seats = PlayerManager::getInstance();
    // Between hands the clocks belong to the seats waiting for the next one; during a hand they
    // belong to the players who still have to act.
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
            // A ready player is only marked as ready, while a seated one who is not ready gets the
            // countdown to the next hand. Players in other states get neither.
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
    // Fantasyland players arrange their cards out of turn, so several clocks can run at once: one
    // for the player to act and one for each Fantasyland player who has not submitted.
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
    // The limit itself is not enough: a pause at 10000 with the clock now at 11500 gives 1500 and
    // no greeting, while 11501 gives one. A user who is not in the hand gets none either way.
    if (user->isPlaying() && away > kWelcomeBackMillis) {
        showNotification(NOTICE_WELCOME_BACK);
    }
    // A user without a seat is told which of two cases applies. At a desk of three seats, three
    // players give NOTICE_DESK_FULL and two give NOTICE_QUIT_DESK_OFFLINE.
    if (user->getClientSeat() == -1) {
        const bool full = PlayerModel::getInstance()->getPlayerNumInDesk() >= GameDeskModel::getInstance()->getSeat();
        showNotification(full ? NOTICE_DESK_FULL : NOTICE_QUIT_DESK_OFFLINE);
    }
}

void MainGameLayer::enterFantasy()
{
    // Used both by the rebuild in showPokerSend() and by DealAnimator through the callback set in
    // setHelperViews(). It only brings the screen up; the cards must already be there from
    // setFantasyData().
    PlayerManager::getInstance()->hideAllChatNode();
    fantasyLayer_->show();
    const Player* user = PlayerModel::getInstance()->getUser();
    // Set on each entry, to false as well as to true, so the button does not keep its state from
    // an earlier hand. Without a user it stays off.
    GameButtonManager::getInstance()->setSwitchBtn(user != nullptr &&
                                                   PlayerModel::getInstance()->isWinFantasy(user->getPlayerID()));
}

// The table screen's structure, its deal and the user's hand (their looks in DealAnimator and
// UserHand), the accepted and other seats' submits, and the Fantasyland arrangement screen it holds.
namespace {

constexpr int kUserSeat = 2;
// One below kButtonsZOrder, so the buttons along the top are drawn over the open Fantasyland
// screen.
constexpr int kFantasyZOrder = 11;
// Cells share one numbering, the index into allEmptyPoints_: 0 to 12 are the user's board, 13 to
// 15 the slots of a three-card hand and 16 to 20 those of a five-card hand. Both constants depend
// on the order in which initAllEmptyPoint() adds the points.
constexpr int kFirstHandCell = 13;
constexpr int kFirstFiveHandCell = 16;

constexpr int kPileSize = 7;
constexpr float kPileScale = 0.64f;
constexpr int kButtonsZOrder = 12;
constexpr int kFiveCards = 5;
// Same value as kFantasyCards above, which the rebuild uses; the two have to change together.
constexpr int kFantasyCardCount = 14;
// The act cards share the depth of the user's hand cards, so both stand in the same layer over the
// table.
constexpr int kActZOrder = UserHand::CARD_Z_ORDER;
constexpr const char* kDealFlash = "texiao";

} // namespace

MainGameLayer::MainGameLayer() = default;

bool MainGameLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // onTouchBegan() returns true for every touch, so with swallowing on, a touch that reaches
    // this layer goes no further to the listeners beneath it.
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
    // These three steps build on each other. The cell points are read from the positions of the
    // board and the tray, so the layout comes first, and the helpers get their views once nodes
    // and points are all in place.
    layoutItems();
    initAllEmptyPoint();
    setHelperViews();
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
    // All nodes are made first, then checked together, and only then used or added. Past this
    // point the code can use them without a null test.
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
    // Has to succeed before the managers below are given this layer, because create() deletes the
    // layer on failure and they would be left with a dangling pointer.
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
    // In client seat order like the boards, so one seat number finds both. They start hidden and
    // are shown when a seat has cards to hold.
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
    // The armature's data is registered first, because create() looks the armature up by the name
    // in kDealFlash.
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
        // Kept in the order made, so getSendPokerActNode(0) is the first act card and index 4 the
        // last.
        sendPokerActNodes_.push_back(act);
    }
    return true;
}

void MainGameLayer::setHelperViews()
{
    DealAnimator::Views views;
    views.owner = this;
    views.boards = pokerSlotsNodes_;
    views.trays = sendPokerBgNodes_;
    views.pile = leftSendPokers_;
    views.flash = sendPokerArmature_;
    views.acts = sendPokerActNodes_;
    views.discardRows = abondonPokerTests_;
    // The hand and the cell points go in by address, so the animator sees the cards the hand holds
    // at that moment and not those it held at set-up. Both must stay valid for as long as deal_
    // uses them.
    views.hand = &hand_.getUserPokers();
    views.cells = &allEmptyPoints_;
    views.enterFantasy = [this] { enterFantasy(); };
    views.showPokerSendUser = [this] { showPokerSendUser(true); };
    // For five cards showPokerSendUser(true) only places the cards and starts the act. This
    // callback is the animator's way to open them, from cell 16 and without a further animation.
    views.openFiveHand = [this] { hand_.openUserPokers(kFirstFiveHandCell, false); };
    deal_.setViews(std::move(views));
    hand_.setViews({this, pokerSlotsNodes_[kUserSeat], sendPokerBgNodes_[kUserSeat], pokerFrameHigh_, tipLabel_,
                    abondonPokerNode_, &allEmptyPoints_});
}

void MainGameLayer::layoutItems()
{
    // Nodes are placed before those that hang on them: the boards before the player nodes, discard
    // rows and trays, and the user's tray before the tip label. Moving a board later in this
    // method would leave the rest at its old place.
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
        // Each card lies one unit higher than the one before it, which makes the pile look thick:
        // the first is at -20 and the seventh, with i = 6, at -14.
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
    // Cleared so that a second run replaces the points and does not append to them, which would
    // break the cell numbers.
    allEmptyPoints_.clear();
    const PokerSlotsNode* board = pokerSlotsNodes_[kUserSeat];
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        // getRelativePos() is relative to the board, so the board's own position is added to get a
        // point in this layer.
        allEmptyPoints_.push_back(board->getPosition() + board->getRelativePos(cell));
    }
    // The hand cells are the user's tray slots, for three cards and then for five.
    SendPokerBgNode* tray = sendPokerBgNodes_[kUserSeat];
    for (int count : {3, kFiveCards}) {
        // The slot points depend on how many cards the tray is set for, so the count is set before
        // they are read. Three must come before five: the board's 13 points and 3 more put the
        // first of five at index 16. The tray is left set for five, and showPokerSendUser() sets
        // the count again when it shows the tray.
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
    // update() passes the frame time to deal_, so a deal moves on only while the layer is on the
    // stage; onExit() stops it.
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
    // The back key opens the back dialog only when nothing else is in front of the table. As no
    // dialog is visible here, showOrHide() can only show it.
    if (!dialogs->haveDialogVisible() && !notificationIsVisible() && !fantasyLayer_->foulTipDialogIsVisible()) {
        dialogs->showOrHide(GAME_DIALOG_BACK);
    }
}

void MainGameLayer::update(float dt)
{
    deal_.update(dt);
}

engine::Vec2 MainGameLayer::getCellPoint(int cell) const
{
    return hand_.getCellPoint(cell);
}

PokerSlotsNode* MainGameLayer::getPokerSlotsNode(int clientSeat) const
{
    // Any other seat, -1 included, gives null, so callers can pass a seat straight from the models
    // and test the result.
    return clientSeat >= 0 && clientSeat < static_cast<int>(pokerSlotsNodes_.size()) ? pokerSlotsNodes_[clientSeat]
                                                                                     : nullptr;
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
    // Actions running on this layer are stopped before the seats are cleared, so none of them goes
    // on against the emptied table.
    stopAllActions();
    GameAccountManager::getInstance()->stopAccount();
    for (int seat = 0; seat < 3; ++seat) {
        resetPlayer(seat);
    }
    deal_.refillDeck();
}

void MainGameLayer::resetPlayer(int clientSeat)
{
    PokerSlotsNode* board = getPokerSlotsNode(clientSeat);
    // Also limits the seat to 0, 1 or 2 for the lines below, which index by it without a further
    // check.
    if (board == nullptr) {
        return;
    }
    board->hideALl();
    deal_.resetSeat(clientSeat);
    // The two side seats have only a discard row left to reset. abondonPokerTests_ holds just
    // those two, so the user's seat must not reach that index. The hand, the buttons and the
    // Fantasyland screen belong to the user's seat alone.
    if (clientSeat != kUserSeat) {
        abondonPokerTests_[clientSeat]->restart();
        return;
    }
    tipLabel_->setVisible(false);
    hideSendPokerAct();
    hand_.clear();
    abondonPokerNode_->restart();
    GameButtonManager* buttons = GameButtonManager::getInstance();
    buttons->setOkBtnEnable(false);
    buttons->setAutoReadyBtnVisible(false);
    buttons->setSwitchBtn(false);
    fantasyLayer_->resetFantasy();
}

void MainGameLayer::showDealer()
{
    const int seat = PlayerModel::getInstance()->getClientSeat(GameDeskModel::getInstance()->getDealerPos());
    // A dealer position without a seat on the screen hides the marker, so it does not stay beside
    // the previous dealer.
    if (seat < 0 || seat > 2) {
        dealerSprite_->setVisible(false);
        return;
    }
    // Offsets from the centre of each board, by client seat. The side seats mirror each other, -38
    // and 38, and use the marker at 0.66 of its size; the user's board has it at full size and
    // further out.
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
    // Hiding the buttons does not close a dialog that is already open, so chat and gift are closed
    // here too.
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
    // Standing up needs the desk's consent through enableLeave() and a user who is not standing
    // already. It has to be set again when either changes.
    GameDialogManager::getInstance()->setStandUpEnable(GameDeskModel::getInstance()->enableLeave() && user != nullptr &&
                                                       user->getState() != PLAYER_STATE_STANDING);
}

// Dealing

void MainGameLayer::resetLeftSendPoker()
{
    deal_.resetLeftSendPoker();
}

void MainGameLayer::sendPoker(int clientSeat, int count)
{
    deal_.sendPoker(clientSeat, count);
}

void MainGameLayer::hidePokerSend(int clientSeat)
{
    deal_.hidePokerSend(clientSeat);
}

void MainGameLayer::sendFantasyPoker(int count0, int count1, int count2, int firstSeat)
{
    deal_.sendFantasyPoker(count0, count1, count2, firstSeat);
}

void MainGameLayer::showUserSubmitFantasyResult()
{
    // The arrangement screen and its switch button go away first, then the tray, and the submitted
    // cards appear on the board behind. Without a user the screen still closes, but no cards are
    // drawn.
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
    deal_.showSubmitResult(clientSeat);
}

void MainGameLayer::showSubmitFantasy(int playerId)
{
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    // An unknown player becomes seat -1, so the range check below covers a missing player as well
    // as one without a place on the screen.
    const int seat = player != nullptr ? player->getClientSeat() : -1;
    if (seat < 0 || seat > 2) {
        return;
    }
    // The first of two steps for another seat's Fantasyland hand: the tray gives way to backs,
    // which tell that the player is done but not what was laid. showSubmitFantasyResult() later
    // puts the cards themselves on the same board.
    hidePokerSend(seat);
    showHiddenBoard(seat);
}

void MainGameLayer::showSubmitFantasyResult(int playerId)
{
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    const int seat = player != nullptr ? player->getClientSeat() : -1;
    // Past this check player is not null, because a null player gives seat -1.
    if (seat < 0 || seat > 2) {
        return;
    }
    std::vector<Poker> cards = player->getPokerSubmitted();
    pokerSlotsNodes_[seat]->showPoker(cards, true, true, false);
    deal_.showAbondonPokerTest(seat, playerId);
}

void MainGameLayer::stopAllAct()
{
    StopAllActUtil::stopAllAct(this);
    AudioManager::getInstance()->stopAllEffect();
}

// The user's deal

void MainGameLayer::setSendPokerDataToUser(const std::vector<Poker>& cards)
{
    // A new deal opens the hand for a new submit, whichever kind of deal it is.
    hand_.setSubmitted(false);
    if (cards.size() == kFantasyCardCount) {
        // The Fantasyland screen reads the fourteen cards from the models.
        fantasyLayer_->setFantasyData();
        return;
    }
    // createUserPokers() is given a local copy, so the caller's list stays as it was.
    std::vector<Poker> dealt = cards;
    hand_.createUserPokers(dealt, false);
}

void MainGameLayer::sendPokerToUser(const std::vector<Poker>& cards)
{
    // The cards are stored before the deal starts, because the animator reads the hand through
    // views.hand and showPokerSendUser() takes its count from the same list.
    setSendPokerDataToUser(cards);
    deal_.sendPokerToUser(static_cast<int>(cards.size()));
}

void MainGameLayer::showPokerSendUser(bool animate)
{
    // The number of cards chooses the cells: five use 16 to 20, three use 13 to 15, and any other
    // number, an empty hand included, shows nothing.
    const int count = static_cast<int>(hand_.getUserPokers().size());
    if (count == kFiveCards) {
        for (int i = 0; i < count; ++i) {
            // Card i goes to cell 16 + i, so the third of five lies at cell 18. This is done
            // before the act starts, so the cards are already in place when it ends.
            hand_.placeCard(i, kFirstFiveHandCell + i);
        }
        if (animate) {
            // Returns before the tray is set or the hand opened; with animation that is left to
            // the animator, which got openFiveHand for it.
            startPlaySendPokerAct();
            return;
        }
        sendPokerBgNodes_[kUserSeat]->setPokerNum(kFiveCards);
        sendPokerBgNodes_[kUserSeat]->setVisible(true);
        hand_.openUserPokers(kFirstFiveHandCell, false);
    } else if (count == 3) {
        // Comes before the tray is set up, since without animation the same tray is shown again
        // just below.
        hidePokerSend(kUserSeat);
        if (!animate) {
            sendPokerBgNodes_[kUserSeat]->setPokerNum(count);
            sendPokerBgNodes_[kUserSeat]->setVisible(true);
        }
        hand_.openUserPokers(kFirstHandCell, animate);
    }
}

void MainGameLayer::startPlaySendPokerAct()
{
    deal_.startPlaySendPokerAct();
}

void MainGameLayer::hideSendPokerAct()
{
    deal_.hideSendPokerAct();
}

int MainGameLayer::getPokerPos(const engine::Vec2& point) const
{
    return hand_.getPokerPos(point);
}

bool MainGameLayer::onTouchBegan(engine::Touch* touch)
{
    // A touch that gets as far as the table closes the open dialogs and still goes on to the hand,
    // so one touch can do both.
    GameDialogManager::getInstance()->hideAllDialog();
    hand_.onTouchBegan(touch);
    return true;
}

void MainGameLayer::onTouchMoved(engine::Touch* touch)
{
    hand_.onTouchMoved(touch);
}

void MainGameLayer::onTouchEnded(engine::Touch*)
{
    hand_.onTouchEnded();
}

void MainGameLayer::onTouchCancelled(engine::Touch* touch)
{
    // A cancelled touch ends the same way as a lifted finger, so the hand is not left in the
    // middle of a drag.
    onTouchEnded(touch);
}

void MainGameLayer::submitPoker()
{
    // Reached through the SUBMIT_POKER observer added in onEnter(). UserHand does the work on the
    // board, tray and discard node it was given in setHelperViews().
    hand_.submitPoker();
}

void MainGameLayer::autoSubmitPoker()
{
    hand_.autoSubmitPoker();
}

void MainGameLayer::showUserSubmitResult()
{
    hand_.showUserSubmitResult();
}
