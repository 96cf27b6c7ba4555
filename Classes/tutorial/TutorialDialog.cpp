#include "tutorial/TutorialDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MoveTo.h"
#include "engine/Place.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gamedialog/CardTypeDialog.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/DeskStakeNode.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/HallManager.h"
#include "model/ConfigModel.h"
#include "model/DeskConfig.h"
#include "model/GameModel.h"
#include "model/ResultRecord.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "rules/CardTypeNode.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialSettlement.h"
#include "tutorial/TutorialSendPokerNode.h"
#include "tutorial/TutorialTipNode.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
namespace sound = TextureConstants::sound;
using engine::Size;
using engine::Vec2;

constexpr int kRightBoard = 1;
constexpr int kOpponentSeat = 0;
constexpr int kUserSeat = 1;
constexpr int kFoldedHandCard = 2;
constexpr int kHandCardCount = 5;
constexpr int kRowTop = 0;
constexpr int kRowMiddle = 1;
constexpr int kRowBottom = 2;
constexpr int kSeats = 3;
constexpr int64_t kSeatChips = 10000;
constexpr uint8_t kFoldShadeOpacity = 63;
constexpr float kFoldScale = 0.64f;
constexpr float kTurnTime = 20;
constexpr float kLeftShowWait = 3.0f;
constexpr float kStepGap = 0.5f;
constexpr float kPlaceWait = 0.5f;
constexpr float kLabelDelay = 1.0f;
constexpr float kCenterLabelDelay = 1.8f;
constexpr float kResultLabelDelay = 0.6f;
constexpr float kResultCoinDelay = 1.1f;
constexpr float kDetailArrowDelay = 1.0f;
constexpr float kArrowGap = 20;
constexpr const char* kFantasyArmature = "daochu/fantasy_play";
constexpr const char* kPlay = "play";

const Vec2 kTipOffset(-10, -4);

float screenWidth()
{
    const Screen* screen = Screen::getCurrentScreen();
    return screen != nullptr ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}

float screenHeight()
{
    const Screen* screen = Screen::getCurrentScreen();
    return screen != nullptr ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
}

void hideDialogAtOnce(BaseDialog* dialog)
{
    if (dialog->isVisible() || dialog->getIsShow()) {
        dialog->hideImmediately();
    }
}

// Keeps a node's visual placement while turning it: the offset from its bounding box to its position.
Vec2 boxOffset(engine::Node* node, float x, float y)
{
    const engine::Rect box = node->getBoundingBox();
    return node->getPosition() - Vec2(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y);
}

Vec2 boxPoint(engine::Node* node, float x, float y)
{
    const engine::Rect box = node->getBoundingBox();
    return Vec2(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y);
}

} // namespace

TutorialDialog* TutorialDialog::create()
{
    return engine::createWith(new TutorialDialog(), [](TutorialDialog& dialog) { return dialog.init(); });
}

bool TutorialDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(Size(screenWidth(), screenHeight()));
    setAnimationNode(getContentSize(), Vec2(0.5f, 0.5f));
    if (!initItems()) {
        engine::Log::print("TutorialDialog: a lesson table node could not be made");
        return false;
    }
    layout();
    settlement_.setViews({this, getAnimationNode(), shade_, boards_[USER_BOARD], boards_[LEFT_BOARD], compareBgCenter_,
                          compareBgRight_, seats_[kUserSeat], seats_[kOpponentSeat], giveCoinNode_, tipNode_,
                          [this](bool user, int cell) {
                              return getPokerButtomNodePosition(user ? USER_BOARD : LEFT_BOARD, cell);
                          }});
    return initTopMiddleBottom();
}

void TutorialDialog::add(engine::Node* node, int zOrder)
{
    addToAnimationNode(node, zOrder);
}

// The order of adding decides the drawing order at equal z: the shade dims what was added before it.
bool TutorialDialog::initItems()
{
    tableBg_ = MainGameBgNode::create(1, 1);
    dealerSprite_ = engine::Sprite::create(en::gamescene::DEALER);
    targetFrame_ = engine::Sprite::create(en::gamescene::POKER_FRAME_BIG_HIGH);
    stakeNode_ = DeskStakeNode::create();
    if (tableBg_ == nullptr || dealerSprite_ == nullptr || targetFrame_ == nullptr || stakeNode_ == nullptr) {
        return false;
    }
    add(tableBg_, 0);
    add(dealerSprite_, 1);
    targetFrame_->setVisible(false);
    add(targetFrame_, 1);
    stakeNode_->setStake(TutorialSettlement::STAKE);
    add(stakeNode_, 1);
    const LabelData okStyle(RUtils::getInstance()->getString(R::string::ok), TextureConstants::fonts::SWISSB, 40,
                            0xFFFFFF);
    okBtn_ = BaseButton::create(en::btn::BLUE_1_A, en::btn::BLUE_1_B, en::btn::BLUE_1_C,
                                [this](engine::Ref* sender) { okCallback(sender); }, &okStyle, 0, Size());
    okMenu_ = VespraUtil::createMenu(getContentSize());
    if (okBtn_ == nullptr || okMenu_ == nullptr) {
        return false;
    }
    okBtn_->setVisible(false);
    okBtn_->setEnabled(false);
    okMenu_->addChild(okBtn_);
    add(okMenu_, 1);
    return initPokerSlotsNode() && initPlayerNode() && initFantasyAnimation() && initButtons() && initOverlays();
}

bool TutorialDialog::initPokerSlotsNode()
{
    boards_ = {PokerSlotsNode::create(2, 1), PokerSlotsNode::create(0, 1), PokerSlotsNode::create(0, 0)};
    shade_ = VespraUtil::createScale9Sprite(en::loginscene::BLACK, screenWidth(), screenHeight(),
                                            engine::Rect(1, 1, 1, 1));
    foldPile_ = AbondonPokerNode::create();
    if (std::find(boards_.begin(), boards_.end(), nullptr) != boards_.end() || shade_ == nullptr ||
        foldPile_ == nullptr) {
        return false;
    }
    add(boards_[kRightBoard], 1);
    shade_->setOpacity(TutorialSettlement::SHADE_OPACITY);
    shade_->setVisible(false);
    add(shade_, 1);
    if (!initCompareBg()) {
        return false;
    }
    add(boards_[LEFT_BOARD], 1);
    add(boards_[USER_BOARD], 1);
    add(foldPile_, 1);
    return true;
}

bool TutorialDialog::initPlayerNode()
{
    seats_ = {PlayerNode::create(1), PlayerNode::create(0)};
    giveCoinNode_ = GiveCoinNode::create();
    sendNode_ = TutorialSendPokerNode::create();
    demoCard_ = PokerNode::create();
    if (seats_[kOpponentSeat] == nullptr || seats_[kUserSeat] == nullptr || giveCoinNode_ == nullptr ||
        sendNode_ == nullptr || demoCard_ == nullptr) {
        return false;
    }
    seats_[kOpponentSeat]->setPlayerInfo("Joker", kSeatChips, "0", "");
    seats_[kUserSeat]->setPlayerInfo(Constants::DEFAULT_USER_NAME, kSeatChips, "0", "");
    for (PlayerNode* seat : seats_) {
        add(seat, 1);
    }
    giveCoinNode_->setVisible(false);
    add(giveCoinNode_, 1);
    add(sendNode_, 1);
    for (int i = 0; i < kHandCardCount; ++i) {
        PokerNode* card = PokerNode::create();
        if (card == nullptr) {
            return false;
        }
        card->setPokerScale(PokerNode::POKER_SCALE_B);
        card->showPokerBack();
        card->setVisible(false);
        add(card, 1);
        handCards_.push_back(card);
    }
    PokerNode* folded = handCards_[kFoldedHandCard];
    foldShade_ = VespraUtil::createScale9Sprite(en::loginscene::BLACK, folded->getContentSize().width,
                                                folded->getContentSize().height, engine::Rect(1, 1, 1, 1));
    guidanceHand_ = engine::Sprite::create(en::hallscene::tutorial::GUIDANCE_HAND);
    if (foldShade_ == nullptr || guidanceHand_ == nullptr) {
        return false;
    }
    foldShade_->setOpacity(0);
    folded->addChild(foldShade_, 10);
    demoCard_->setPokerScale(PokerNode::POKER_SCALE_B);
    demoCard_->showPokerHand();
    demoCard_->setOperable(true);
    demoCard_->setVisible(false);
    add(demoCard_, 1);
    guidanceHand_->setAnchorPoint(Vec2(0, 1));
    guidanceHand_->setVisible(false);
    add(guidanceHand_, 3);
    return true;
}

bool TutorialDialog::initFantasyAnimation()
{
    namespace fantasy = TextureConstants::fla::fantasy;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(fantasy::FANTASY, fantasy::FANTASY_P,
                                                                     fantasy::FANTASY_X);
    fantasyArmature_ = engine::Armature::create(kFantasyArmature);
    cardTypeNode_ = CardTypeNode::create();
    cardTypePanelBg_ =
        VespraUtil::createScale9Sprite(en::gamescene::playerinfo::BG, 418, 226, engine::Rect(15, 15, 20, 20));
    cardTypeDialog_ = CardTypeDialog::create();
    fantasyLayer_ = TutorialFantasyLayer::create();
    if (fantasyArmature_ == nullptr || cardTypeNode_ == nullptr || cardTypePanelBg_ == nullptr ||
        cardTypeDialog_ == nullptr || fantasyLayer_ == nullptr) {
        return false;
    }
    fantasyArmature_->setScale(screenWidth() / Screen::DESIGN_WIDTH);
    fantasyArmature_->setVisible(false);
    add(fantasyArmature_, 1);
    const Size panel = cardTypeNode_->getContentSize();
    cardTypePanelBg_->setPreferredSize(Size(panel.width * 0.95f, panel.height * 0.95f - 40));
    cardTypePanelBg_->setVisible(false);
    add(cardTypePanelBg_, 1);
    cardTypeNode_->setScale(0.95f);
    cardTypeNode_->setVisible(false);
    add(cardTypeNode_, 1);
    cardTypeDialog_->setScale(0.95f);
    cardTypeDialog_->setEnableClose(false);
    add(cardTypeDialog_, 1);
    fantasyLayer_->setVisible(false);
    add(fantasyLayer_, 1);
    return true;
}

bool TutorialDialog::initButtons()
{
    namespace scene = en::gamescene;
    backBtn_ = BaseButton::create(scene::topui_a::TOPUI_A_01, scene::TOPUI_B,
                                  [this](engine::Ref* sender) { backBtnCallback(sender); }, scene::TOPUI_BACK, 0,
                                  Size());
    detailBtn_ = BaseButton::create(scene::topui_a::TOPUI_A_01, scene::TOPUI_B,
                                    [this](engine::Ref* sender) { detailBtnCallback(sender); }, scene::TOPUI_DETAIL,
                                    0, Size());
    topMenu_ = VespraUtil::createMenu(getContentSize());
    if (backBtn_ == nullptr || detailBtn_ == nullptr || topMenu_ == nullptr) {
        return false;
    }
    topMenu_->addChild(backBtn_);
    topMenu_->addChild(detailBtn_);
    detailBtn_->setEnabled(false);
    add(topMenu_, 1);
    return true;
}

bool TutorialDialog::initCompareBg()
{
    compareBgCenter_ = VespraUtil::createScale9Sprite(en::hallscene::tutorial::GUIDANCE_COMPARE_BG_CENTER, 30, 114,
                                                      engine::Rect(12, 15, 6, 84));
    compareBgRight_ = VespraUtil::createScale9Sprite(en::hallscene::tutorial::GUIDANCE_COMPARE_BG_RIGHT, 30, 78,
                                                     engine::Rect(12, 15, 6, 58));
    if (compareBgCenter_ == nullptr || compareBgRight_ == nullptr) {
        return false;
    }
    for (engine::Scale9Sprite* frame : {compareBgCenter_, compareBgRight_}) {
        frame->setAnchorPoint(Vec2(0.5f, 0.5f));
        frame->setVisible(false);
        add(frame, 1);
    }
    return true;
}

// The table's dialogs in their tutorial modes, the arrow and the tip, above everything else.
bool TutorialDialog::initOverlays()
{
    backDialog_ = GameBackDialog::create();
    resultDetailDialog_ = ResultDetailDialog::create();
    arrow_ = ArrowNode::create();
    tipNode_ = TutorialTipNode::createTutorialTipNode([this](engine::Ref* sender) { nextBtnCallback(sender); });
    if (backDialog_ == nullptr || resultDetailDialog_ == nullptr || arrow_ == nullptr || tipNode_ == nullptr) {
        return false;
    }
    backDialog_->setIsTutorial(true);
    backDialog_->setLobbyEnable(true);
    backDialog_->setStandupEnable(false);
    add(backDialog_, 1);
    resultDetailDialog_->setBg(1);
    add(resultDetailDialog_, 1);
    arrow_->setVisible(false);
    add(arrow_, 2);
    add(tipNode_, 3);
    return true;
}

bool TutorialDialog::initTopMiddleBottom()
{
    const char* pictures[PokerSlotsNode::ROW_COUNT] = {en::hallscene::tutorial::GUIDANCE_TOP,
                                                        en::hallscene::tutorial::GUIDANCE_MIDDLE,
                                                        en::hallscene::tutorial::GUIDANCE_BOTTOM};
    const int firstCells[PokerSlotsNode::ROW_COUNT] = {0, 3, 8};
    for (int row = 0; row < PokerSlotsNode::ROW_COUNT; ++row) {
        engine::Sprite* label = ResourceManager::getInstance()->createSprite(this, pictures[row]);
        if (label == nullptr) {
            return false;
        }
        const Vec2 cell = getPokerButtomNodePosition(USER_BOARD, firstCells[row]);
        label->setPosition(cell.x - label->getContentSize().width / 2 - 35, cell.y);
        label->setVisible(false);
        add(label, 1);
        rowLabels_.push_back(label);
    }
    return true;
}

void TutorialDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::fitScreenCut(tableBg_);
    LayoutUtil::layoutParentCenter(tableBg_);
    LayoutUtil::layoutParentLeftTop(boards_[LEFT_BOARD], 22, -107);
    LayoutUtil::layoutParentRightTop(boards_[kRightBoard], -22, -107);
    LayoutUtil::layoutParentBottom(boards_[USER_BOARD], 0, 27);
    LayoutUtil::layout(dealerSprite_, 0.5f, 0.5f, boards_[USER_BOARD], 1, 1, false, -130, -28);
    LayoutUtil::layout(stakeNode_, 0.5f, 0, getAnimationNode(), 1, 0, true, -161, 138);
    LayoutUtil::layoutParentCenter(okMenu_);
    LayoutUtil::layoutParentRightBottom(okBtn_, -52, 40);
    LayoutUtil::layoutParentCenter(shade_);
    LayoutUtil::layoutParentLeftBottom(foldPile_, 22, 26);
    LayoutUtil::layoutCenter(seats_[kOpponentSeat], boards_[LEFT_BOARD], -75, 84);
    LayoutUtil::layoutCenter(seats_[kUserSeat], boards_[USER_BOARD], 125, 125);
    LayoutUtil::layoutParentCenter(sendNode_);
    demoCard_->setPosition(getPokerButtomNodePosition(USER_BOARD, 10));
    LayoutUtil::layoutParentCenter(fantasyArmature_, 0, 70);
    LayoutUtil::layoutParentBottom(cardTypePanelBg_);
    LayoutUtil::layoutParentBottom(cardTypeNode_, 0, -40);
    LayoutUtil::layoutParentBottom(cardTypeDialog_);
    LayoutUtil::layoutParentCenter(fantasyLayer_);
    LayoutUtil::layoutParentCenter(topMenu_);
    LayoutUtil::layoutParentLeftTop(backBtn_, 18, -6);
    LayoutUtil::layoutRight(detailBtn_, backBtn_, 12, 0);
    LayoutUtil::layoutParentLeftTop(backDialog_, 8, -78);
    LayoutUtil::layoutParentCenter(resultDetailDialog_);
    LayoutUtil::layoutParentCenter(arrow_);
    layoutTip();
}

void TutorialDialog::layoutTip()
{
    LayoutUtil::layoutParentRightTop(tipNode_, kTipOffset.x, kTipOffset.y);
}

Vec2 TutorialDialog::getPokerButtomNodePosition(int board, int cell) const
{
    const PokerSlotsNode* slots = boards_.at(size_t(board));
    return slots->getPosition() + slots->getRelativePos(cell);
}

void TutorialDialog::after(float delay, std::function<void()> step)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

// ---- opening and closing ----

void TutorialDialog::setTutorialType(int type)
{
    tutorialType_ = type;
    GameModel* game = GameModel::getInstance();
    if (type == TUTORIAL_TYPE_PINEAPPLE) {
        step_ = 0;
        tableBg_->setType(1);
        fillUserSeat(game->getFinishPineappleTutorial());
    } else if (type == TUTORIAL_TYPE_FANTASY) {
        step_ = 30;
        tableBg_->setType(2);
        fillUserSeat(game->getFinishFantasyTutorial());
    }
    isFinished_ = false;
    seats_[kOpponentSeat]->setVisible(type == TUTORIAL_TYPE_FANTASY);
}

void TutorialDialog::fillUserSeat(bool finishedBefore)
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    seats_[kUserSeat]->setPlayerInfo(user->getUserName(), finishedBefore ? kSeatChips : user->getCoin(),
                                     user->getIcon(), user->getFacebookID());
}

void TutorialDialog::show()
{
    setBeforeShow();
    scheduleUpdate();
    showMoveLeft();
}

void TutorialDialog::hide()
{
    cleanData();
    hideMoveRight();
}

void TutorialDialog::setBeforeShow()
{
    tipNode_->setTipString(step_);
    layoutTip();
    tipNode_->setVisible(true);
    isWaiting_ = true;
    arrow_->setRotation(0);
    arrow_->hide();
    for (int board : {LEFT_BOARD, USER_BOARD}) {
        boards_[size_t(board)]->stopAllActions();
        boards_[size_t(board)]->hideALl();
    }
    boards_[USER_BOARD]->setFrame(false);
    demoCard_->stopAllActions();
    demoCard_->setVisible(false);
    curCard_ = nullptr;
    foldPile_->restart();
    foldPile_->setVisible(false);
    sendNode_->reset();
    sendNode_->fantasyReset();
    for (PlayerNode* seat : seats_) {
        seat->stopCountDown();
    }
    for (engine::Sprite* label : rowLabels_) {
        label->stopAllActions();
        label->setVisible(false);
    }
    fantasyArmature_->setVisible(false);
    hideDialogAtOnce(resultDetailDialog_);
    fantasyLayer_->setVisible(false);
    hideDialogAtOnce(cardTypeDialog_);
    cardTypePanelBg_->setVisible(false);
    cardTypeNode_->setVisible(false);
    okBtn_->setVisible(false);
    seats_[kOpponentSeat]->setPlayerCoin(kSeatChips, false);
    detailBtn_->setEnabled(false);
    guidanceHand_->stopAllActions();
    guidanceHand_->setVisible(false);
    targetFrame_->stopAllActions();
    targetFrame_->setVisible(false);
    for (PokerNode* card : handCards_) {
        card->stopAllActions();
        card->setVisible(false);
    }
    handCards_[kFoldedHandCard]->setPokerScale(PokerNode::POKER_SCALE_B);
    foldShade_->stopAllActions();
    foldShade_->setOpacity(0);
    needPlaceNum_ = 0;
    placedNum_ = 0;
    isDragArmed_ = false;
    isDragging_ = false;
    for (engine::Scale9Sprite* frame : {compareBgCenter_, compareBgRight_}) {
        frame->stopAllActions();
        frame->setVisible(false);
    }
    settlement_.clear();
}

void TutorialDialog::cleanData()
{
    stopAllActions();
    hideDialogAtOnce(resultDetailDialog_);
    fantasyLayer_->setVisible(false);
    hideDialogAtOnce(cardTypeDialog_);
    cardTypePanelBg_->setVisible(false);
    cardTypeNode_->setVisible(false);
    seats_[kOpponentSeat]->setVisible(false);
    guidanceHand_->stopAllActions();
    giveCoinNode_->stopAllActions();
    AudioManager::getInstance()->stopAllEffect();
    unscheduleUpdate();
}

void TutorialDialog::hideFinished()
{
    BaseDialog::hideFinished();
    if (isFinished_) {
        reportCompletion();
    }
}

// The first completion: the report, the local key, then a real table of the lowest stake.
void TutorialDialog::reportCompletion()
{
    GameModel* game = GameModel::getInstance();
    const int type = tutorialType_;
    if (type == TUTORIAL_TYPE_PINEAPPLE) {
        if (game->getFinishPineappleTutorial()) {
            return;
        }
        game->setFinishPineappleTutorial(true);
    } else if (type == TUTORIAL_TYPE_FANTASY) {
        if (game->getFinishFantasyTutorial()) {
            return;
        }
        game->setFinishFantasyTutorial(true);
    } else {
        return;
    }
    game->finishTutorial(type);
    if (const User* user = UserModel::getInstance()->getUser()) {
        LocalDataManager::getInstance()->saveFinishTutorial(user->getUserID(), type);
    }
    const std::vector<int> stakes = ConfigModel::getInstance()->getStakes();
    const int stake = stakes.empty() ? TutorialSettlement::STAKE : stakes.front();
    HallManager* hall = HallManager::getInstance();
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(type, stake, kSeats);
    if (desk == nullptr) {
        engine::Log::print("TutorialDialog: no table of type %d at stake %d to seat the user at", type, stake);
        hall->leaveGuideFantasyland();
        return;
    }
    if (game->enableSelect(desk->getDeskId())) {
        hall->showPlayNowLoading(true);
        game->choseGameServer(desk->getDeskId(), type);
    } else {
        hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        // Nobody is seated: the lobby must not stay shaded with nothing to press.
        hall->leaveGuideFantasyland();
    }
}

// ---- input ----

void TutorialDialog::backBtnCallback(engine::Ref*)
{
    if (backDialog_->getIsShow()) {
        backDialog_->hide();
    } else {
        backDialog_->show();
    }
}

void TutorialDialog::hideGameBackDialog()
{
    if (backDialog_->getIsShow()) {
        backDialog_->hide();
    }
}

void TutorialDialog::playerBtnCallback(engine::Ref*) {}

// The back menu is the only thing the key works here; while the result detail is up the key is its own.
void TutorialDialog::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::BACK || !isVisible() || !getIsShow() || resultDetailDialog_->isVisible()) {
        return;
    }
    backBtnCallback(nullptr);
}

bool TutorialDialog::onTouchBegan(engine::Touch* touch)
{
    if (!isVisible()) {
        return false;
    }
    hideGameBackDialog();
    isDragging_ = false;
    const Vec2 local = getAnimationNode()->convertToNodeSpace(touch->getLocation());
    if (isDragArmed_ && curCard_ != nullptr && curCard_->getBoundingBox().containsPoint(local)) {
        curCard_->setScale(1.0f);
        AudioManager::getInstance()->playSound(sound::POKER_SELECTED);
        arrow_->hide();
        guidanceHand_->stopAllActions();
        guidanceHand_->setVisible(false);
        isDragArmed_ = false;
        isDragging_ = true;
    }
    return true;
}

void TutorialDialog::onTouchMoved(engine::Touch* touch)
{
    if (!isDragging_ || curCard_ == nullptr) {
        return;
    }
    curCard_->setPosition(curCard_->getPosition() + touch->getDelta());
}

void TutorialDialog::onTouchEnded(engine::Touch*)
{
    if (!isDragging_ || curCard_ == nullptr) {
        return;
    }
    isDragging_ = false;
    AudioManager::getInstance()->playSound(sound::POKER_TO_FRAME);
    curCard_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.1f, targetFrame_->getPosition()),
                              engine::ScaleTo::create(0.1f, PokerNode::POKER_SCALE_B)),
        engine::CallFunc::create([this] { moveEndCallback(); })));
}

void TutorialDialog::update(float)
{
    if (!isWaiting_) {
        isDragArmed_ = true;
        setMovingNodePoint();
        isWaiting_ = true;
    }
}

// ---- advancing ----

void TutorialDialog::nextBtnCallback(engine::Ref*)
{
    ++step_;
    hideGameBackDialog();
    runNextStep();
    tipNode_->setTipString(step_);
    layoutTip();
}

void TutorialDialog::okCallback(engine::Ref*)
{
    boards_[USER_BOARD]->disableOperable();
    okBtn_->setEnabled(false);
    arrow_->hide();
    sendNode_->hideSendBg();
    hideGameBackDialog();
    seats_[kUserSeat]->stopCountDown();
    ++step_;
    runOkStep();
    tipNode_->setTipString(step_);
    layoutTip();
}

void TutorialDialog::runNextStep()
{
    switch (step_) {
    case 2: showDemoBoard(); break;
    case 3: showSwapDemo(); break;
    case 4:
        clearDemo();
        cardTypeNode_->setVisible(true);
        cardTypePanelBg_->setVisible(true);
        break;
    case 5:
        cardTypeNode_->setVisible(false);
        cardTypePanelBg_->setVisible(false);
        cardTypeDialog_->setVisible(true);
        break;
    case 6:
        cardTypeDialog_->setVisible(false);
        foldPile_->restart();
        foldPile_->setVisible(true);
        seats_[kOpponentSeat]->setVisible(true);
        break;
    case 7: playTurn(0); break;
    case 13:
        markRow(kRowBottom);
        compareRow(kRowMiddle);
        break;
    case 14:
        markRow(kRowMiddle);
        compareRow(kRowTop);
        break;
    case 15: showScoop(); break;
    case 16: showFantasyAnnouncement(); break;
    case 17: showDetailDialog(); break;
    case 18: clearForFantasy(); break;
    case 19: dealFantasyHand(); break;
    case 20:
        sendNode_->reset();
        tipNode_->setVisible(false);
        fantasyLayer_->startFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE);
        break;
    case 22: hideCompareCoin(); break;
    case 24: finishLesson(TUTORIAL_TYPE_PINEAPPLE); break;
    case 32: dealFantasyLesson(); break;
    case 34:
        sendNode_->reset();
        tipNode_->setVisible(false);
        fantasyLayer_->startFantasyTutorial(TUTORIAL_TYPE_FANTASY);
        break;
    case 37: finishLesson(TUTORIAL_TYPE_FANTASY); break;
    default: break;
    }
}

void TutorialDialog::runOkStep()
{
    switch (step_) {
    case 8:
    case 9:
    case 10: playTurn(step_ - 7); break;
    case 11:
        boards_[USER_BOARD]->playPokerTypeAct(kRowBottom, 1);
        boards_[USER_BOARD]->playPokerTypeNode(kRowBottom, 6, 6, kLabelDelay);
        playTurn(4);
        break;
    case 12: showCenterAnimation(); break;
    case 21: showFantasyResult(); break;
    case 35: fantasyShowResult(); break;
    default: break;
    }
}

void TutorialDialog::finishLesson(int type)
{
    tipNode_->setVisible(false);
    tutorialType_ = type;
    isFinished_ = true;
    hide();
}

// ---- the board lessons (steps 2 to 4) ----

void TutorialDialog::showDemoBoard()
{
    for (Poker card : TutorialScript::demoBoard()) {
        boards_[USER_BOARD]->showPoker(card, true, false, false);
    }
    const float delays[PokerSlotsNode::ROW_COUNT] = {1.6f, 0.8f, 0};
    for (int row = 0; row < PokerSlotsNode::ROW_COUNT; ++row) {
        engine::Sprite* label = rowLabels_[size_t(row)];
        label->stopAllActions();
        label->setOpacity(0);
        label->setVisible(true);
        label->runAction(engine::Sequence::create(engine::DelayTime::create(delays[row]),
                                                  engine::FadeIn::create(0.3f), engine::FadeOut::create(0.2f),
                                                  engine::FadeIn::create(0.3f)));
    }
}

void TutorialDialog::showSwapDemo()
{
    for (engine::Sprite* label : rowLabels_) {
        label->stopAllActions();
        label->setVisible(false);
    }
    const Vec2 from = getPokerButtomNodePosition(USER_BOARD, 7);
    const Vec2 to = getPokerButtomNodePosition(USER_BOARD, 2);
    demoCard_->setPokerInfo(Poker(1, 14, 7));
    demoCard_->setPosition(from);
    demoCard_->setVisible(true);
    guidanceHand_->setPosition(from);
    guidanceHand_->setVisible(true);
    boards_[USER_BOARD]->hidePoker(7);
    if (PokerNode* queen = boards_[USER_BOARD]->getPokerNode(2)) {
        queen->setOperable(true);
    }
    guidanceHand_->runAction(
        engine::Sequence::create(engine::DelayTime::create(1), engine::MoveTo::create(1, to)));
    demoCard_->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::MoveTo::create(1, to), engine::CallFunc::create([this] {
            demoCard_->setVisible(false);
            guidanceHand_->setVisible(false);
            Poker queen(3, 12, 7);
            Poker ace(1, 14, 2);
            boards_[USER_BOARD]->showPoker(queen, true, false, false);
            boards_[USER_BOARD]->showPoker(ace, true, false, false);
        }),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { boards_[USER_BOARD]->showFoul(); })));
}

void TutorialDialog::clearDemo()
{
    PokerSlotsNode* board = boards_[USER_BOARD];
    board->stopAllActions();
    board->hideAllPoker();
    board->hideFoul();
    demoCard_->stopAllActions();
    demoCard_->setVisible(false);
    guidanceHand_->stopAllActions();
    guidanceHand_->setVisible(false);
}

// ---- the Pineapple hand (steps 7 to 12) ----

void TutorialDialog::playTurn(int turn)
{
    const TutorialScript::Turn& script = TutorialScript::turns()[size_t(turn)];
    if (turn >= 2) {
        playAbondonPokerAct();
    }
    seats_[kOpponentSeat]->startCountDown(kTurnTime, kTurnTime);
    if (turn == 0) {
        okBtn_->setVisible(true);
    }
    okBtn_->setEnabled(false);
    tipNode_->setVisible(false);
    curPokers_ = script.opponent;
    std::vector<Vec2> targets;
    for (const Poker& card : curPokers_) {
        targets.push_back(getPokerButtomNodePosition(LEFT_BOARD, card.getPos()));
    }
    const int dealt = turn == 0 ? kHandCardCount : 3;
    sendNode_->sendPokerToLeft(dealt, targets);
    float at = float(dealt) * Constants::SEND_POKER_SPACE_TIME + Constants::MOVE_POKER_TO_POS_TIME + kLeftShowWait;
    const std::vector<Poker> opponent = script.opponent;
    after(at, [this, opponent] { showLeftPokers(opponent); });
    if (script.hasEffect) {
        at += kStepGap;
        const TutorialScript::OpponentEffect effect = script.effect;
        after(at, [this, effect] {
            boards_[LEFT_BOARD]->playPokerTypeAct(effect.row, effect.level);
            boards_[LEFT_BOARD]->playPokerTypeNode(effect.row, effect.category, effect.points, kLabelDelay);
        });
    }
    at += kStepGap;
    const std::vector<Poker> user = script.user;
    after(at, [this, user, turn] { dealToUser(user, turn == 0); });
}

void TutorialDialog::showLeftPokers(const std::vector<Poker>& cards)
{
    std::vector<Poker> shown = cards;
    boards_[LEFT_BOARD]->showPoker(shown, true, true, false);
    seats_[kOpponentSeat]->stopCountDown();
}

void TutorialDialog::dealToUser(const std::vector<Poker>& cards, bool firstTurn)
{
    seats_[kUserSeat]->startCountDown(kTurnTime, kTurnTime);
    curPokers_ = cards;
    sendNode_->sendPokerToCenter(cards);
    const std::vector<Vec2> places = sendNode_->getForMePokerPos();
    for (size_t i = 0; i < cards.size() && i < handCards_.size(); ++i) {
        PokerNode* card = handCards_[i];
        card->stopAllActions();
        card->setPokerInfo(cards[i]);
        card->setPokerScale(PokerNode::POKER_SCALE_B);
        card->setOperable(false);
        card->showPokerBack();
        card->setLocalZOrder(1);
        if (i < places.size()) {
            card->setPosition(places[i]);
        }
    }
    const float wait = firstTurn ? kHandCardCount * Constants::SEND_POKER_SPACE_TIME + 0.3f + Constants::FIVE_POKER_ACT_TIME
                                 : 3 * Constants::SEND_POKER_SPACE_TIME + 0.3f;
    after(wait, [this, firstTurn] { showHandCards(firstTurn); });
}

void TutorialDialog::showHandCards(bool firstTurn)
{
    const size_t count = std::min(curPokers_.size(), handCards_.size());
    for (size_t i = 0; i < count; ++i) {
        PokerNode* card = handCards_[i];
        card->setOperable(true);
        card->setVisible(true);
        if (firstTurn) {
            card->showPokerHand();
        } else {
            card->showPokerBack();
            card->showFlipAnimation();
        }
    }
    needPlaceNum_ = firstTurn ? kHandCardCount : 2;
    placedNum_ = 0;
    after(kPlaceWait, [this] { startMoving(); });
}

void TutorialDialog::startMoving()
{
    isWaiting_ = false;
    tipNode_->setVisible(true);
}

void TutorialDialog::setMovingNodePoint()
{
    if (placedNum_ >= needPlaceNum_) {
        return;
    }
    curCard_ = handCards_[size_t(placedNum_)];
    curCard_->setLocalZOrder(2);
    const Vec2 target = getPokerButtomNodePosition(USER_BOARD, curCard_->getPokerData().getPos());
    ++placedNum_;
    guidanceHand_->stopAllActions();
    guidanceHand_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Place::create(curCard_->getPosition()), engine::Show::create(), engine::DelayTime::create(0.3f),
        engine::MoveTo::create(1.0f, target), engine::DelayTime::create(0.2f))));
    targetFrame_->stopAllActions();
    targetFrame_->setPosition(target);
    targetFrame_->setVisible(true);
    targetFrame_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.3f))));
}

void TutorialDialog::moveEndCallback()
{
    Poker card = curCard_->getPokerData();
    boards_[USER_BOARD]->showPoker(card, true, false, true);
    curCard_->setLocalZOrder(1);
    curCard_->setVisible(false);
    targetFrame_->stopAllActions();
    targetFrame_->setVisible(false);
    isWaiting_ = false;
    if (placedNum_ < needPlaceNum_) {
        return;
    }
    okBtn_->setEnabled(true);
    isWaiting_ = true;
    arrow_->setRotation(0);
    const Vec2 okTop = boxPoint(okBtn_, 0.5f, 1);
    arrow_->setPosition(okTop + Vec2(0, kArrowGap) + boxOffset(arrow_, 0.5f, 0));
    arrow_->show();
}

void TutorialDialog::playAbondonPokerAct()
{
    PokerNode* card = handCards_[kFoldedHandCard];
    const Poker folded = card->getPokerData();
    card->setOperable(false);
    foldShade_->stopAllActions();
    foldShade_->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
    foldShade_->setOpacity(0);
    foldShade_->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::FadeTo::create(Constants::ABONDON_POKER_MOVE_TIME, kFoldShadeOpacity)),
        engine::CallFunc::create([this] { foldShade_->setOpacity(0); })));
    card->stopAllActions();
    card->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(
            engine::Spawn::create(engine::MoveTo::create(Constants::ABONDON_POKER_MOVE_TIME, foldPile_->getNextPoint()),
                                  engine::ScaleTo::create(Constants::ABONDON_POKER_MOVE_TIME, kFoldScale))),
        engine::CallFunc::create([this, card, folded] {
            card->setVisible(false);
            card->setPokerScale(PokerNode::POKER_SCALE_B);
            foldPile_->showAbondonPoker(folded);
        })));
}

void TutorialDialog::showCenterAnimation()
{
    playAbondonPokerAct();
    PokerSlotsNode* board = boards_[USER_BOARD];
    board->playPokerTypeAct(kRowTop, 1);
    board->playPokerTypeNode(kRowTop, 1, 7, kCenterLabelDelay);
    after(kCenterLabelDelay, [board] {
        board->playPokerTypeAct(kRowMiddle, 1);
        board->playPokerTypeNode(kRowMiddle, 5, 8, kCenterLabelDelay);
    });
    tipNode_->setVisible(false);
    after(POKER_TYPE_INFO_TIME + 2 * kCenterLabelDelay, [this] { startCompare(); });
}

// ---- scoring (steps 12 to 16) ----

void TutorialDialog::startCompare()
{
    settlement_.startCompare();
}

void TutorialDialog::compareRow(int row)
{
    settlement_.compareRow(row);
}

void TutorialDialog::markRow(int row)
{
    settlement_.markRow(row);
}

void TutorialDialog::showScoop()
{
    settlement_.showScoop();
}

void TutorialDialog::hideCompareCoin()
{
    settlement_.hideCompareCoin();
}

void TutorialDialog::showFantasyAnnouncement()
{
    hideCompareCoin();
    tipNode_->setVisible(false);
    fantasyArmature_->setVisible(true);
    fantasyArmature_->getAnimation()->play(kPlay);
    AudioManager::getInstance()->playSound(sound::FANTASY);
    after(Constants::FANTASY_ACT_TIME, [this] {
        boards_[USER_BOARD]->setFrame(true);
        tipNode_->setVisible(true);
    });
}

// ---- the result detail (steps 17 and 18) ----

void TutorialDialog::showDetailDialog()
{
    const std::unique_ptr<ResultRecord> record = TutorialScript::pineappleRecord();
    resultDetailDialog_->setTutorialResult(record.get(), [this](engine::Ref* sender) { nextBtnCallback(sender); });
    detailBtn_->setEnabled(true);
    arrow_->setRotation(90);
    const Vec2 detailRight = boxPoint(detailBtn_, 1, 0.5f);
    arrow_->setPosition(detailRight + Vec2(kArrowGap, 0) + boxOffset(arrow_, 0, 0.5f));
    arrow_->show();
}

void TutorialDialog::detailBtnCallback(engine::Ref*)
{
    detailBtn_->setEnabled(false);
    tipNode_->setVisible(false);
    resultDetailDialog_->show();
    arrow_->setRotation(-90);
    const Vec2 corner(getAnimationNode()->getContentSize().width - 70, getAnimationNode()->getContentSize().height);
    arrow_->setPosition(corner + boxOffset(arrow_, 1, 1));
    arrow_->hide();
    after(kDetailArrowDelay, [this] { arrow_->show(); });
}

void TutorialDialog::closeResultDetailDialog()
{
    resultDetailDialog_->hide();
    arrow_->hide();
    okBtn_->setVisible(true);
    okBtn_->setEnabled(false);
}

// ---- the Fantasyland hands (steps 18 to 21, 32 to 35) ----

void TutorialDialog::clearForFantasy()
{
    closeResultDetailDialog();
    tipNode_->setVisible(true);
    boards_[LEFT_BOARD]->hideALl();
    boards_[USER_BOARD]->hideALl();
    foldPile_->restart();
    sendNode_->fantasyReset();
}

void TutorialDialog::dealFantasyHand()
{
    tipNode_->setVisible(false);
    sendNode_->sendPokerForFantasy();
    after(20 * Constants::SEND_POKER_SPACE_TIME, [this] {
        hideGameBackDialog();
        fantasyLayer_->initFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE, [this](engine::Ref* sender) { okCallback(sender); });
        fantasyLayer_->setVisible(true);
        tipNode_->setVisible(true);
    });
}

void TutorialDialog::dealFantasyLesson()
{
    tipNode_->setVisible(false);
    sendNode_->sendFantasyPoker();
    const auto confirm = [this](engine::Ref* sender) { okCallback(sender); };
    fantasyLayer_->initFantasyTutorial(TUTORIAL_TYPE_FANTASY, confirm);
    after(27 * Constants::SEND_POKER_FANTASY_SPACE_TIME + 0.3f, [this, confirm] {
        hideGameBackDialog();
        fantasyLayer_->initFantasyTutorial(TUTORIAL_TYPE_FANTASY, confirm);
        fantasyLayer_->setVisible(true);
        tipNode_->setVisible(true);
    });
}

void TutorialDialog::showFantasyResult()
{
    tipNode_->setVisible(true);
    fantasyLayer_->setVisible(false);
    std::vector<Poker> user = TutorialScript::pineappleFantasyUser();
    std::vector<Poker> opponent = TutorialScript::pineappleFantasyOpponent();
    boards_[USER_BOARD]->showPoker(user, true, true, false);
    boards_[LEFT_BOARD]->showPoker(opponent, true, false, false);
    foldPile_->showAbondonPoker(Poker(3, 3, -1));
    PokerSlotsNode* left = boards_[LEFT_BOARD];
    after(kResultLabelDelay, [left] { left->showFoul(); });
    PokerSlotsNode* mine = boards_[USER_BOARD];
    mine->playPokerTypeNode(kRowBottom, 5, 4, kResultLabelDelay);
    mine->playPokerTypeNode(kRowMiddle, 4, 4, kResultLabelDelay);
    mine->playPokerTypeNode(kRowTop, 1, 2, kResultLabelDelay);
    after(kResultCoinDelay, [this] { playFantasyCompareCoin(); });
}

void TutorialDialog::playFantasyCompareCoin()
{
    boards_[USER_BOARD]->setFrame(false);
    playScoopSettlement(16);
}

void TutorialDialog::fantasyShowResult()
{
    tipNode_->setVisible(true);
    fantasyLayer_->setVisible(false);
    std::vector<Poker> user = TutorialScript::fantasyLessonUser();
    std::vector<Poker> opponent = TutorialScript::fantasyLessonOpponent();
    boards_[USER_BOARD]->showPoker(user, true, true, false);
    boards_[LEFT_BOARD]->showPoker(opponent, true, false, false);
    PokerSlotsNode* left = boards_[LEFT_BOARD];
    left->playPokerTypeNode(kRowTop, 1, 8, kResultLabelDelay);
    left->playPokerTypeNode(kRowMiddle, 5, 8, kResultLabelDelay);
    left->playPokerTypeNode(kRowBottom, 6, 6, kResultLabelDelay);
    PokerSlotsNode* mine = boards_[USER_BOARD];
    mine->playPokerTypeNode(kRowBottom, 6, 6, kResultLabelDelay);
    mine->playPokerTypeNode(kRowMiddle, 6, 12, kResultLabelDelay);
    mine->playPokerTypeNode(kRowTop, 1, 9, kResultLabelDelay);
    after(kResultCoinDelay, [this] { fantasyCompareCoin(); });
}

void TutorialDialog::fantasyCompareCoin()
{
    playScoopSettlement(11);
}

void TutorialDialog::playScoopSettlement(int points)
{
    settlement_.playScoopSettlement(points);
}
