// The lesson's fourteen-card screen driven by touches only: at every guided sub-step of both hands
// exactly one control answers and the arrow stands over it, and the boards end as scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "common/ToolkitFixture.h"
#include "engine/Image.h"
#include "engine/Menu.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "gamescene/PokerTypeNode.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "rules/Cards.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialManager.h"
#include "utils/PokerUtil.h"
#include "utils/Screen.h"

namespace {

using engine::Vec2;

// The user's id and coins are set before the layer is created; the seat's expected coins in the
// first lesson are derived from kChips.
constexpr int kUserId = 1000;
constexpr int64_t kChips = 5000;

// One control of the screen that the script may enable.
struct Control {
    std::string name;
    engine::Node* node;
};

// Creates a hidden layer for each test and adds helpers that find controls by name, tell which of
// them answer, and check and press them by touch. oks counts the calls of the OK callback and is
// the only sign that a lesson was finished.
class TutorialFantasyLayerTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        UserModel::getInstance()->initUser(kUserId, "session-1");
        UserModel::getInstance()->getUser()->setCoin(kChips);
        // The user and game models are singletons that outlive a test, so both finish flags are
        // set to a known state before the layer is created.
        GameModel::getInstance()->setFinishPineappleTutorial(false);
        GameModel::getInstance()->setFinishFantasyTutorial(false);
        layer = TutorialFantasyLayer::create();
        ASSERT_NE(layer, nullptr);
        // The centre of the 1024 by 614 screen.
        layer->setPosition(Vec2(512, 307));
        layer->setVisible(false);
        scene->addChild(layer);
    }
    void TearDown() override
    {
        GameModel::getInstance()->setFinishPineappleTutorial(false);
        GameModel::getInstance()->setFinishFantasyTutorial(false);
        UserModel::getInstance()->clearData();
        ToolkitFixture::TearDown();
    }

    // Follows the order a lesson needs: initFantasyTutorial() deals the hand and takes the OK
    // callback, then the layer is shown, and startFantasyTutorial() enables the first control. The
    // frame lets that settle before anything is checked.
    void open(int lesson)
    {
        layer->initFantasyTutorial(lesson, [this](engine::Ref*) { ++oks; });
        layer->setVisible(true);
        layer->startFantasyTutorial(lesson);
        frames(1);
    }
    // The order of this list is also the order of the names from enabled(). A control added to the
    // screen must be added here too, or the checks that the others stay shut will miss it.
    std::vector<Control> controls() const
    {
        std::vector<Control> all;
        for (int k = 0; k < PokerTypeBtnBar::TYPE_COUNT; ++k) {
            all.push_back({"type " + std::to_string(k), layer->getTypeBar()->getButtons()[size_t(k)]});
        }
        const char* rows[] = {"Top", "Middle", "Bottom"};
        for (int row = 0; row < 3; ++row) all.push_back({rows[row], layer->getPutButtons()[size_t(row)]});
        all.push_back({"sort", layer->getSortButton()});
        all.push_back({"OK", layer->getOkButton()});
        return all;
    }
    // Tells whether a control would react to a touch. An OnOffBtn is judged by the menu around its
    // on button, which must be visible and enabled; anything else in the list must be a
    // BaseButton, as that cast is unchecked.
    static bool answers(engine::Node* node)
    {
        if (auto* toggle = dynamic_cast<OnOffBtn*>(node)) {
            return toggle->isVisible() && toggle->getOnButton()->getParent()->isVisible() &&
                   static_cast<engine::Menu*>(toggle->getOnButton()->getParent())->isEnabled();
        }
        auto* button = static_cast<BaseButton*>(node);
        return button->isVisible() && button->isEnabled();
    }
    std::vector<std::string> enabled() const
    {
        std::vector<std::string> names;
        for (const Control& c : controls()) {
            if (answers(c.node)) names.push_back(c.name);
        }
        return names;
    }
    // x and y are fractions of the node's box, not distances: (0.5, 1) is the middle of its top
    // edge and (0, 0.5) the middle of its left edge.
    Vec2 world(engine::Node* node, float x, float y) const
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(
            Vec2(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y));
    }
    // Returns null for an unknown name. The callers use the result at once, so the name must be
    // spelled as in controls().
    engine::Node* control(const std::string& name) const
    {
        for (const Control& c : controls()) {
            if (c.name == name) return c.node;
        }
        return nullptr;
    }
    // Only that control answers, and the arrow's bottom stands 15 above its top centre.
    void expectGuidedTo(const std::string& name)
    {
        // Comparing the whole list catches both faults at once: the wanted control being shut and
        // another one being open.
        EXPECT_EQ(enabled(), std::vector<std::string>{name});
        ArrowNode* arrow = layer->getArrow();
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_FLOAT_EQ(arrow->getRotation(), 0);
        const Vec2 bottom = world(arrow, 0.5f, 0);
        const Vec2 top = world(control(name), 0.5f, 1);
        EXPECT_NEAR(bottom.x, top.x, 0.01);
        EXPECT_NEAR(bottom.y, top.y + 15, 0.01);
    }
    // The variant for the top row: the arrow is turned by -90 degrees and stands to the left, so
    // the middle of its box's right edge is measured, 30 left of the button and 4 above its
    // middle.
    void expectGuidedToTopFromTheLeft()
    {
        EXPECT_EQ(enabled(), std::vector<std::string>{"Top"});
        ArrowNode* arrow = layer->getArrow();
        EXPECT_FLOAT_EQ(arrow->getRotation(), -90);
        const Vec2 tip = world(arrow, 1, 0.5f);
        const Vec2 button = world(layer->getPutButtons()[ROW_TOP], 0, 0.5f);
        EXPECT_NEAR(tip.x, button.x - 30, 0.01);
        EXPECT_NEAR(tip.y, button.y + 4, 0.01);
    }
    void press(const std::string& name)
    {
        tap(world(control(name), 0.5f, 0.5f));
        frames(1);
    }
    // Taps every control the step keeps shut; none of them may move the script.
    void pressTheOthers(const std::string& allowed)
    {
        // The sub-step and the number of cards in hand are noted before the taps, since either
        // would change if a shut control moved the script. The count of OKs must still be 0, so
        // this can only be used before OK has been pressed.
        const int step = layer->getSubStep();
        const size_t left = layer->getHand().size();
        for (const Control& c : controls()) {
            if (c.name != allowed && c.node->isVisible()) {
                tap(world(c.node, 0.5f, 0.5f));
            }
        }
        frames(1);
        EXPECT_EQ(layer->getSubStep(), step);
        EXPECT_EQ(layer->getHand().size(), left);
        EXPECT_EQ(oks, 0);
    }
    // The order matters: the arrow and the other controls are checked while the step is still
    // waiting, and only then is the allowed control pressed, which moves the script on.
    void guided(const std::string& name)
    {
        SCOPED_TRACE(name + " at sub-step " + std::to_string(layer->getSubStep()));
        expectGuidedTo(name);
        pressTheOthers(name);
        press(name);
    }
    // Returns indexes into the hand. The stages, the hand and the card nodes run in parallel, so
    // the same index fits all three.
    std::vector<int> raisedCards() const
    {
        std::vector<int> raised;
        for (size_t i = 0; i < layer->getHand().size(); ++i) {
            if (layer->getPokerStages()[i] == TutorialFantasyLayer::STAGE_UP) raised.push_back(int(i));
        }
        return raised;
    }
    std::vector<Poker> raisedPokers() const
    {
        std::vector<Poker> cards;
        for (int i : raisedCards()) cards.push_back(layer->getHand()[size_t(i)]);
        return cards;
    }
    // Compares two sets of cards whatever their order, and ignores their positions. Suit and rank
    // make one sort key, so suit 3 with rank 5 becomes 305. The vectors are taken by value because
    // they are sorted here.
    static bool sameCards(std::vector<Poker> a, std::vector<Poker> b)
    {
        auto key = [](const Poker& p) { return p.getType() * 100 + p.getNum(); };
        auto less = [&key](const Poker& x, const Poker& y) { return key(x) < key(y); };
        std::sort(a.begin(), a.end(), less);
        std::sort(b.begin(), b.end(), less);
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&key](const Poker& x, const Poker& y) {
                   return key(x) == key(y);
               });
    }
    // Checks the cards in the row and also where they lie: cells 0 to 2 are the top row, 3 to 7
    // the middle and 8 to 12 the bottom. A card at position 7 thus has to belong to the middle
    // row.
    void expectRow(int row, const std::string& names)
    {
        SCOPED_TRACE(names);
        EXPECT_TRUE(sameCards(layer->getRows()[size_t(row)], cards::hand(names)));
        for (const Poker& card : layer->getRows()[size_t(row)]) {
            EXPECT_TRUE(layer->getBoard()->pokerIsVisible(card.getPos()));
            EXPECT_EQ(card.getPos() < 3 ? ROW_TOP : card.getPos() < 8 ? ROW_MIDDLE : ROW_BOTTOM, row);
        }
    }

    TutorialFantasyLayer* layer = nullptr;
    int oks = 0;
};

TEST_F(TutorialFantasyLayerTest, PineappleHandIsGuidedToAFlushAStraightAndAPair)
{
    // Does the steps of open() by hand, to look at the dealt hand before the script has started.
    layer->initFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE, [this](engine::Ref*) { ++oks; });
    // Face up in suit order, nothing enabled, no arrow.
    EXPECT_TRUE(enabled().empty());
    EXPECT_FALSE(layer->getArrow()->isVisible());
    ASSERT_EQ(layer->getHand().size(), 14u);
    std::vector<int> suits;
    for (const Poker& card : layer->getHand()) suits.push_back(card.getType());
    // Sorted when read from the back means that the suit numbers never rise from the first card to
    // the last.
    EXPECT_TRUE(std::is_sorted(suits.rbegin(), suits.rend()));
    for (PokerNode* node : layer->getPokerNodes()) {
        EXPECT_TRUE(node->isVisible());
        EXPECT_TRUE(node->isInHand());
    }
    // Here 5000 + 1900 = 6900.
    EXPECT_EQ(layer->getSeat()->getCoin(), kChips + 1900);

    layer->setVisible(true);
    layer->startFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE);
    frames(1);
    EXPECT_EQ(layer->getSubStep(), 1);
    // Taken before anything is raised, as the base line for the 25 by which the chosen cards must
    // move up.
    const float lowered = layer->getPokerNodes()[0]->getPositionY();
    guided("type 5");
    EXPECT_TRUE(sameCards(raisedPokers(), cards::hand("Ah Qh Jh 8h 6h")));
    for (int i : raisedCards()) EXPECT_NEAR(layer->getPokerNodes()[size_t(i)]->getPositionY(), lowered + 25, 0.01);

    guided("Bottom");
    expectRow(ROW_BOTTOM, "Ah Qh Jh 8h 6h");
    EXPECT_TRUE(layer->getBoard()->getPokerTypeNode(ROW_BOTTOM)->isVisible());
    // Five of the fourteen cards have gone to the bottom row.
    EXPECT_EQ(layer->getHand().size(), 9u);
    EXPECT_TRUE(layer->getReSelectButtons()[ROW_BOTTOM]->isVisible());
    // The button to take the row back appears with the filled row but stays disabled, so the
    // guided order cannot be undone. The middle row is still empty and has no such button yet.
    EXPECT_FALSE(layer->getReSelectButtons()[ROW_BOTTOM]->isEnabled());
    EXPECT_FALSE(layer->getReSelectButtons()[ROW_MIDDLE]->isVisible());
    // Nine cards left, centred again over the bar.
    const float left = layer->getPokerNodes()[0]->getBoundingBox().getMinX();
    const float right = layer->getPokerNodes()[8]->getBoundingBox().getMaxX();
    EXPECT_NEAR((left + right) / 2, layer->getContentSize().width / 2, 0.01);

    guided("sort");
    EXPECT_EQ(layer->getSortType(), 0);
    std::vector<int> ranks;
    for (const Poker& card : layer->getHand()) ranks.push_back(card.getNum());
    // Sort type 0 orders by rank; the direction is left open, so either one passes.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()) || std::is_sorted(ranks.rbegin(), ranks.rend()));
    guided("type 4");
    EXPECT_TRUE(sameCards(raisedPokers(), cards::hand("9s Tc Jd Qs Kc")));
    guided("Middle");
    expectRow(ROW_MIDDLE, "9s Tc Jd Qs Kc");
    // The first pair is raised at once, and the arrow points at Top from its left.
    EXPECT_TRUE(sameCards(raisedPokers(), cards::hand("7d 7s 5d")));
    if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
        EXPECT_TRUE(director->renderToImage().saveToPNG(std::string(folder) + "/tutorial_fantasy_top.png"));
    }
    {
        SCOPED_TRACE("Top");
        expectGuidedToTopFromTheLeft();
        pressTheOthers("Top");
        press("Top");
    }
    expectRow(ROW_TOP, "7d 7s 5d");
    // 14 - 5 - 5 - 3 leaves one card in hand, the one that is not played.
    ASSERT_EQ(layer->getHand().size(), 1u);
    EXPECT_TRUE(PokerUtil::equal(layer->getHand()[0], Poker(3, 3, 13)));

    guided("OK");
    EXPECT_EQ(oks, 1);
}

TEST_F(TutorialFantasyLayerTest, FantasyHandTakesTwoFullHousesAndAPair)
{
    // Set before open(), since the lesson is dealt there. In this case the seat is expected to
    // hold 10000 coins, a figure that does not follow from kChips.
    GameModel::getInstance()->setFinishFantasyTutorial(true);
    open(TUTORIAL_TYPE_FANTASY);
    EXPECT_EQ(layer->getSeat()->getCoin(), 10000);
    EXPECT_EQ(layer->getSortType(), 0);
    // The second lesson goes on at sub-step 10 and is already sorted by rank, so unlike the first
    // it has no step for the sort button.
    EXPECT_EQ(layer->getSubStep(), 10);

    guided("type 6");
    EXPECT_TRUE(sameCards(raisedPokers(), cards::hand("Qd Qc Qs 7s 7d")));
    guided("Bottom");
    expectRow(ROW_BOTTOM, "Qd Qc Qs 7s 7d");
    guided("type 6");
    EXPECT_TRUE(sameCards(raisedPokers(), cards::hand("Ts Th Tc 9h 9c")));
    guided("Middle");
    expectRow(ROW_MIDDLE, "Ts Th Tc 9h 9c");
    // As in the first lesson, the cards for the top row are raised without a press on the type
    // bar.
    EXPECT_TRUE(sameCards(raisedPokers(), cards::hand("Ad Ac 6d")));
    {
        SCOPED_TRACE("Top");
        expectGuidedToTopFromTheLeft();
        press("Top");
    }
    expectRow(ROW_TOP, "Ad Ac 6d");
    ASSERT_EQ(layer->getHand().size(), 1u);
    EXPECT_TRUE(PokerUtil::equal(layer->getHand()[0], Poker(0, 5, 13)));
    guided("OK");
    EXPECT_EQ(oks, 1);

    // Hidden, the layer lets touches through and its OK is out of reach.
    layer->setVisible(false);
    tap(world(layer->getOkButton(), 0.5f, 0.5f));
    EXPECT_EQ(oks, 1);
}

// Leaves the lesson half way, with five cards on the board, and starts it again; the second open()
// has to clear the rows and the board and deal all fourteen cards once more.
TEST_F(TutorialFantasyLayerTest, ARestartBeginsTheLessonAfreshAndTheScriptsAreFixed)
{
    open(TUTORIAL_TYPE_PINEAPPLE);
    press("type 5");
    press("Bottom");
    open(TUTORIAL_TYPE_PINEAPPLE);
    EXPECT_EQ(layer->getHand().size(), 14u);
    for (const auto& row : layer->getRows()) EXPECT_TRUE(row.empty());
    // The board has 3 + 5 + 5 = 13 cells.
    for (int cell = 0; cell < 13; ++cell) EXPECT_FALSE(layer->getBoard()->pokerIsVisible(cell));
    EXPECT_EQ(layer->getSubStep(), 1);
    EXPECT_EQ(layer->getSortType(), 1);
    EXPECT_FALSE(layer->getSortButton()->getState());

    EXPECT_EQ(TutorialFantasyLayer::getTutorialData(TUTORIAL_TYPE_PINEAPPLE).size(), 14u);
    // An id that is no lesson gives an empty hand.
    EXPECT_TRUE(TutorialFantasyLayer::getTutorialData(3).empty());
    const std::vector<Poker> fantasy = TutorialFantasyLayer::getTutorialData(TUTORIAL_TYPE_FANTASY);
    EXPECT_TRUE(PokerUtil::equal(fantasy[0], Poker(0, 14, 0)));
    // The positions count up with the deal, so the last of the fourteen cards has position 13.
    EXPECT_EQ(fantasy[13].getPos(), 13);
}

// Notes the heights on the usual screen, then builds a second layer for a screen 768 high. Board,
// OK button and seat must stand 60 higher, while the type bar and the hand stay where they were.
TEST_F(TutorialFantasyLayerTest, ANarrowScreenLiftsTheBoardAndButtonsButNotTheHand)
{
    open(TUTORIAL_TYPE_PINEAPPLE);
    const float board = layer->getBoard()->getPositionY();
    const float ok = layer->getOkButton()->getPositionY();
    const float seat = layer->getSeat()->getPositionY();
    const float bar = layer->getTypeBar()->getPositionY();
    const float hand = layer->getPokerNodes()[0]->getPositionY();
    Screen::init(1024, 768);
    // A new layer is needed because the existing one was laid out for the old size. It is never
    // added to the scene, so its positions are read without running a frame.
    TutorialFantasyLayer* tall = TutorialFantasyLayer::create();
    ASSERT_NE(tall, nullptr);
    // OK is not pressed on this layer, so it gets no callback.
    tall->initFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE, nullptr);
    EXPECT_NEAR(tall->getBoard()->getPositionY(), board + 60, 0.01);
    EXPECT_NEAR(tall->getOkButton()->getPositionY(), ok + 60, 0.01);
    EXPECT_NEAR(tall->getSeat()->getPositionY(), seat + 60, 0.01);
    EXPECT_NEAR(tall->getTypeBar()->getPositionY(), bar, 0.01);
    EXPECT_NEAR(tall->getPokerNodes()[0]->getPositionY(), hand, 0.01);
    // The screen size is global and would otherwise carry over to the tests that run after this
    // one.
    Screen::init(1024, 614);
}

} // namespace
