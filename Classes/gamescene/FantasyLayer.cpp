/*
 * Turns touches into changes of a FantasyArrangement, which holds the hand, the rows and the
 * raised cards, and redraws the nodes from it. setFantasyData() loads a hand. The put, reselect,
 * card, type and sort callbacks go through beginInput(), which clears ready_ so that a second
 * input is refused until the first has finished. OK checks the rows first and opens the foul
 * dialog or submits, while the AUTO_SUBMIT_FANTASY message fills and repairs the rows and submits
 * without asking.
 */
#include "gamescene/FantasyLayer.h"

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "gamescene/FantasyFoulTipDialog.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace fantasy = TextureConstants::image::en::gamescene::fantasy;

constexpr float kPokerScale = 0.9f;
constexpr float kBoardScale = 0.9f;
// 1024 / 767: a 4:3 window and anything narrower lifts the board and its buttons.
constexpr double kLiftRatio = 1.3350717079530638;
constexpr float kLift = 60;

LabelData buttonStyle(R::string::name id, float size) {
    return LabelData(RUtils::getInstance()->getString(id), TextureConstants::fonts::SWISSB, size, engine::Size(0, -1),
                     0x000000, 0xFFFFFF);
}

// Gives the height added to the board and its buttons. A ratio of 1.3333 is below the limit and
// gives 60, while 1.7778 gives 0. Without a current screen the design size decides.
float lift() {
    const Screen* screen = Screen::getCurrentScreen();
    const double ratio = screen != nullptr ? static_cast<double>(screen->getScaledDesignedRatio())
                                           : static_cast<double>(Screen::DESIGN_WIDTH / Screen::DESIGN_HEIGHT);
    return ratio <= kLiftRatio ? kLift : 0;
}

float screenWidth() {
    const Screen* screen = Screen::getCurrentScreen();
    return screen != nullptr ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}

// A null sender, or one that is not a node, gives -1, which is neither a row nor a card index. The
// tags are set in initBtn().
int tagOf(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? node->getTag() : -1;
}

} // namespace

FantasyLayer* FantasyLayer::create() {
    return engine::createWith(new FantasyLayer(), [](FantasyLayer& layer) { return layer.init(); });
}

bool FantasyLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    registerTouch();
    if (!initItems()) {
        return false;
    }
    PlayerManager::getInstance()->initFantasyPlayer(this);
    if (!initBtn() || !initDialog()) {
        return false;
    }
    // layout() uses the children without null checks, so it runs only after the three steps above
    // have succeeded.
    layout();
    return true;
}

void FantasyLayer::onEnter() {
    Layer::onEnter();
    // The callback captures this, so it is registered on entering the scene and removed in
    // onExit(), before the layer can go away with the observer still in place.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](const engine::NotificationCenter::Payload&) { autoSubmitResuit(nullptr); },
        Messages::AUTO_SUBMIT_FANTASY);
}

void FantasyLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Layer::onExit();
}

bool FantasyLayer::onTouchBegan(engine::Touch*) {
    if (isVisible()) {
        GameDialogManager::getInstance()->hideAllDialog();
        closeFoulTipDialog();
    }
    // Returning true claims the touch, and the listener swallows what it claims, so a visible
    // layer keeps touches from listeners behind it. A hidden layer lets them through.
    return isVisible();
}

void FantasyLayer::registerTouch() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { Layer::onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { Layer::onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool FantasyLayer::initItems() {
    const int style = GameDeskModel::getInstance()->getDeskStyleId();
    bg_ = MainGameBgNode::create(style, GameDeskModel::getInstance()->getGameType());
    typeBar_ = PokerTypeBtnBar::create();
    board_ = PokerSlotsNode::create(1, 0);
    if (bg_ == nullptr || typeBar_ == nullptr || board_ == nullptr) {
        return false;
    }
    typeBar_->setTypeBtnCallback([this](int type) { pokerTypeCallback(type); });
    board_->setPokerBack(style);
    board_->setFrameId(style);
    board_->setScale(kBoardScale);
    // The card nodes are made once and reused for each hand. They start hidden, and setPoker()
    // shows as many as the hand has cards.
    for (int i = 0; i < FantasyArrangement::HAND_MAX; ++i) {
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
    // The background is added after the cards and would cover them at an equal z order;
    // layoutPoker() gives the cards z orders from 1 upwards.
    addChild(bg_);
    addChild(typeBar_);
    addChild(board_);
    return true;
}

bool FantasyLayer::initBtn() {
    const LabelData okStyle = buttonStyle(R::string::ok, 40);
    okBtn_ = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B, fantasy::BTN_C,
                                [this](engine::Ref* sender) { okCallback(sender); }, &okStyle, 3, engine::Size());
    switchBtn_ = BaseButton::create(fantasy::SWITC_A, fantasy::SWITC_B,
                                    [this](engine::Ref* sender) { switchCallback(sender); }, engine::Size());
    menu_ = VespraUtil::createMenu();
    if (okBtn_ == nullptr || switchBtn_ == nullptr || menu_ == nullptr) {
        return false;
    }
    menu_->addChild(okBtn_);
    menu_->addChild(switchBtn_);
    // Indexed by row number, which is also the tag that putPokerCallback() and reSelectCallback()
    // read back from their buttons.
    const R::string::name rowNames[FantasyArrangement::ROW_COUNT] = {R::string::top, R::string::middle,
                                                                     R::string::bottom};
    for (int row = 0; row < FantasyArrangement::ROW_COUNT; ++row) {
        const LabelData style = buttonStyle(rowNames[row], 34);
        BaseButton* put = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B, fantasy::BTN_C,
                                             [this](engine::Ref* sender) { putPokerCallback(sender); }, &style, 3,
                                             engine::Size());
        BaseButton* reSelect = BaseButton::create(fantasy::BTN_A, fantasy::BTN_B,
                                                  [this](engine::Ref* sender) { reSelectCallback(sender); },
                                                  TextureConstants::image::en::gamescene::BTN_RETRY, 3, engine::Size());
        if (put == nullptr || reSelect == nullptr) {
            return false;
        }
        put->setTag(row);
        reSelect->setTag(row);
        menu_->addChild(put);
        menu_->addChild(reSelect);
        putBtns_.push_back(put);
        reSelectBtns_.push_back(reSelect);
    }
    const float touchHeight = Constants::POKER_HEIGHT + Constants::POKER_MUVE_UP_DIS;
    // These buttons have no picture: they are the touch areas over the cards. The tag is the index
    // of the card in the hand, and each stays disabled until layoutPoker() puts it over a card.
    for (int i = 0; i < FantasyArrangement::HAND_MAX; ++i) {
        BaseButton* button =
            BaseButton::create([this](engine::Ref* sender) { pokerBtnCallback(sender); }, engine::Size(70, touchHeight));
        if (button == nullptr) {
            return false;
        }
        button->setTag(i);
        button->setEnabled(false);
        menu_->addChild(button);
        pokerBtns_.push_back(button);
    }
    addChild(menu_);

    sortBtn_ = OnOffBtn::create(fantasy::SORT_NUM_BTN_A, fantasy::SORT_NUM_BTN_B, fantasy::SORT_TYPE_BTN_A,
                                fantasy::SORT_TYPE_BTN_B, [this] { changeSortTypeCallback(); });
    if (sortBtn_ == nullptr) {
        return false;
    }
    // The on state stands for sort type 0, and changeSortTypeCallback() uses the same mapping.
    sortBtn_->setState(arrangement_.getSortType() == 0);
    addChild(sortBtn_);
    return true;
}

bool FantasyLayer::initDialog() {
    foulTip_ = FantasyFoulTipDialog::create();
    if (foulTip_ == nullptr) {
        return false;
    }
    foulTip_->setSwitchCallback([this] { switchMiddleBottom(); });
    addChild(foulTip_);
    return true;
}

void FantasyLayer::layout() {
    const float r = lift();
    LayoutUtil::fitScreenCut(bg_);
    LayoutUtil::layoutParentCenter(bg_);
    // The menu gets the size of the layer and is centred on it, so positions in the two match.
    // layoutPoker() relies on this when it places the touch areas from the card positions.
    menu_->setContentSize(getContentSize());
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentBottom(typeBar_);
    LayoutUtil::layoutParentBottom(board_, 0, 245 + r);
    for (int row = 0; row < FantasyArrangement::ROW_COUNT; ++row) {
        // Rows are 99.9 apart going down: 491.6 for row 0, 391.7 for row 1 and 291.8 for row 2,
        // plus the lift. The OK and sort buttons below line up with row 2, the switch button with
        // row 0.
        const float y = static_cast<float>(491.6 - 99.9 * row) + r;
        LayoutUtil::layout(putBtns_[row], 1, 0.5f, menu_, 0.5f, 0, true, -222, y);
        LayoutUtil::layout(reSelectBtns_[row], 1, 0.5f, menu_, 0.5f, 0, true, -222, y);
    }
    LayoutUtil::layout(okBtn_, 0, 0.5f, menu_, 0.5f, 0, true, 222, 291.8f + r);
    LayoutUtil::layout(sortBtn_, 0.5f, 0.5f, this, 0.5f, 0, true, -448, 291.8f + r);
    LayoutUtil::layout(switchBtn_, 0.5f, 0.5f, menu_, 0.5f, 0, true, -448, 491.6f + r);
    // The dialog is centred on the board, so the board must have its place by now.
    LayoutUtil::layoutCenter(foulTip_, board_);
    PlayerManager::getInstance()->layoutFantasyPlayer(305, static_cast<int>(449 + r));
}

// Input stays locked from here until pokerChange() sets ready_ again. The old arrangement is
// cleared before the new hand goes in. Without a user no hand is loaded and the switch button
// stays hidden.
void FantasyLayer::setFantasyData() {
    ready_ = false;
    resetFantasy();
    Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr) {
        arrangement_.setHand(user->getPokerDealt());
    }
    pokerChange();
    // Comes after resetFantasy(), which hides this button.
    switchBtn_->setVisible(user != nullptr && PlayerModel::getInstance()->isWinFantasy(user->getPlayerID()));
}

void FantasyLayer::resetFantasy() {
    arrangement_.resetAll();
    setPoker();
    board_->hideAllPoker();
    board_->hidePokerTypeNode();
    setAllBtnEnable();
    switchBtn_->setVisible(false);
}

void FantasyLayer::show() {
    setVisible(true);
    closeFoulTipDialog();
}

void FantasyLayer::hide() {
    setVisible(false);
    closeFoulTipDialog();
}

void FantasyLayer::setUserhasSubmitResult(bool submitted) {
    arrangement_.setSubmitted(submitted);
}

bool FantasyLayer::foulTipDialogIsVisible() const {
    return foulTip_->isVisible();
}

void FantasyLayer::closeFoulTipDialog() {
    if (foulTip_->isVisible()) {
        foulTip_->hide();
    }
}

// Only hides the layer and its dialog. The arrangement is untouched, so show() brings back the
// same state.
void FantasyLayer::switchCallback(engine::Ref*) {
    hide();
}

// Reads ready_ without clearing it, as nothing here sets it again. On a foul the layer stays
// visible with the dialog open and nothing is sent. Otherwise it hides, disables OK and submits
// with the timeout flag false.
void FantasyLayer::okCallback(engine::Ref*) {
    if (arrangement_.isSubmitted() || !ready_) {
        return;
    }
    if (!checkFoul()) {
        hide();
        okBtn_->setEnabled(false);
        submitResuit(false);
    }
}

void FantasyLayer::putPokerCallback(engine::Ref* sender) {
    if (!beginInput()) {
        return;
    }
    // The result is not needed: whether or not the row took the cards, the lock must be released.
    putRow(tagOf(sender));
    ready_ = true;
}

void FantasyLayer::reSelectCallback(engine::Ref* sender) {
    if (!beginInput()) {
        return;
    }
    const int row = tagOf(sender);
    // reSelect() returns the cards to take off the board, and each is hidden by its board
    // position. The range check below covers a tag of -1. pokerChange() then redraws the hand and
    // releases the lock.
    for (const Poker& poker : arrangement_.reSelect(row)) {
        board_->hidePoker(poker.getPos());
    }
    if (row >= 0 && row < FantasyArrangement::ROW_COUNT) {
        board_->hidePokerTypeNode(row);
    }
    pokerChange();
}

void FantasyLayer::pokerBtnCallback(engine::Ref* sender) {
    if (!beginInput()) {
        return;
    }
    const int index = tagOf(sender);
    // The index is used only after tapPoker() has accepted it. The node moves relative to where it
    // stands, up on one tap and back down by the same distance on the next, so its height must
    // match its stage beforehand.
    if (arrangement_.tapPoker(index)) {
        const bool up = arrangement_.getStages()[index] == FantasyArrangement::STAGE_UP;
        PokerNode* node = pokerNodes_[index];
        node->setPositionY(node->getPositionY() + (up ? Constants::POKER_MUVE_UP_DIS : -Constants::POKER_MUVE_UP_DIS));
    }
    setPutPokerBtnEnable();
    ready_ = true;
}

void FantasyLayer::pokerTypeCallback(int type) {
    if (!beginInput()) {
        return;
    }
    // When no cards were raised for this type, the display stays as it is and only the lock is
    // released.
    if (arrangement_.raiseType(type)) {
        showRaised();
        setPutPokerBtnEnable();
    }
    ready_ = true;
}

void FantasyLayer::changeSortTypeCallback() {
    if (!beginInput()) {
        return;
    }
    arrangement_.setSortType(sortBtn_->getState() ? 0 : 1);
    pokerChange();
}

// Does nothing after a submission or while another change is under way. The order matters:
// fillRows() completes the rows, repairFoul() then works on the completed rows, and the board is
// redrawn from the result before it is sent. The value returned by fillRows() becomes the timeout
// flag of the request.
void FantasyLayer::autoSubmitResuit(engine::Ref*) {
    if (arrangement_.isSubmitted() || !ready_) {
        return;
    }
    hide();
    const bool isTimeOut = arrangement_.fillRows();
    if (arrangement_.repairFoul()) {
        engine::Log::print("FantasyLayer: filled middle row beat the bottom row, sending them switched");
    }
    for (int row = 0; row < FantasyArrangement::ROW_COUNT; ++row) {
        showRow(row);
        showTypeScore(row);
    }
    setPoker();
    showRaised();
    setAllBtnEnable();
    submitResuit(isTimeOut);
}

// Run by the foul dialog after it has hidden itself. It exchanges and redraws the two rows but
// sends nothing, so the user has to press OK again.
void FantasyLayer::switchMiddleBottom() {
    if (!arrangement_.switchMiddleBottom()) {
        return;
    }
    showRow(ROW_MIDDLE);
    showRow(ROW_BOTTOM);
    showTypeScore(ROW_MIDDLE);
    showTypeScore(ROW_BOTTOM);
}

// Closes the foul dialog even when the input is refused. After a true result the caller must set
// ready_ again, directly or through pokerChange(), or later input is ignored.
bool FantasyLayer::beginInput() {
    closeFoulTipDialog();
    if (!ready_) {
        return false;
    }
    ready_ = false;
    return true;
}

// Redraws the hand after a change of cards or order. Unlike showRaised(), it leaves the card nodes
// lowered.
void FantasyLayer::pokerChange() {
    ready_ = false;
    arrangement_.pokerChange();
    setPoker();
    layoutPoker();
    setAllBtnEnable();
    ready_ = true;
}

// Lays the hand out lowered, then lifts the cards the arrangement holds raised.
void FantasyLayer::showRaised() {
    layoutPoker();
    const auto& stages = arrangement_.getStages();
    for (int i = 0; i < FantasyArrangement::HAND_MAX; ++i) {
        if (stages[i] == FantasyArrangement::STAGE_UP) {
            pokerNodes_[i]->setPositionY(pokerNodes_[i]->getPositionY() + Constants::POKER_MUVE_UP_DIS);
        }
    }
}

bool FantasyLayer::putRow(int row) {
    if (!arrangement_.putPoker(row)) {
        return false;
    }
    showRow(row);
    showTypeScore(row);
    // Cards and visibility are updated before positions, because layoutPoker(), called by
    // showRaised(), centres the row by the current size of the hand.
    setPoker();
    showRaised();
    setAllBtnEnable();
    return true;
}

void FantasyLayer::showRow(int row) {
    // The board gets a local copy, so the row held by the arrangement is not exposed to it.
    std::vector<Poker> cards = arrangement_.getRow(row);
    board_->showPoker(cards, true, false, false);
}

bool FantasyLayer::checkFoul() {
    const FantasyArrangement::Foul foul = arrangement_.checkFoul();
    if (!foul.isFoul()) {
        return false;
    }
    foulTip_->setInfo(foul.first, foul.second);
    foulTip_->show();
    return true;
}

void FantasyLayer::submitResuit(bool isTimeOut) {
    std::vector<Poker> cards;
    // Nothing is sent unless takeSubmit() agrees and fills the cards.
    if (arrangement_.takeSubmit(cards)) {
        GameDeskModel::getInstance()->addSubmitPokerRequest(cards, isTimeOut);
    }
}

void FantasyLayer::setPoker() {
    const auto& hand = arrangement_.getHand();
    // Node i shows card i. Nodes past the end of the hand are hidden but keep their last card.
    for (size_t i = 0; i < pokerNodes_.size(); ++i) {
        if (i < hand.size()) {
            pokerNodes_[i]->setPokerInfo(hand[i]);
        }
        pokerNodes_[i]->setVisible(i < hand.size());
    }
}

void FantasyLayer::layoutPoker() {
    const float cardWidth = Constants::POKER_WIDTH * kPokerScale;
    const float cardHeight = Constants::POKER_HEIGHT * kPokerScale;
    // The step lets fourteen cards fill the screen width less 2. If the width were 1280 and a card
    // 108 wide, the step would be (1280 - 2 - 108) / 13 = 90 and the row 13 * 90 + 108 = 1278.
    // Smaller hands keep this step.
    const float step = (screenWidth() - 2 - cardWidth) / 13;
    const int n = static_cast<int>(arrangement_.getHand().size());
    for (int i = 0; i < n; ++i) {
        PokerNode* node = pokerNodes_[i];
        node->setLocalZOrder(i + 1);
        if (i == 0) {
            // Half the row width to the left of the middle of the type bar. With the numbers
            // above, five cards take 4 * 90 + 108 = 468, so the first starts 234 to the left.
            LayoutUtil::layout(node, 0, 0, typeBar_, 0.5f, 1, false, -((n - 1) * step + cardWidth) / 2, 1);
        } else {
            // Each later card is placed from the one before it, so the loop has to run from left
            // to right.
            LayoutUtil::layout(node, 0, 0, pokerNodes_[i - 1], 0, 0, false, step, 0);
        }
    }
    for (int i = 0; i < FantasyArrangement::HAND_MAX; ++i) {
        BaseButton* button = pokerBtns_[i];
        // Touch areas without a card are disabled and parked at a fixed point.
        if (i >= n) {
            button->setEnabled(false);
            button->setPosition(engine::Vec2(500, 600));
            continue;
        }
        // A card is overlapped by the next one, so its touch area is one step wide; the last card
        // is uncovered and gets its full width. The extra height keeps a raised card within the
        // area, which itself does not move.
        const float width = i == n - 1 ? cardWidth : step;
        button->setContentSize(engine::Size(width, cardHeight + Constants::POKER_MUVE_UP_DIS));
        button->setEnabled(true);
        const engine::Vec2 corner = pokerNodes_[i]->getBoundingBox().origin;
        LayoutUtil::layout(button, 0, 0, menu_, 0, 0, true, corner.x, corner.y);
    }
}

void FantasyLayer::setAllBtnEnable() {
    setOkBtnEbable();
    setPutPokerBtnEnable();
    setReSelectBtnEnable();
    setPokerTypeBtnEnable();
}

void FantasyLayer::setOkBtnEbable() {
    okBtn_->setEnabled(arrangement_.isOkEnabled());
}

void FantasyLayer::setPutPokerBtnEnable() {
    for (int row = 0; row < FantasyArrangement::ROW_COUNT; ++row) {
        putBtns_[row]->setEnabled(arrangement_.isPutEnabled(row));
    }
}

void FantasyLayer::setReSelectBtnEnable() {
    for (int row = 0; row < FantasyArrangement::ROW_COUNT; ++row) {
        reSelectBtns_[row]->setVisible(arrangement_.isReSelectVisible(row));
    }
}

void FantasyLayer::setPokerTypeBtnEnable() {
    typeBar_->setBtnEnable(arrangement_.getTypeFlags());
}

void FantasyLayer::showTypeScore(int row) {
    if (row < 0 || row >= FantasyArrangement::ROW_COUNT) {
        return;
    }
    const std::vector<Poker>& cards = arrangement_.getRow(row);
    const int royalty = PokerUtil::getPokerTypeScore(row, cards);
    // A row without a royalty also has its label hidden, so that one from earlier cards does not
    // stay.
    if (royalty >= 1) {
        board_->showPokerTypeNode(row, PokerUtil::getPokerGroupType(cards), royalty);
    } else {
        board_->hidePokerTypeNode(row);
    }
}
