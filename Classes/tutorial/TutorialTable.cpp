/*
 * Builds the views of the lesson table, hangs them in the dialog's animation node, places them and
 * puts them back to a lesson's start. initItems must succeed first, because the other methods use
 * the views without null checks. layout comes next, and initTopMiddleBottom after it, since the
 * row labels are placed from the user board's position. Most views start hidden and are shown by
 * the lesson steps, while reset stops their actions and hides them again between lessons.
 */
#include "tutorial/TutorialTable.h"

#include <algorithm>
#include <utility>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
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
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "rules/CardTypeNode.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialSendPokerNode.h"
#include "tutorial/TutorialSettlement.h"
#include "tutorial/TutorialTipNode.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;
using engine::Vec2;

constexpr const char* kFantasyArmature = "daochu/fantasy_play";

// Measured from the top right corner, so negative values move the tip left and down into the
// screen.
const Vec2 kTipOffset(-10, -4);

// Falls back to the design width when there is no current screen; screenHeight does the same for
// the height.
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
    // Either flag is enough, so a dialog that is only partly on or off the screen is hidden too,
    // while one fully closed is left alone.
    if (dialog->isVisible() || dialog->getIsShow()) {
        dialog->hideImmediately();
    }
}

} // namespace

// The views become children of one node, so their positions can be compared and combined directly.
// Among equal z orders the order of adding decides what is drawn on top.
void TutorialTable::add(engine::Node* node, int zOrder)
{
    dialog_->addToAnimationNode(node, zOrder);
}

// Creates the views group by group and returns false at the first one that cannot be made, leaving
// the table partly built. Call it once, as the hand cards are appended to their list.
bool TutorialTable::initItems(BaseDialog* dialog, Callbacks callbacks)
{
    dialog_ = dialog;
    // Must be stored before any button, layer or tip is made, since those are given these
    // callbacks.
    callbacks_ = std::move(callbacks);
    tableBg = MainGameBgNode::create(1, 1);
    dealerSprite = engine::Sprite::create(en::gamescene::DEALER);
    targetFrame = engine::Sprite::create(en::gamescene::POKER_FRAME_BIG_HIGH);
    stakeNode = DeskStakeNode::create();
    if (tableBg == nullptr || dealerSprite == nullptr || targetFrame == nullptr || stakeNode == nullptr) {
        return false;
    }
    add(tableBg, 0);
    add(dealerSprite, 1);
    targetFrame->setVisible(false);
    add(targetFrame, 1);
    stakeNode->setStake(TutorialSettlement::STAKE);
    add(stakeNode, 1);
    // The button receives a pointer to this local style, so it is valid only until this method
    // returns.
    const LabelData okStyle(RUtils::getInstance()->getString(R::string::ok), TextureConstants::fonts::SWISSB, 40,
                            0xFFFFFF);
    okBtn =
        BaseButton::create(en::btn::BLUE_1_A, en::btn::BLUE_1_B, en::btn::BLUE_1_C, callbacks_.ok, &okStyle, 0, Size());
    okMenu = VespraUtil::createMenu(dialog_->getContentSize());
    if (okBtn == nullptr || okMenu == nullptr) {
        return false;
    }
    okBtn->setVisible(false);
    okBtn->setEnabled(false);
    okMenu->addChild(okBtn);
    add(okMenu, 1);
    // The order matters as well as the result: later groups are drawn over earlier ones with the
    // same z order.
    return initPokerSlotsNode() && initPlayerNode() && initFantasyAnimation() && initButtons() && initOverlays();
}

bool TutorialTable::initPokerSlotsNode()
{
    // The entries are looked up through the board index constants, so their order must match those
    // values.
    boards = {PokerSlotsNode::create(2, 1), PokerSlotsNode::create(0, 1), PokerSlotsNode::create(0, 0)};
    shade =
        VespraUtil::createScale9Sprite(en::loginscene::BLACK, screenWidth(), screenHeight(), engine::Rect(1, 1, 1, 1));
    foldPile = AbondonPokerNode::create();
    if (std::find(boards.begin(), boards.end(), nullptr) != boards.end() || shade == nullptr || foldPile == nullptr) {
        return false;
    }
    // Added before the shade, while the compare frames and the other two boards come after it.
    // With equal z orders the shade therefore darkens the right board but not the two being
    // compared.
    add(boards[RIGHT_BOARD], 1);
    // 153 of 255 is 60 percent black.
    shade->setOpacity(TutorialSettlement::SHADE_OPACITY);
    shade->setVisible(false);
    add(shade, 1);
    if (!initCompareBg()) {
        return false;
    }
    add(boards[LEFT_BOARD], 1);
    add(boards[USER_BOARD], 1);
    add(foldPile, 1);
    return true;
}

bool TutorialTable::initPlayerNode()
{
    // The order must match the opponent and user seat indexes; the checks and names below rely on
    // it.
    seats = {PlayerNode::create(1), PlayerNode::create(0)};
    giveCoinNode = GiveCoinNode::create();
    sendNode = TutorialSendPokerNode::create();
    demoCard = PokerNode::create();
    if (seats[OPPONENT_SEAT] == nullptr || seats[USER_SEAT] == nullptr || giveCoinNode == nullptr ||
        sendNode == nullptr || demoCard == nullptr) {
        return false;
    }
    seats[OPPONENT_SEAT]->setPlayerInfo("Joker", SEAT_CHIPS, "0", "");
    seats[USER_SEAT]->setPlayerInfo(Constants::DEFAULT_USER_NAME, SEAT_CHIPS, "0", "");
    for (PlayerNode* seat : seats) {
        add(seat, 1);
    }
    giveCoinNode->setVisible(false);
    add(giveCoinNode, 1);
    add(sendNode, 1);
    // The steps take cards from this list by index, starting at 0 for placing, and
    // FOLDED_HAND_CARD must be a valid index in it.
    for (int i = 0; i < HAND_CARD_COUNT; ++i) {
        PokerNode* card = PokerNode::create();
        if (card == nullptr) {
            return false;
        }
        card->setPokerScale(PokerNode::POKER_SCALE_B);
        card->showPokerBack();
        card->setVisible(false);
        add(card, 1);
        handCards.push_back(card);
    }
    PokerNode* folded = handCards[FOLDED_HAND_CARD];
    foldShade = VespraUtil::createScale9Sprite(en::loginscene::BLACK, folded->getContentSize().width,
                                               folded->getContentSize().height, engine::Rect(1, 1, 1, 1));
    guidanceHand = engine::Sprite::create(en::hallscene::tutorial::GUIDANCE_HAND);
    if (foldShade == nullptr || guidanceHand == nullptr) {
        return false;
    }
    // Kept visible but fully transparent, as the fold animation works on the opacity alone.
    foldShade->setOpacity(0);
    // As a child of the card, the shade follows its movement and scale.
    folded->addChild(foldShade, 10);
    demoCard->setPokerScale(PokerNode::POKER_SCALE_B);
    demoCard->showPokerHand();
    demoCard->setOperable(true);
    demoCard->setVisible(false);
    add(demoCard, 1);
    // With the top left corner as its anchor, the hand hangs below and to the right of the point
    // it is moved to.
    guidanceHand->setAnchorPoint(Vec2(0, 1));
    guidanceHand->setVisible(false);
    // Above the dragged card, which is raised to 2.
    add(guidanceHand, 3);
    return true;
}

bool TutorialTable::initFantasyAnimation()
{
    namespace fantasy = TextureConstants::fla::fantasy;
    // The armature is looked up by name, so its data has to be loaded before it is created.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(fantasy::FANTASY, fantasy::FANTASY_P,
                                                                    fantasy::FANTASY_X);
    fantasyArmature = engine::Armature::create(kFantasyArmature);
    cardTypeNode = CardTypeNode::create();
    cardTypePanelBg =
        VespraUtil::createScale9Sprite(en::gamescene::playerinfo::BG, 418, 226, engine::Rect(15, 15, 20, 20));
    cardTypeDialog = CardTypeDialog::create();
    fantasyLayer = TutorialFantasyLayer::create();
    if (fantasyArmature == nullptr || cardTypeNode == nullptr || cardTypePanelBg == nullptr ||
        cardTypeDialog == nullptr || fantasyLayer == nullptr) {
        return false;
    }
    // Widens with the screen: at 1.25 times the design width the animation is drawn at 1.25.
    fantasyArmature->setScale(screenWidth() / Screen::DESIGN_WIDTH);
    fantasyArmature->setVisible(false);
    add(fantasyArmature, 1);
    const Size panel = cardTypeNode->getContentSize();
    // Fits the part of the scaled card type list that stays on screen, since layout lowers the
    // list by 40. A list 300 high becomes 285, and 245 of it remain above the bottom edge, which
    // is the panel's height.
    cardTypePanelBg->setPreferredSize(Size(panel.width * 0.95f, panel.height * 0.95f - 40));
    cardTypePanelBg->setVisible(false);
    add(cardTypePanelBg, 1);
    cardTypeNode->setScale(0.95f);
    cardTypeNode->setVisible(false);
    add(cardTypeNode, 1);
    cardTypeDialog->setScale(0.95f);
    // The lesson decides when this dialog goes away, and hideOverlays closes it.
    cardTypeDialog->setEnableClose(false);
    add(cardTypeDialog, 1);
    fantasyLayer->setHideBackMenu(callbacks_.hideGameBackDialog);
    fantasyLayer->setVisible(false);
    add(fantasyLayer, 1);
    return true;
}

bool TutorialTable::initButtons()
{
    namespace scene = en::gamescene;
    backBtn =
        BaseButton::create(scene::topui_a::TOPUI_A_01, scene::TOPUI_B, callbacks_.back, scene::TOPUI_BACK, 0, Size());
    detailBtn = BaseButton::create(scene::topui_a::TOPUI_A_01, scene::TOPUI_B, callbacks_.detail, scene::TOPUI_DETAIL,
                                   0, Size());
    topMenu = VespraUtil::createMenu(dialog_->getContentSize());
    if (backBtn == nullptr || detailBtn == nullptr || topMenu == nullptr) {
        return false;
    }
    topMenu->addChild(backBtn);
    topMenu->addChild(detailBtn);
    // Enabled by the lesson step that asks the user to open the result detail.
    detailBtn->setEnabled(false);
    add(topMenu, 1);
    return true;
}

bool TutorialTable::initCompareBg()
{
    // The rectangle is the part that stretches: 12 + 6 + 12 across the 30 and 15 + 84 + 15 down
    // the 114, so the corners keep their shape.
    compareBgCenter = VespraUtil::createScale9Sprite(en::hallscene::tutorial::GUIDANCE_COMPARE_BG_CENTER, 30, 114,
                                                     engine::Rect(12, 15, 6, 84));
    compareBgRight = VespraUtil::createScale9Sprite(en::hallscene::tutorial::GUIDANCE_COMPARE_BG_RIGHT, 30, 78,
                                                    engine::Rect(12, 15, 6, 58));
    if (compareBgCenter == nullptr || compareBgRight == nullptr) {
        return false;
    }
    for (engine::Scale9Sprite* frame : {compareBgCenter, compareBgRight}) {
        frame->setAnchorPoint(Vec2(0.5f, 0.5f));
        frame->setVisible(false);
        add(frame, 1);
    }
    return true;
}

// The table's dialogs in their tutorial modes, the arrow and the tip, above everything else.
bool TutorialTable::initOverlays()
{
    backDialog = GameBackDialog::create();
    resultDetailDialog = ResultDetailDialog::create();
    arrow = ArrowNode::create();
    tipNode = TutorialTipNode::createTutorialTipNode(callbacks_.next);
    if (backDialog == nullptr || resultDetailDialog == nullptr || arrow == nullptr || tipNode == nullptr) {
        return false;
    }
    backDialog->setIsTutorial(true);
    // The player may return to the lobby from a lesson, but standing up from the seat is turned
    // off.
    backDialog->setLobbyEnable(true);
    backDialog->setStandupEnable(false);
    add(backDialog, 1);
    resultDetailDialog->setBg(1);
    add(resultDetailDialog, 1);
    arrow->setVisible(false);
    // Over the cards and buttons at 1, with the tip one level higher still.
    add(arrow, 2);
    add(tipNode, 3);
    return true;
}

// Creates the three row names beside the user's board. It reads that board's position, so the
// board must already be laid out.
bool TutorialTable::initTopMiddleBottom()
{
    const char* pictures[PokerSlotsNode::ROW_COUNT] = {en::hallscene::tutorial::GUIDANCE_TOP,
                                                       en::hallscene::tutorial::GUIDANCE_MIDDLE,
                                                       en::hallscene::tutorial::GUIDANCE_BOTTOM};
    // The first cell of each row: the top row has cells 0 to 2, the middle row 3 to 7, and the
    // bottom row starts at 8.
    const int firstCells[PokerSlotsNode::ROW_COUNT] = {0, 3, 8};
    for (int row = 0; row < PokerSlotsNode::ROW_COUNT; ++row) {
        engine::Sprite* label = ResourceManager::getInstance()->createSprite(dialog_, pictures[row]);
        if (label == nullptr) {
            return false;
        }
        const Vec2 cell = getPokerButtomNodePosition(USER_BOARD, firstCells[row]);
        // Leaves the label's right edge 35 left of the cell's centre. For a cell at x 300 and a
        // label 80 wide, the centre goes to 225 and the edge to 265.
        label->setPosition(cell.x - label->getContentSize().width / 2 - 35, cell.y);
        label->setVisible(false);
        add(label, 1);
        rowLabels.push_back(label);
    }
    return true;
}

// Places the views from the outside in. The boards come before the dealer mark, the seats and the
// demo card, and the back button before the detail button, because the later ones are placed
// relative to the earlier ones.
void TutorialTable::layout()
{
    LayoutUtil::fitScreenCut(tableBg);
    LayoutUtil::layoutParentCenter(tableBg);
    LayoutUtil::layoutParentLeftTop(boards[LEFT_BOARD], 22, -107);
    LayoutUtil::layoutParentRightTop(boards[RIGHT_BOARD], -22, -107);
    LayoutUtil::layoutParentBottom(boards[USER_BOARD], 0, 27);
    LayoutUtil::layout(dealerSprite, 0.5f, 0.5f, boards[USER_BOARD], 1, 1, false, -130, -28);
    LayoutUtil::layout(stakeNode, 0.5f, 0, dialog_->getAnimationNode(), 1, 0, true, -161, 138);
    LayoutUtil::layoutParentCenter(okMenu);
    LayoutUtil::layoutParentRightBottom(okBtn, -52, 40);
    LayoutUtil::layoutParentCenter(shade);
    LayoutUtil::layoutParentLeftBottom(foldPile, 22, 26);
    LayoutUtil::layoutCenter(seats[OPPONENT_SEAT], boards[LEFT_BOARD], -75, 84);
    LayoutUtil::layoutCenter(seats[USER_SEAT], boards[USER_BOARD], 125, 125);
    LayoutUtil::layoutParentCenter(sendNode);
    demoCard->setPosition(getPokerButtomNodePosition(USER_BOARD, 10));
    LayoutUtil::layoutParentCenter(fantasyArmature, 0, 70);
    LayoutUtil::layoutParentBottom(cardTypePanelBg);
    LayoutUtil::layoutParentBottom(cardTypeNode, 0, -40);
    LayoutUtil::layoutParentBottom(cardTypeDialog);
    LayoutUtil::layoutParentCenter(fantasyLayer);
    LayoutUtil::layoutParentCenter(topMenu);
    LayoutUtil::layoutParentLeftTop(backBtn, 18, -6);
    LayoutUtil::layoutRight(detailBtn, backBtn, 12, 0);
    LayoutUtil::layoutParentLeftTop(backDialog, 8, -78);
    LayoutUtil::layoutParentCenter(resultDetailDialog);
    LayoutUtil::layoutParentCenter(arrow);
    layoutTip();
}

void TutorialTable::layoutTip()
{
    LayoutUtil::layoutParentRightTop(tipNode, kTipOffset.x, kTipOffset.y);
}

// The cell's centre in the animation node's space: a board at (320, 100) with a cell at (-60, 40)
// gives (260, 140). A board index outside the list throws std::out_of_range, and a negative one
// does too, as the cast makes it huge.
Vec2 TutorialTable::getPokerButtomNodePosition(int board, int cell) const
{
    const PokerSlotsNode* slots = boards.at(size_t(board));
    return slots->getPosition() + slots->getRelativePos(cell);
}

// Puts the views back to a lesson's start. Where a node may be animating, its actions are stopped
// before it is hidden, so that a pending callback cannot show it or change it later. Steps queued
// on the dialog itself are not stopped here.
void TutorialTable::reset()
{
    tipNode->setVisible(true);
    arrow->setRotation(0);
    arrow->hide();
    // The two boards that the lesson steps fill with cards.
    for (int board : {LEFT_BOARD, USER_BOARD}) {
        boards[size_t(board)]->stopAllActions();
        boards[size_t(board)]->hideALl();
    }
    boards[USER_BOARD]->setFrame(false);
    demoCard->stopAllActions();
    demoCard->setVisible(false);
    foldPile->restart();
    foldPile->setVisible(false);
    sendNode->reset();
    sendNode->fantasyReset();
    for (PlayerNode* seat : seats) {
        seat->stopCountDown();
    }
    // Does nothing while the labels have not been made yet, as the list is then empty.
    for (engine::Sprite* label : rowLabels) {
        label->stopAllActions();
        label->setVisible(false);
    }
    fantasyArmature->setVisible(false);
    hideOverlays();
    okBtn->setVisible(false);
    seats[OPPONENT_SEAT]->setPlayerCoin(SEAT_CHIPS, false);
    detailBtn->setEnabled(false);
    guidanceHand->stopAllActions();
    guidanceHand->setVisible(false);
    targetFrame->stopAllActions();
    targetFrame->setVisible(false);
    // Stopping a card in mid-flight also drops its closing callback, so what that would have done
    // has to be made up for below.
    for (PokerNode* card : handCards) {
        card->stopAllActions();
        card->setVisible(false);
    }
    // A fold cut short leaves this card shrunk, and the callback that restores its size no longer
    // runs.
    handCards[FOLDED_HAND_CARD]->setPokerScale(PokerNode::POKER_SCALE_B);
    foldShade->stopAllActions();
    // The same holds for the shade, which could otherwise stay half dark on the next card dealt.
    foldShade->setOpacity(0);
    for (engine::Scale9Sprite* frame : {compareBgCenter, compareBgRight}) {
        frame->stopAllActions();
        frame->setVisible(false);
    }
}

// Closes the dialogs without their closing animation, so that nothing of the last lesson lingers
// over the new one.
void TutorialTable::hideOverlays()
{
    hideDialogAtOnce(resultDetailDialog);
    fantasyLayer->setVisible(false);
    hideDialogAtOnce(cardTypeDialog);
    cardTypePanelBg->setVisible(false);
    cardTypeNode->setVisible(false);
}
