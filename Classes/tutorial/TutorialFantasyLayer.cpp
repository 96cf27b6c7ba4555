/*
 * Walks the player through arranging a scripted hand, one allowed press at a time. The caller
 * first runs initFantasyTutorial, which resets the board and loads the hand, then
 * startFantasyTutorial, which enters the first sub-step. A press on the type bar, a put button or
 * the sort toggle changes the shared arrangement, redraws cards from it, and enters the next
 * sub-step. That sub-step locks the controls, unlocks the next one and moves the arrow there. OK
 * ends the chain by running the caller's callback.
 */
#include "tutorial/TutorialFantasyLayer.h"

#include <algorithm>
#include <utility>

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialType.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace fantasy = TextureConstants::image::en::gamescene::fantasy;
using engine::Vec2;

constexpr float kPokerScale = 0.9f;
constexpr float kBoardScale = 0.9f;
// 1024 / 767: a 4:3 window and anything narrower lifts the board and its buttons.
constexpr double kLiftRatio = 1.3350717079530638;
constexpr float kLift = 60;
constexpr float kArrowGap = 15;
constexpr int kArrowZOrder = 4;
constexpr int kArrowShownZOrder = 10;
constexpr float kCountDown = 60;
constexpr int kNoTypeButton = 11;
// The chips the seat shows: the Pineapple lesson's scripted winnings on top of the user's chips, or
// the replay's fixed amounts.
constexpr int64_t kPineappleWinnings = 1900;
constexpr int64_t kPineappleReplayChips = 11900;
constexpr int64_t kFantasyReplayChips = 10000;

LabelData buttonStyle(R::string::name id, float size)
{
    return LabelData(RUtils::getInstance()->getString(id), TextureConstants::fonts::SWISSB, size, engine::Size(0, -1),
                     0x000000, 0xFFFFFF);
}

// A ratio of 1024 / 768, about 1.333, is under the limit and gives 60; 16:9, about 1.778, gives 0.
// With no current screen the design size decides.
float lift()
{
    const Screen* screen = Screen::getCurrentScreen();
    const double ratio = screen != nullptr ? static_cast<double>(screen->getScaledDesignedRatio())
                                           : static_cast<double>(Screen::DESIGN_WIDTH / Screen::DESIGN_HEIGHT);
    return ratio <= kLiftRatio ? kLift : 0;
}

float screenWidth()
{
    const Screen* screen = Screen::getCurrentScreen();
    return screen != nullptr ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}

// A null sender, or one that is not a node, yields -1, which the row check in putPokerCallback
// then rejects.
int tagOf(engine::Ref* sender)
{
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? node->getTag() : -1;
}

} // namespace

TutorialFantasyLayer* TutorialFantasyLayer::create()
{
    return engine::createWith(new TutorialFantasyLayer(), [](TutorialFantasyLayer& layer) { return layer.init(); });
}

std::vector<Poker> TutorialFantasyLayer::getTutorialData(int lessonType)
{
    struct Card {
        int suit;
        int rank;
    };
    // The order is three cards for the top, five for the middle, five for the bottom and one left
    // over: 3 + 5 + 5 + 1 = 14. Here that is a pair of 7s with a 5, the straight 9 to 13, five
    // cards of suit 2, and a spare 3. The sub-steps ask for exactly these groups, so a changed
    // card must still leave a flush, a straight and a pair to be found.
    static const Card kPineapple[HAND_SIZE] = {{0, 7},  {3, 7},  {0, 5},  {3, 9},  {1, 10}, {0, 11}, {3, 12},
                                               {1, 13}, {2, 14}, {2, 12}, {2, 11}, {2, 8},  {2, 6},  {3, 3}};
    // Same order as above: 14, 14, 6 on top, 10, 10, 10, 9, 9 in the middle, 12, 12, 12, 7, 7 at
    // the bottom, and a spare 5. Two full houses are needed because the lesson asks for that type
    // twice.
    static const Card kFantasy[HAND_SIZE] = {{0, 14}, {1, 14}, {0, 6},  {3, 10}, {2, 10}, {1, 10}, {2, 9},
                                             {1, 9},  {0, 12}, {1, 12}, {3, 12}, {3, 7},  {0, 7},  {0, 5}};
    const Card* cards = lessonType == TUTORIAL_TYPE_PINEAPPLE ? kPineapple
                        : lessonType == TUTORIAL_TYPE_FANTASY ? kFantasy
                                                              : nullptr;
    std::vector<Poker> hand;
    if (cards != nullptr) {
        for (int i = 0; i < HAND_SIZE; ++i) {
            hand.emplace_back(cards[i].suit, cards[i].rank, i);
        }
    }
    return hand;
}

bool TutorialFantasyLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    registerTouch();
    // Set before initItems, which reads the sort type to give the toggle its first state.
    arrangement_.setSortType(1);
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

void TutorialFantasyLayer::registerTouch()
{
    // The listener swallows what it claims, so a touch that lands on this screen does not go on to
    // the table underneath.
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { Layer::onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { Layer::onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TutorialFantasyLayer::setHideBackMenu(std::function<void()> hideBackMenu)
{
    hideBackMenu_ = std::move(hideBackMenu);
}

// A layer made on its own has no back menu to close.
void TutorialFantasyLayer::hideBackMenu()
{
    if (hideBackMenu_) {
        hideBackMenu_();
    }
}

bool TutorialFantasyLayer::onTouchBegan(engine::Touch*)
{
    // A hidden layer must refuse the touch. Claiming it would swallow input meant for the table
    // while no arranging screen is showing.
    if (!isVisible()) {
        return false;
    }
    hideBackMenu();
    return true;
}

bool TutorialFantasyLayer::initItems()
{
    bg_ = MainGameBgNode::create(1, 1);
    typeBar_ = PokerTypeBtnBar::create();
    board_ = PokerSlotsNode::create(1, 0);
    if (bg_ == nullptr || typeBar_ == nullptr || board_ == nullptr) {
        return false;
    }
    typeBar_->setTypeBtnCallback([this](int type) { pokerTypeCallback(type); });
    board_->setScale(kBoardScale);
    // All fourteen card nodes are made once and stay hidden. Later changes to the hand only
    // refill, show or hide them, so node i always stands for card i of the current hand.
    for (int i = 0; i < HAND_SIZE; ++i) {
        PokerNode* node = PokerNode::create();
        if (node == nullptr) {
            return false;
        }
        node->setPokerScale(kPokerScale);
        node->showPokerHand();
        node->setVisible(false);
        addChild(node);
        pokerNodes_.push_back(node);
    }

    const LabelData okStyle = buttonStyle(R::string::ok, 40);
    // The button looks up okCallback_ when it is pressed, not now, so initFantasyTutorial can swap
    // the callback without rebuilding the button.
    okBtn_ = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B, fantasy::BTN_C,
                                [this](engine::Ref* sender) { okCallback_(sender); }, &okStyle, 3, engine::Size());
    menu_ = VespraUtil::createMenu();
    if (okBtn_ == nullptr || menu_ == nullptr) {
        return false;
    }
    // Calling an empty std::function throws, so a do-nothing callback stands in until a lesson
    // supplies its own.
    okCallback_ = [this](engine::Ref* sender) { nullCallback(sender); };
    menu_->addChild(okBtn_);
    const R::string::name rowNames[ROW_COUNT] = {R::string::top, R::string::middle, R::string::bottom};
    for (int row = 0; row < ROW_COUNT; ++row) {
        const LabelData style = buttonStyle(rowNames[row], 34);
        BaseButton* put = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B, fantasy::BTN_C,
                                             [this](engine::Ref* sender) { putPokerCallback(sender); }, &style, 3,
                                             engine::Size());
        BaseButton* reSelect = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B,
                                                  [this](engine::Ref* sender) { nullCallback(sender); },
                                                  TextureConstants::image::en::gamescene::BTN_RETRY, 3, engine::Size());
        if (put == nullptr || reSelect == nullptr) {
            return false;
        }
        // The tag is the row number; putPokerCallback reads it back to learn which row was
        // pressed.
        put->setTag(row);
        reSelect->setTag(row);
        // The retry buttons only show that a row is filled. They stay disabled and their callback
        // does nothing, so a placed row cannot be taken back during the lesson.
        reSelect->setEnabled(false);
        menu_->addChild(put);
        menu_->addChild(reSelect);
        putBtns_.push_back(put);
        reSelectBtns_.push_back(reSelect);
    }
    sortBtn_ = OnOffBtn::create(fantasy::SORT_NUM_BTN_A, fantasy::SORT_NUM_BTN_B, fantasy::SORT_TYPE_BTN_A,
                                fantasy::SORT_TYPE_BTN_B, [this] { changeSortTypeCallback(); });
    seat_ = PlayerNode::create(0);
    arrow_ = ArrowNode::create();
    if (sortBtn_ == nullptr || seat_ == nullptr || arrow_ == nullptr) {
        return false;
    }
    sortBtn_->setState(arrangement_.getSortType() == 0);
    addChild(bg_);
    addChild(seat_);
    addChild(board_);
    addChild(menu_);
    addChild(sortBtn_);
    addChild(typeBar_);
    addChild(arrow_, kArrowZOrder);
    setPutPokerBtnEnable();
    setReSelectBtnEnable();
    return true;
}

void TutorialFantasyLayer::layout()
{
    const float r = lift();
    LayoutUtil::fitScreenCut(bg_);
    LayoutUtil::layoutParentCenter(bg_);
    menu_->setContentSize(getContentSize());
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentBottom(typeBar_);
    LayoutUtil::layoutParentBottom(board_, 0, 245 + r);
    for (int row = 0; row < ROW_COUNT; ++row) {
        // Rows are 99.9 apart going down: 491.6, 391.7 and 291.8 before the lift. The last matches
        // the height of the OK button and the sort toggle.
        const float y = static_cast<float>(491.6 - 99.9 * row) + r;
        LayoutUtil::layout(putBtns_[row], 1, 0.5f, menu_, 0.5f, 0, true, -222, y);
        // Shares the put button's spot. It is added to the menu later, so once visible it covers
        // the put button of its row.
        LayoutUtil::layout(reSelectBtns_[row], 1, 0.5f, menu_, 0.5f, 0, true, -222, y);
    }
    LayoutUtil::layout(okBtn_, 0, 0.5f, menu_, 0.5f, 0, true, 222, 291.8f + r);
    LayoutUtil::layout(sortBtn_, 0.5f, 0.5f, this, 0.5f, 0, true, -448, 291.8f + r);
    LayoutUtil::layout(seat_, 0.5f, 1, this, 0.5f, 0, true, 305, 449 + r);
}

// Prepares a lesson without starting it and can be called again for a replay. An empty callback is
// replaced by one that does nothing, so pressing OK is harmless. A type other than the two lessons
// gets an empty hand and keeps the sort type it had.
void TutorialFantasyLayer::initFantasyTutorial(int lessonType, Callback okCallback)
{
    okCallback_ = okCallback ? std::move(okCallback) : [this](engine::Ref* sender) { nullCallback(sender); };
    resetFantasy();
    if (lessonType == TUTORIAL_TYPE_PINEAPPLE) {
        arrangement_.setSortType(1);
    } else if (lessonType == TUTORIAL_TYPE_FANTASY) {
        arrangement_.setSortType(0);
        // Must be set again for each run, because sub-step 11 clears it; otherwise a replay would
        // skip from the first full house to the middle row.
        firstFullHousePending_ = true;
    }
    fillSeat(lessonType);
    // The toggle shows the order the hand is laid out in, also on a replay.
    sortBtn_->setState(arrangement_.getSortType() == 0);
    arrangement_.setHand(getTutorialData(lessonType));
    pokerChange();
    arrow_->hide();
    arrow_->setRotation(0);
    // Has to follow pokerChange, which enables put and type buttons by the arrangement's rules.
    // Nothing may be pressed until startFantasyTutorial opens the first control.
    closeAllBtn();
    lessonType_ = lessonType;
    subStep_ = 0;
}

// Leaves the seat as it was when there is no user or the type is not a lesson.
void TutorialFantasyLayer::fillSeat(int lessonType)
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr || (lessonType != TUTORIAL_TYPE_PINEAPPLE && lessonType != TUTORIAL_TYPE_FANTASY)) {
        return;
    }
    const GameModel* game = GameModel::getInstance();
    int64_t chips = 0;
    if (lessonType == TUTORIAL_TYPE_PINEAPPLE) {
        // On a first run a user holding 5000 chips sees 6900; once the lesson is finished the seat
        // shows 11900 whatever the user holds.
        chips = game->getFinishPineappleTutorial() ? kPineappleReplayChips : user->getCoin() + kPineappleWinnings;
    } else {
        chips = game->getFinishFantasyTutorial() ? kFantasyReplayChips : user->getCoin();
    }
    seat_->setPlayerInfo(user->getUserName(), chips, user->getIcon(), user->getFacebookID());
}

void TutorialFantasyLayer::startFantasyTutorial(int lessonType)
{
    // Lifted above its resting order of 4 for the lesson, so that the arrow draws over more of the
    // overlapping cards, whose orders start at 1.
    arrow_->setLocalZOrder(kArrowShownZOrder);
    arrow_->show();
    seat_->startCountDown(kCountDown, kCountDown);
    if (lessonType == TUTORIAL_TYPE_PINEAPPLE) {
        enterFantasyTutorialStep(1);
    } else if (lessonType == TUTORIAL_TYPE_FANTASY) {
        enterFantasyTutorialStep(10);
    }
}

// Pineapple runs 1 to 7: flush, put bottom, sort, straight, put middle, put top, OK. Fantasyland
// runs 10 to 15: full house, put bottom, full house, put middle, put top, OK. Locking everything
// first means each case only has to unlock its own control. A number with no case, such as 0,
// leaves everything locked.
void TutorialFantasyLayer::enterFantasyTutorialStep(int subStep)
{
    closeAllBtn();
    hideBackMenu();
    subStep_ = subStep;
    switch (subStep) {
    case 1:
        pointAtTypeButton(POKER_TYPE_FLUSH);
        typeBar_->setBtnEnable(POKER_TYPE_FLUSH);
        break;
    case 2:
        pointAbove(putBtns_[ROW_BOTTOM]);
        setPutBtnEnable(ROW_BOTTOM);
        break;
    case 3:
        pointAbove(sortBtn_);
        sortBtn_->setEnable(true);
        break;
    case 4:
        pointAtTypeButton(POKER_TYPE_STRAIGHT);
        typeBar_->setBtnEnable(POKER_TYPE_STRAIGHT);
        break;
    case 5:
        pointAbove(putBtns_[ROW_MIDDLE]);
        setPutBtnEnable(ROW_MIDDLE);
        break;
    case 6:
    case 14:
        pointAtTopFromLeft();
        setPutBtnEnable(ROW_TOP);
        break;
    case 7:
    case 15:
        // The top-row step left the arrow turned by -90 degrees. It is straightened before
        // pointAbove, which measures the arrow's box as it is currently rotated.
        arrow_->setRotation(0);
        pointAbove(okBtn_);
        okBtn_->setEnabled(true);
        break;
    case 10:
        arrow_->setRotation(0);
        pointAtTypeButton(POKER_TYPE_FULL_HOUSE);
        typeBar_->setBtnEnable(POKER_TYPE_FULL_HOUSE);
        break;
    case 11:
        pointAbove(putBtns_[ROW_BOTTOM]);
        // Cleared once the first full house has been raised, so the next press of the same type
        // button leads to the middle row.
        firstFullHousePending_ = false;
        setPutBtnEnable(ROW_BOTTOM);
        break;
    case 12:
        pointAtTypeButton(POKER_TYPE_FULL_HOUSE);
        typeBar_->setBtnEnable(POKER_TYPE_FULL_HOUSE);
        break;
    case 13:
        pointAbove(putBtns_[ROW_MIDDLE]);
        setPutBtnEnable(ROW_MIDDLE);
        break;
    default:
        break;
    }
}

// x and y are fractions of the node's box, so 0.5 and 1 give its top centre. The box is in the
// parent's coordinates; for a button inside the menu the point therefore goes through world space
// to reach this layer's.
Vec2 TutorialFantasyLayer::inLayer(engine::Node* node, float x, float y) const
{
    const engine::Rect box = node->getBoundingBox();
    const Vec2 local(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y);
    engine::Node* parent = node->getParent();
    return parent == this ? local : convertToNodeSpace(parent->convertToWorldSpace(local));
}

void TutorialFantasyLayer::pointAbove(const Vec2& topCentre)
{
    const engine::Rect box = arrow_->getBoundingBox();
    // The distance from the arrow's bottom centre to its position, which makes the placement
    // independent of its anchor. With a box 40 high anchored at its middle the offset is 20, so a
    // target at y 100 puts the arrow at 135 and its lower edge at 115, the gap of 15 above.
    const Vec2 offset = arrow_->getPosition() - Vec2(box.getMidX(), box.getMinY());
    arrow_->setPosition(topCentre + Vec2(0, kArrowGap) + offset);
}

void TutorialFantasyLayer::pointAbove(engine::Node* control)
{
    pointAbove(inLayer(control, 0.5f, 1));
}

void TutorialFantasyLayer::pointAtTypeButton(int type)
{
    // The button's position is in the type bar's own space, hence the trip through world space.
    pointAbove(convertToNodeSpace(typeBar_->convertToWorldSpace(typeBar_->getBtnPos(type))));
}

void TutorialFantasyLayer::pointAtTopFromLeft()
{
    // The rotation comes first because the box read below changes with it. After the turn the
    // arrow is aligned by the middle of its right edge, 30 left of the button and 4 up.
    arrow_->setRotation(-90);
    const Vec2 target = inLayer(putBtns_[ROW_TOP], 0, 0.5f) + Vec2(-30, 4);
    const engine::Rect box = arrow_->getBoundingBox();
    const Vec2 offset = arrow_->getPosition() - Vec2(box.getMaxX(), box.getMidY());
    arrow_->setPosition(target + offset);
}

void TutorialFantasyLayer::pokerTypeCallback(int type)
{
    if (busy_ || type < 0 || type >= PokerTypeBtnBar::TYPE_COUNT) {
        return;
    }
    arrangement_.raiseType(type);
    showRaised();
    if (type == POKER_TYPE_STRAIGHT) {
        // Entering the sub-step must come after showRaised, which re-enables put buttons by the
        // arrangement's rules; the sub-step then narrows them to one.
        enterFantasyTutorialStep(5);
    } else if (type == POKER_TYPE_FLUSH) {
        enterFantasyTutorialStep(2);
    } else if (type == POKER_TYPE_FULL_HOUSE) {
        // Both full houses use the same button, so the flag tells them apart: the first press goes
        // to 11, the bottom row, and the second to 13, the middle row.
        enterFantasyTutorialStep(firstFullHousePending_ ? 11 : 13);
    }
}

void TutorialFantasyLayer::putPokerCallback(engine::Ref* sender)
{
    if (busy_) {
        return;
    }
    const int row = tagOf(sender);
    if (row < 0 || row >= ROW_COUNT) {
        return;
    }
    // If the arrangement refuses the row, nothing is redrawn and the lesson waits in the same
    // sub-step.
    if (!arrangement_.putPoker(row)) {
        return;
    }
    std::vector<Poker> placed = arrangement_.getRow(row);
    board_->showPoker(placed, true, false, false);
    showTypeScore(row);
    setPoker();
    showRaised();
    setReSelectBtnEnable();
    setPokerTypeBtnEnable();

    if (lessonType_ != TUTORIAL_TYPE_PINEAPPLE && lessonType_ != TUTORIAL_TYPE_FANTASY) {
        enterFantasyTutorialStep(0);
        return;
    }
    const bool pineapple = lessonType_ == TUTORIAL_TYPE_PINEAPPLE;
    if (row == ROW_BOTTOM) {
        enterFantasyTutorialStep(pineapple ? 3 : 12);
    } else if (row == ROW_MIDDLE) {
        // The lesson raises the pair for the top row, not the arrangement's own choice.
        arrangement_.raiseType(POKER_TYPE_PAIR);
        showRaised();
        enterFantasyTutorialStep(pineapple ? 6 : 14);
    } else {
        // The top row is the last to be filled, so only OK is left.
        enterFantasyTutorialStep(pineapple ? 7 : 15);
    }
}

void TutorialFantasyLayer::changeSortTypeCallback()
{
    if (busy_) {
        return;
    }
    busy_ = true;
    // The lesson needs a single change, from 1 to 0, so the press sets the order rather than
    // flipping it. busy_ makes the other button callbacks ignore presses while the hand is
    // rebuilt.
    arrangement_.setSortType(0);
    pokerChange();
    busy_ = false;
    enterFantasyTutorialStep(4);
}

void TutorialFantasyLayer::nullCallback(engine::Ref*) {}

void TutorialFantasyLayer::resetFantasy()
{
    arrangement_.resetAll();
    pokerChange();
    board_->hideAllPoker();
    board_->hidePokerTypeNode();
    okBtn_->setEnabled(false);
    seat_->stopCountDown();
}

// The arrangement is updated first, since the cards, their layout and the button states below are
// all read from it. Buttons end up following the arrangement's rules, so a caller inside a lesson
// must lock them again afterwards.
void TutorialFantasyLayer::pokerChange()
{
    arrangement_.pokerChange();
    setPoker();
    layoutPoker();
    setReSelectBtnEnable();
    setPutPokerBtnEnable();
    setPokerTypeBtnEnable();
}

void TutorialFantasyLayer::setPoker()
{
    const std::vector<Poker>& hand = arrangement_.getHand();
    for (size_t i = 0; i < pokerNodes_.size(); ++i) {
        if (i < hand.size()) {
            pokerNodes_[i]->setPokerInfo(hand[i]);
        }
        // Nodes beyond the end of the hand are hidden: with nine cards left, nodes 9 to 13
        // disappear.
        pokerNodes_[i]->setVisible(i < hand.size());
    }
}

void TutorialFantasyLayer::layoutPoker()
{
    const float cardWidth = Constants::POKER_WIDTH * kPokerScale;
    // Fourteen cards have thirteen gaps, so a full hand spans the screen width less 2. With a
    // width of 1000 and a card 88 wide the step is 70.
    const float step = (screenWidth() - 2 - cardWidth) / 13;
    const int n = std::min(int(arrangement_.getHand().size()), HAND_SIZE);
    for (int i = 0; i < n; ++i) {
        PokerNode* node = pokerNodes_[size_t(i)];
        node->setLocalZOrder(i + 1);
        if (i == 0) {
            // Centres the row on the type bar: n cards span (n - 1) steps plus one card. In the
            // same example fourteen cards span 998 and start at -499, while nine span 648 and
            // start at -324.
            LayoutUtil::layout(node, 0, 0, typeBar_, 0.5f, 1, false, -(float(n) * step + cardWidth - step) / 2, 1);
        } else {
            LayoutUtil::layout(node, 0, 0, pokerNodes_[size_t(i - 1)], 0, 0, false, step, 0);
        }
    }
}

// Laying out first puts every card back on the base line, so repeated calls do not lift a card
// twice. The lift is a separate pass because each card is placed relative to the one before it,
// and a raised card would carry its height on to the rest.
void TutorialFantasyLayer::showRaised()
{
    layoutPoker();
    const std::vector<int>& stages = arrangement_.getStages();
    for (size_t i = 0; i < pokerNodes_.size() && i < stages.size(); ++i) {
        if (stages[i] == STAGE_UP) {
            PokerNode* node = pokerNodes_[i];
            node->setPositionY(node->getPositionY() + Constants::POKER_MUVE_UP_DIS);
        }
    }
    setPutPokerBtnEnable();
}

void TutorialFantasyLayer::showTypeScore(int row)
{
    if (row < 0 || row >= ROW_COUNT) {
        return;
    }
    const std::vector<Poker>& cards = arrangement_.getRow(row);
    const int royalty = PokerUtil::getPokerTypeScore(row, cards);
    const int category = PokerUtil::getPokerGroupType(std::vector<Poker>(cards));
    // A row without a royalty has its label hidden, which also clears one left from earlier.
    if (royalty < 1) {
        board_->hidePokerTypeNode(row);
    } else {
        board_->showPokerTypeNode(row, category, royalty);
    }
}

void TutorialFantasyLayer::setPutPokerBtnEnable()
{
    for (int row = 0; row < ROW_COUNT; ++row) {
        putBtns_[size_t(row)]->setEnabled(arrangement_.isPutEnabled(row));
    }
}

// Unlike setPutPokerBtnEnable this ignores the arrangement's rules and leaves exactly the given
// row's button enabled, which keeps the player on the script.
void TutorialFantasyLayer::setPutBtnEnable(int row)
{
    for (int i = 0; i < ROW_COUNT; ++i) {
        putBtns_[size_t(i)]->setEnabled(i == row);
    }
}

void TutorialFantasyLayer::setReSelectBtnEnable()
{
    for (int row = 0; row < ROW_COUNT; ++row) {
        reSelectBtns_[size_t(row)]->setVisible(arrangement_.isReSelectVisible(row));
    }
}

void TutorialFantasyLayer::setPokerTypeBtnEnable()
{
    typeBar_->setBtnEnable(arrangement_.getTypeFlags());
}

// The retry buttons are left out because they are disabled when made and no method here enables
// them.
void TutorialFantasyLayer::closeAllBtn()
{
    for (BaseButton* put : putBtns_) {
        put->setEnabled(false);
    }
    okBtn_->setEnabled(false);
    sortBtn_->setEnable(false);
    typeBar_->setBtnEnable(kNoTypeButton);
}
