// The rules dialog and the lesson start prompt on a headless stepped clock: tabs and pages by touch,
// what the pages hold and where, the choice kept across close and reopen, and the rendered pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/ToolkitFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamedialog/SimplePokerNode.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "rules/CardTypeNode.h"
#include "rules/PineappleFirstNode.h"
#include "rules/PineappleNode.h"
#include "rules/PineappleSecondNode.h"
#include "rules/RoyaltiesNode.h"
#include "rules/RulesDialog.h"
#include "tutorial/StartTutorialDialog.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTipNode.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"

namespace {

using engine::Vec2;

// These index both getTabs() and getPages(), so the dialog must keep its tabs and pages in the
// same order.
constexpr int kPineapple = 0;
constexpr int kCardType = 1;
constexpr int kRoyalties = 2;

// Adds what the rules tests share: making a centred dialog, tapping a node, reading which tab and
// page are shown, and comparing rendered pixels with the source pictures.
class RulesDialogTest : public toolkit::ToolkitFixture {
protected:
    // The royalty table test switches the screen to 1024 by 768. The size is global, so it is put
    // back here, which also happens when a test stops early at a failed assertion.
    void TearDown() override
    {
        Screen::init(1024, 614);
        ToolkitFixture::TearDown();
    }
    // The dialog is added and centred but not shown; a test that needs touches or a picture calls
    // show() and settle() first. EXPECT is used because GoogleTest's ASSERT macros cannot return
    // from a function with a result.
    RulesDialog* make()
    {
        RulesDialog* made = RulesDialog::create();
        EXPECT_NE(made, nullptr);
        scene->addChild(made, 1);
        LayoutUtil::layoutParentCenter(made);
        return made;
    }
    // Twenty steps of 0.02 s advance the clock by 0.4 s, which lets the dialog finish opening or
    // closing before its visibility is read.
    void settle() { frames(20, 0.02f); }
    // A bounding box is in the parent's coordinates, so the parent, not the node itself, converts
    // its centre to the world point that is touched. The frame afterwards lets the touch take
    // effect before the caller checks.
    void tapNode(engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        tap(node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
        frames(1);
    }
    // Returns the index of the visible page, or -1 if there is none. A second visible page fails
    // the expectation inside the loop, so callers also learn that the pages exclude one another.
    static int shownPage(RulesDialog* dialog)
    {
        int shown = -1;
        for (size_t k = 0; k < dialog->getPages().size(); ++k) {
            if (dialog->getPages()[k]->isVisible()) {
                EXPECT_EQ(shown, -1);
                shown = int(k);
            }
        }
        return shown;
    }
    // Works like shownPage(), but reads the selection from the tab's selected sprite, which is
    // visible only while that tab is chosen.
    static int selectedTab(RulesDialog* dialog)
    {
        int selected = -1;
        for (size_t k = 0; k < dialog->getTabs().size(); ++k) {
            if (dialog->getTabs()[k]->getSelectedSprite()->isVisible()) {
                EXPECT_EQ(selected, -1);
                selected = int(k);
            }
        }
        return selected;
    }
    // The cast is unchecked and relies on the first page being the PineappleNode.
    static PineappleNode* pineapple(RulesDialog* dialog)
    {
        return static_cast<PineappleNode*>(dialog->getPages()[kPineapple]);
    }
    static std::string text(int id) { return RUtils::getInstance()->getString(static_cast<R::string::name>(id)); }
    // A placeholder's pixel, x from its left and y from its bottom edge.
    static engine::Color4B colourOf(const char* picture, int x = 3, int y = 3)
    {
        // Image rows count from the top while y here counts from the bottom, hence the flip: in a
        // picture 10 high, y = 3 reads row 6. A picture that cannot be loaded gives a default
        // colour rather than an error.
        engine::Image image;
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(picture);
        return image.initWithFile(path) ? image.getPixel(x, image.getHeight() - 1 - y) : engine::Color4B();
    }
    // Takes a world point as a frame pixel, so one world unit must equal one pixel. The row is
    // flipped as in colourOf(): in a frame 614 high, y = 3 reads row 610.
    static engine::Color4B pixel(const engine::Image& frame, const Vec2& at)
    {
        return frame.getPixel(int(at.x), frame.getHeight() - 1 - int(at.y));
    }
    // QUINTARA_LOOK_DIR names a folder to keep the rendered frames in, to be looked at by eye.
    static void keep(const engine::Image& frame, const std::string& name)
    {
        if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
            EXPECT_TRUE(frame.saveToPNG(std::string(folder) + "/" + name));
        }
    }
    // Gives the world point at an offset from the node's lower left corner. A negative offset
    // lands beside the node, which the tests use to sample the background next to it.
    static Vec2 inside(engine::Node* node, float dx, float dy)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMinX() + dx, box.getMinY() + dy));
    }
};

// Each arrow is visible only while there is a page to turn to on its side, so with two pages
// exactly one of them shows.
TEST_F(RulesDialogTest, OpensOnThePineappleRulesAndTurnsItsTwoPages)
{
    RulesDialog* dialog = make();
    EXPECT_FALSE(dialog->isVisible());
    dialog->show();
    settle();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(selectedTab(dialog), kPineapple);
    EXPECT_EQ(shownPage(dialog), kPineapple);
    PineappleNode* rules = pineapple(dialog);
    EXPECT_EQ(rules->getShownIndex(), 0);
    EXPECT_FALSE(rules->getLeftButton()->isVisible());
    EXPECT_TRUE(rules->getRightButton()->isVisible());
    EXPECT_TRUE(rules->getPages()[0]->isVisible());
    EXPECT_FALSE(rules->getPages()[1]->isVisible());

    tapNode(rules->getRightButton());
    EXPECT_EQ(rules->getShownIndex(), 1);
    EXPECT_TRUE(rules->getPages()[1]->isVisible());
    EXPECT_FALSE(rules->getPages()[0]->isVisible());
    EXPECT_FALSE(rules->getRightButton()->isVisible());
    EXPECT_TRUE(rules->getLeftButton()->isVisible());
    tapNode(rules->getLeftButton());
    EXPECT_EQ(rules->getShownIndex(), 0);
    EXPECT_FALSE(rules->getLeftButton()->isVisible());
    // The left arrow is the right one mirrored.
    EXPECT_FLOAT_EQ(rules->getLeftButton()->getScaleX(), -0.65f);
    EXPECT_FLOAT_EQ(rules->getRightButton()->getScaleX(), 0.65f);
}

// The pineapple page is turned to its second half before the tabs are used, so that the later
// check can show that this inner choice also survives switching tabs and closing.
TEST_F(RulesDialogTest, TabsSwitchPagesAndTheChoiceOutlivesCloseAndReopen)
{
    RulesDialog* dialog = make();
    dialog->show();
    settle();
    tapNode(pineapple(dialog)->getRightButton());
    // kCardType comes twice on purpose: the first pass taps the tab's button, the second finds the
    // tab already selected and taps its picture instead.
    for (int tab : {kCardType, kCardType, kRoyalties}) {
        SCOPED_TRACE(tab);
        // A selected tab is a picture, no button; touching it again changes nothing.
        tapNode(selectedTab(dialog) == tab ? static_cast<engine::Node*>(dialog->getTabs()[size_t(tab)]->getSelectedSprite())
                                           : dialog->getTabs()[size_t(tab)]->getMenuItem());
        EXPECT_EQ(selectedTab(dialog), tab);
        EXPECT_EQ(shownPage(dialog), tab);
    }
    tapNode(dialog->getCloseButton());
    settle();
    EXPECT_FALSE(dialog->isVisible());
    dialog->show();
    settle();
    EXPECT_EQ(selectedTab(dialog), kRoyalties);
    EXPECT_EQ(shownPage(dialog), kRoyalties);
    tapNode(dialog->getTabs()[kPineapple]->getMenuItem());
    // Still 1 from the arrow tapped before the tab changes: neither hiding the page nor reopening
    // the dialog resets it.
    EXPECT_EQ(pineapple(dialog)->getShownIndex(), 1);

    // The back key closes it as well; a new dialog starts over.
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    settle();
    EXPECT_FALSE(dialog->isVisible());
    // The first dialog still exists, hidden in the scene, with its second page turned up. A new
    // one opening on the first page shows that the choice is kept in the dialog object and not
    // shared between dialogs.
    RulesDialog* fresh = make();
    EXPECT_EQ(selectedTab(fresh), kPineapple);
    EXPECT_EQ(pineapple(fresh)->getShownIndex(), 0);
}

// The two pages are created without a dialog or parent, so the boxes compared here are in the
// page's own coordinates, with y growing upwards from its bottom edge.
TEST_F(RulesDialogTest, TheRulePagesRunTheirSectionsDownTheirTexts)
{
    PineappleFirstNode* first = PineappleFirstNode::create();
    PineappleSecondNode* second = PineappleSecondNode::create();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->getLabels().size(), 3u);
    EXPECT_EQ(first->getLabels()[0]->getString(), text(R::string::rules_basic_text));
    EXPECT_FLOAT_EQ(first->getLabels()[0]->getDimensions().width, 935);
    const float top = first->getContentSize().height;
    // The page takes the screen height less 100, so it is 514 high here, and the first heading's
    // top edge lies at 504.
    EXPECT_FLOAT_EQ(first->getContentSize().height, 614 - 100);
    const engine::Rect heading = first->getPictures()[0]->getBoundingBox();
    EXPECT_NEAR(heading.getMinX(), 35, 0.01);
    EXPECT_NEAR(heading.getMaxY(), top - 10, 0.01);
    const engine::Rect text0 = first->getLabels()[0]->getBoundingBox();
    // The sections form a chain: the text begins where its heading ends, and the next heading
    // begins 15 below the text. A longer text therefore pushes what follows further down instead
    // of running into it.
    EXPECT_NEAR(text0.getMaxY(), heading.getMinY(), 0.01);
    EXPECT_NEAR(first->getPictures()[1]->getBoundingBox().getMaxY(), text0.getMinY() - 15, 0.01);

    ASSERT_EQ(second->getPictures().size(), 5u);
    ASSERT_EQ(second->getLabels().size(), 4u);
    EXPECT_FLOAT_EQ(second->getLabels()[0]->getDimensions().width, 800);
    EXPECT_FLOAT_EQ(second->getLabels()[2]->getDimensions().width, 927);
    // "fantasyland" sits right on "admission".
    EXPECT_NEAR(second->getPictures()[2]->getBoundingBox().getMaxY(), second->getPictures()[1]->getBoundingBox().getMinY(),
                0.01);
    EXPECT_EQ(second->getLabels()[3]->getString(), text(R::string::rules_join_quit_text));
}

// Checks the hands in list order against a fixed grid of two columns with five rows, and that the
// name of a hand follows its last card.
TEST_F(RulesDialogTest, CardTypesListTheTenHandsWithTheirExamples)
{
    CardTypeNode* page = CardTypeNode::create();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getHands().size(), 10u);
    ASSERT_EQ(page->getLabels().size(), 11u);
    const float top = page->getContentSize().height;
    // Vertical distances are given for a page 515 high and scaled by s. At the test screen the
    // page has just that height, so s is 1.
    const float s = top / 515;
    EXPECT_FLOAT_EQ(s, 1.0f);
    // Royal straight flush first, high card last; the strong five on the left.
    EXPECT_EQ(page->getHands()[0][0]->getSuit(), 3);
    EXPECT_EQ(page->getHands()[0][0]->getRank(), 1);
    EXPECT_EQ(page->getHands()[9][4]->getRank(), 4);
    // Hands 0 to 4 fill the left column and 5 to 9 the right, with i % 5 as the row. Hand 7, for
    // instance, has its first card centred at x = 550 and y = 515 - (83 + 76 * 2) = 280.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Adding i to the first id works only while the ten hand names have consecutive ids in the
        // same order as the hands. An id inserted between them would shift the names after it.
        EXPECT_EQ(page->getLabels()[size_t(i)]->getString(), text(R::string::rank_royal_straight_flush + i));
        const engine::Rect first = page->getHands()[size_t(i)][0]->getBoundingBox();
        EXPECT_NEAR(first.getMidX(), i < 5 ? 62 : 550, 0.01);
        EXPECT_NEAR(first.getMidY(), top - (83 + 76 * (i % 5)) * s, 0.01);
        const engine::Rect fifth = page->getHands()[size_t(i)][4]->getBoundingBox();
        EXPECT_NEAR(page->getLabels()[size_t(i)]->getBoundingBox().getMinX(), fifth.getMaxX() + 7, 0.01);
    }
    // The eleventh label is no hand name but the note about straights in the top row, set apart by
    // its colour.
    EXPECT_EQ(page->getLabels()[10]->getString(), text(R::string::no_straight_in_top_row));
    EXPECT_EQ(page->getLabels()[10]->getColor(), engine::Color3B(0xFF, 0xE9, 0x6F));
}

// The texts end inside their page and above its arrows, and each hand name before the next column.
TEST_F(RulesDialogTest, RuleTextsAndHandNamesFitWhereTheyAreDrawn)
{
    RulesDialog* dialog = make();
    PineappleNode* rules = pineapple(dialog);
    float arrowsTop = 0;
    // Only one arrow shows at a time, but a text has to clear whichever is up, so the higher of
    // the two top edges is taken. It is converted to world coordinates because arrows and texts
    // may hang under different parents.
    for (const BaseButton* arrow : {rules->getLeftButton(), rules->getRightButton()}) {
        const engine::Rect box = arrow->getBoundingBox();
        arrowsTop = std::max(arrowsTop, arrow->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMaxY())).y);
    }
    // Only the y of the result is used, so x can be 0; that holds as long as no parent is rotated.
    const auto bottomOf = [](const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(Vec2(0, node->getBoundingBox().getMinY())).y;
    };
    for (size_t page = 0; page < rules->getPages().size(); ++page) {
        engine::Node* shown = rules->getPages()[page];
        // The two page classes have no common getLabels() used here, so the index picks the cast:
        // page 0 is the PineappleFirstNode and the other one the PineappleSecondNode.
        const std::vector<engine::Label*>& labels = page == 0 ? static_cast<PineappleFirstNode*>(shown)->getLabels()
                                                              : static_cast<PineappleSecondNode*>(shown)->getLabels();
        ASSERT_FALSE(labels.empty());
        // The texts run down the page in list order, so the last label reaches lowest and checking
        // it covers those above.
        EXPECT_GT(bottomOf(labels.back()), arrowsTop) << "page " << page + 1;
    }
    CardTypeNode* types = static_cast<CardTypeNode*>(dialog->getPages()[1]);
    // Only the left column has a neighbour to run into: the name of hand k must end before the
    // first card of hand k + 5, as with hand 2 and hand 7. The boxes are compared without
    // conversion, so both must share one coordinate system.
    for (size_t hand = 0; hand < 5; ++hand) {
        const engine::Rect name = types->getLabels()[hand]->getBoundingBox();
        const engine::Rect next = types->getHands()[hand + 5][0]->getBoundingBox();
        EXPECT_LE(name.getMaxX(), next.getMinX()) << types->getLabels()[hand]->getString();
    }
}

// Checks the point columns by their text, then the number of cards and grid pieces, and at last
// the same page built for a taller screen.
TEST_F(RulesDialogTest, RoyaltyTablesPairEachRowWithItsPoints)
{
    RoyaltiesNode* page = RoyaltiesNode::create();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> numbers;
    for (engine::Label* label : page->getNumbers()) numbers.push_back(label->getString());
    // The numbers form one flat list: 22 for the two top-row tables with eleven rows each, then 7
    // and 6 for the two other tables. Within the first 22, row r has its left number at 2r and its
    // right one at 2r + 1, so 20 and 21 are the last row.
    ASSERT_EQ(numbers.size(), 22u + 7 + 6);
    // Rows alternate between the left and the right top-row tables.
    EXPECT_EQ(numbers[0], "22");
    EXPECT_EQ(numbers[1], "11");
    EXPECT_EQ(numbers[20], "12");
    EXPECT_EQ(numbers[21], "1");
    // Entries 22 to 28 are the table of seven and the rest, 29 to 34, the table of six. Both run
    // from the highest points to the lowest.
    EXPECT_EQ(std::vector<std::string>(numbers.begin() + 22, numbers.begin() + 29),
              (std::vector<std::string>{"50", "30", "20", "12", "8", "4", "2"}));
    EXPECT_EQ(std::vector<std::string>(numbers.begin() + 29, numbers.end()),
              (std::vector<std::string>{"25", "15", "10", "6", "4", "2"}));
    // 33 trips on the left, 6 trips and 18 pair cards on the right, 50 example cards.
    EXPECT_EQ(page->getCards().size(), 33u + 6 + 18 + 50);
    // There is one plate for each of the ten example hands, whose five cards make up the 50
    // counted above.
    EXPECT_EQ(page->getTypePictures().size(), 10u);
    EXPECT_EQ(page->getHeadings().size(), 7u);
    // Twelve grid pieces: the header and body of six column lines, at these left edges.
    ASSERT_EQ(page->getGridLines().size(), 12u);
    const float lefts[] = {442, 144, 226, 360, 800, 901};
    // Column line k has its header at 2k and its body at 2k + 1. The body must hang right from the
    // header's bottom edge, or the line would show a gap.
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(page->getGridLines()[2 * k]->getBoundingBox().getMinX(), lefts[k], 0.01);
        EXPECT_NEAR(page->getGridLines()[2 * k + 1]->getBoundingBox().getMaxY(),
                    page->getGridLines()[2 * k]->getBoundingBox().getMinY(), 0.01);
        EXPECT_NEAR(page->getGridLines()[2 * k + 1]->getBoundingBox().size.height, 480, 0.01);
    }

    // A taller screen spreads the rows; the columns stay.
    Screen::init(1024, 768);
    // The page reads the screen size when it is created, so a second one is made after the change;
    // the first keeps its old layout.
    RoyaltiesNode* tall = RoyaltiesNode::create();
    ASSERT_NE(tall, nullptr);
    const float s = tall->getVerticalScale();
    // The page is the screen height less 99, here 669, and 669 / 515 gives a scale of about 1.299.
    EXPECT_NEAR(s, (768 - 99) / 515.0f, 1e-5);
    const float top = tall->getContentSize().height;
    // Number 2 is the second row of the left table. A row is 480 / 11 = 43.636 high, so its centre
    // is 57 + 43.636 = 100.636 below the top, or about 130.7 after scaling.
    EXPECT_NEAR(tall->getNumbers()[2]->getBoundingBox().getMidY(), top - (57 + 43.636f) * s, 0.01);
    EXPECT_NEAR(tall->getNumbers()[2]->getBoundingBox().getMidX(), 186, 0.01);
    EXPECT_NEAR(tall->getGridLines()[1]->getBoundingBox().size.height, 480 * s, 0.01);
}

// Renders the three pages in turn and samples single pixels, which shows that the nodes placed by
// the other tests really are drawn, and in front.
TEST_F(RulesDialogTest, RenderedRoyaltyPageShowsItsTablesInTheFrame)
{
    RulesDialog* dialog = make();
    dialog->show();
    settle();
    tapNode(dialog->getTabs()[kRoyalties]->getMenuItem());
    frames(1);
    const engine::Image frame = director->renderToImage();
    keep(frame, "rules_royalties.png");
    auto* page = static_cast<RoyaltiesNode*>(dialog->getPages()[kRoyalties]);
    // The name plates are see-through: both show one colour over the page, unlike the page beside them.
    const engine::Color4B plate = pixel(frame, inside(page->getTypePictures()[0], 12, 3));
    EXPECT_EQ(pixel(frame, inside(page->getTypePictures()[9], 12, 3)), plate);
    // The offset of -3 lies just left of the plate. Without this check a plate that was not drawn
    // at all would still pass the comparison of the two plates.
    EXPECT_FALSE(pixel(frame, inside(page->getTypePictures()[9], -3, 3)) == plate);
    // The plate is expected to tint the page towards blue.
    EXPECT_GT(int(plate.b), int(plate.r));

    tapNode(dialog->getTabs()[kCardType]->getMenuItem());
    frames(1);
    const engine::Image types = director->renderToImage();
    keep(types, "rules_card_types.png");
    // The page is cast to CardTypeNode only to reach its heading and cards; its position in the
    // list decides the type, as with the other pages.
    auto* cards = static_cast<CardTypeNode*>(dialog->getPages()[kCardType]);
    EXPECT_EQ(pixel(types, inside(cards->getHeading(), 4, 4)),
              colourOf(TextureConstants::image::en::hallscene::rules::CARD_TYPE_COM));
    // The card faces are drawn at half size.
    EXPECT_EQ(pixel(types, inside(cards->getHands()[0][0], 10, 34)),
              colourOf(TextureConstants::image::en::poker::POKER_BG, 20, 68));

    // The pineapple page has no pixel check; it is only rendered, and kept when a folder is named.
    tapNode(dialog->getTabs()[kPineapple]->getMenuItem());
    frames(1);
    keep(director->renderToImage(), "rules_pineapple.png");
}

// Builds the bubble over a table and a board, without the layer that normally runs the lesson, and
// checks its place and that it covers what lies behind it.
TEST_F(RulesDialogTest, TheTipBubbleStandsOverTheTable)
{
    MainGameBgNode* table = MainGameBgNode::create(1, 1);
    PokerSlotsNode* board = PokerSlotsNode::create(0, 0);
    TutorialTipNode* tip = TutorialTipNode::createTutorialTipNode(nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(tip, nullptr);
    scene->addChild(table);
    scene->addChild(board);
    // The tip is added after the table and the board, and the pixel checks below depend on it
    // being drawn on top of them.
    scene->addChild(tip);
    LayoutUtil::fitScreenCut(table);
    LayoutUtil::layoutParentCenter(table);
    LayoutUtil::layoutParentBottom(board, 0, 27);
    tip->setTipString(0);
    // The second call replaces the first text, so the bubble is placed and drawn after a change of
    // tip and not only in its first state.
    tip->setTipString(3);
    LayoutUtil::layoutParentRightTop(tip, -10, -4);
    frames(1);
    const engine::Image frame = director->renderToImage();
    keep(frame, "tutorial_tip.png");
    // The offsets -10 and -4 pull the bubble in from the top right corner: 1024 - 10 = 1014 and
    // 614 - 4 = 610.
    EXPECT_NEAR(tip->getBoundingBox().getMaxX(), 1014, 0.01);
    EXPECT_NEAR(tip->getBoundingBox().getMaxY(), 610, 0.01);
    namespace tutorial = TextureConstants::image::en::hallscene::tutorial;
    EXPECT_EQ(pixel(frame, inside(tip->getBubble(), 6, 6)), colourOf(tutorial::GUIDANCE_BG));
    EXPECT_EQ(pixel(frame, inside(tip->getNextButton(), 8, 24)), colourOf(tutorial::BTN_YELLOW_A, 8, 24));
    // The table shows beside the bubble.
    EXPECT_FALSE(pixel(frame, inside(tip->getBubble(), -20, 6)) == colourOf(tutorial::GUIDANCE_BG));
}

// Needs none of the rules helpers and leaves the screen size alone, so the toolkit fixture is
// enough as it is.
class StartTutorialDialogTest : public toolkit::ToolkitFixture {};

// Changes the lesson type on the hidden dialog, then opens it twice: the first time it is closed
// with the thanks button, the second time with the back key.
TEST_F(StartTutorialDialogTest, OffersTheLessonOfItsTypeAndClosesOnEitherButton)
{
    StartTutorialDialog* dialog = StartTutorialDialog::create();
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog, 1);
    LayoutUtil::layoutParentCenter(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getTutorialType(), TUTORIAL_TYPE_PINEAPPLE);
    EXPECT_TRUE(dialog->getWelcomeLabels()[0]->isVisible());
    EXPECT_FALSE(dialog->getWelcomeLabels()[1]->isVisible());
    EXPECT_EQ(dialog->getAnimationNode()->getContentSize(), engine::Size(680, 398));

    // The type can be changed after creation. Both welcome labels exist from the start, and only
    // their visibility is swapped.
    dialog->setTutorialType(TUTORIAL_TYPE_FANTASY);
    EXPECT_FALSE(dialog->getWelcomeLabels()[0]->isVisible());
    EXPECT_TRUE(dialog->getWelcomeLabels()[1]->isVisible());
    EXPECT_EQ(dialog->getWelcomeLabels()[1]->getString(),
              RUtils::getInstance()->getString(R::string::tutorial_fantasy_hello));
    dialog->show();
    frames(20, 0.02f);
    const engine::Image frame = director->renderToImage();
    if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
        EXPECT_TRUE(frame.saveToPNG(std::string(folder) + "/start_tutorial.png"));
    }
    // The start button sits left of the thanks button along the bottom.
    const engine::Rect start = dialog->getStartButton()->getBoundingBox();
    const engine::Rect thanks = dialog->getThanksButton()->getBoundingBox();
    // The distance is measured between the centres of the two buttons, so it does not depend on
    // their widths.
    EXPECT_NEAR(thanks.getMidX() - start.getMidX(), 233, 0.01);
    EXPECT_NEAR(start.getMinY(), 44, 0.01);

    const engine::Rect box = dialog->getThanksButton()->getBoundingBox();
    // The same conversion as in tapNode(), which belongs to the other fixture: the button's parent
    // turns the centre of its box into a world point.
    const Vec2 at = dialog->getThanksButton()->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    tap(at);
    frames(20, 0.02f);
    EXPECT_FALSE(dialog->isVisible());

    // Opening it again after a close shows that the dialog only hides itself and stays usable.
    dialog->show();
    frames(20, 0.02f);
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    frames(20, 0.02f);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
