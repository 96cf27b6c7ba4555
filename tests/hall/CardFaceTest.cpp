/*
 * Checks the card face and the thirteen-card board from two sides. Most tests build a node and
 * compare its sprites' textures, visibility and boxes with expected values, without drawing
 * anything. The last one renders a whole board and compares pixels on screen with pixels of the
 * source pictures. The board tests draw on one fixed hand, and the two tables of expected picture
 * names follow that hand slot by slot, so the three have to be edited together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ToolkitFixture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "gamedialog/SimplePokerNode.h"
#include "hall/BestHandNode.h"
#include "model/Poker.h"

namespace {

class CardFaceTest : public toolkit::ToolkitFixture {};

const std::string kPoker = "image/en/poker/";

// The sprite draws the picture of that file.
bool shows(const engine::Sprite* sprite, const std::string& file)
{
    // The comparison is by pointer, so it rests on the cache handing back the same texture for the
    // same path. The null check comes first so that two missing textures do not count as a match.
    return sprite->getTexture() != nullptr &&
           sprite->getTexture() == engine::TextureCache::getInstance()->addImage(kPoker + file);
}

struct FaceCase {
    int suit;
    int rank;
    const char* number;
    const char* symbol;
};

TEST_F(CardFaceTest, CardFacesTakeTheirPicturesBySuitAndRank)
{
    // The ace is accepted as 14 and as 1 and takes the same picture either way. Ranks 11 to 13
    // expect a figure in place of the plain suit, and 10 and 2 are the ends of the range that
    // keeps the suit.
    const FaceCase cases[] = {
        {SUIT_HEART, 14, "red_01.png", "type_heart.png"},     {SUIT_HEART, 1, "red_01.png", "type_heart.png"},
        {SUIT_SPADE, 13, "black_13.png", "character_13_spade.png"},
        {SUIT_HEART, 12, "red_12.png", "character_12_heart.png"},
        {SUIT_CLUB, 11, "black_11.png", "character_11_club.png"},
        {SUIT_DIAMOND, 10, "red_10.png", "type_diamond.png"}, {SUIT_CLUB, 2, "black_02.png", "type_club.png"},
    };
    for (const FaceCase& c : cases) {
        SimplePokerNode* card = SimplePokerNode::create(c.suit, c.rank, true);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(shows(card->getNumSprite(), c.number)) << c.suit << " " << c.rank;
        EXPECT_TRUE(shows(card->getTypeSprite(), c.symbol)) << c.suit << " " << c.rank;
    }
}

TEST_F(CardFaceTest, CardFaceChildrenAndCornersAndShadowFlag)
{
    SimplePokerNode* card = SimplePokerNode::create(SUIT_SPADE, 13, false);
    ASSERT_NE(card, nullptr);
    const auto& children = card->getChildren();
    // This has to stop the test on a mismatch, because the lines below index the children
    // directly.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], card->getShadowSprite());
    EXPECT_EQ(children[1], card->getBgSprite());
    EXPECT_EQ(children[2], card->getNumSprite());
    EXPECT_EQ(children[3], card->getTypeSprite());
    EXPECT_FALSE(card->getShadowSprite()->isVisible());
    EXPECT_EQ(card->getContentSize(), card->getBgSprite()->getContentSize());

    const engine::Rect bg = card->getBgSprite()->getBoundingBox();
    // The background box is read once, but the number and suit boxes are read anew on every call,
    // so the same check serves before and after changePoker. The number belongs in the top left
    // corner and the suit in the bottom right.
    const auto expectCorners = [&] {
        const engine::Rect num = card->getNumSprite()->getBoundingBox();
        const engine::Rect type = card->getTypeSprite()->getBoundingBox();
        EXPECT_FLOAT_EQ(num.getMinX(), bg.getMinX());
        EXPECT_FLOAT_EQ(num.getMaxY(), bg.getMaxY());
        EXPECT_FLOAT_EQ(type.getMaxX(), bg.getMaxX());
        EXPECT_FLOAT_EQ(type.getMinY(), bg.getMinY());
    };
    expectCorners();
    // The king's figure gives way to the plain suit, back in the corner at its own size.
    card->changePoker(SUIT_DIAMOND, 5);
    EXPECT_TRUE(shows(card->getNumSprite(), "red_05.png"));
    EXPECT_TRUE(shows(card->getTypeSprite(), "type_diamond.png"));
    expectCorners();
    EXPECT_FALSE(card->getShadowSprite()->isVisible());
}

TEST_F(CardFaceTest, ANoCardDrawsBlankAndAGoodOneRestoresTheFace)
{
    // Two suits outside the range, then the ranks just below and just above the accepted 1 to 14.
    const int bad[][2] = {{4, 5}, {-1, 5}, {SUIT_HEART, 0}, {SUIT_HEART, 15}};
    for (const auto& c : bad) {
        SimplePokerNode* card = SimplePokerNode::create(c[0], c[1], true);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->getBgSprite()->isVisible());
        EXPECT_FALSE(card->getNumSprite()->isVisible()) << c[0] << " " << c[1];
        EXPECT_FALSE(card->getTypeSprite()->isVisible());
        // The same node is reused, so this shows that a blank card is not stuck blank: a valid
        // suit and rank bring its sprites back.
        card->changePoker(SUIT_CLUB, 9);
        EXPECT_TRUE(card->getNumSprite()->isVisible());
        EXPECT_TRUE(shows(card->getNumSprite(), "black_09.png"));
    }
    EXPECT_EQ(SimplePokerNode::getPokerTypeStr(7), "");
}

// Slots 0 to 2 are the top row, 3 to 7 the middle and 8 to 12 the bottom. The slot is also passed
// as each card's index, which is what the board places it by.
std::vector<Poker> knownHand()
{
    // Top: three queens; middle: a heart flush; bottom: a straight to the ace.
    const int cards[13][2] = {{SUIT_DIAMOND, 12}, {SUIT_CLUB, 12}, {SUIT_SPADE, 12}, {SUIT_HEART, 2},
                              {SUIT_HEART, 5},    {SUIT_HEART, 7}, {SUIT_HEART, 9},  {SUIT_HEART, 11},
                              {SUIT_CLUB, 10},    {SUIT_DIAMOND, 11}, {SUIT_SPADE, 12}, {SUIT_CLUB, 13},
                              {SUIT_SPADE, 14}};
    std::vector<Poker> hand;
    for (int i = 0; i < 13; ++i) {
        hand.emplace_back(cards[i][0], cards[i][1], i);
    }
    return hand;
}

// The spade ace in slot 12 is entered as rank 14 but is drawn from the picture numbered 01.
const char* const kKnownNumbers[13] = {"red_12.png",   "black_12.png", "black_12.png", "red_02.png", "red_05.png",
                                       "red_07.png",   "red_09.png",   "red_11.png",   "black_10.png", "red_11.png",
                                       "black_12.png", "black_13.png", "black_01.png"};
const char* const kKnownSymbols[13] = {
    "character_12_diamond.png", "character_12_club.png", "character_12_spade.png", "type_heart.png",
    "type_heart.png",           "type_heart.png",        "type_heart.png",         "character_11_heart.png",
    "type_club.png",            "character_11_diamond.png", "character_12_spade.png", "character_13_club.png",
    "type_spade.png"};

TEST_F(CardFaceTest, TheBoardPlacesCardsByIndexInRowsOfThreeFiveFive)
{
    BestHandNode* board = BestHandNode::create(knownHand(), 0, 0.5f, 4);
    ASSERT_NE(board, nullptr);
    // Five cards and four gaps across, three rows and two gaps down: 0.5 * 94 * 5 + 16 = 251 wide
    // and 0.5 * 138 * 3 + 8 = 215 high.
    EXPECT_FLOAT_EQ(board->getContentSize().width, 0.5f * 94 * 5 + 4 * 4);
    EXPECT_FLOAT_EQ(board->getContentSize().height, 0.5f * 138 * 3 + 4 * 2);
    EXPECT_EQ(board->getPokerContentSize(), engine::Size(47, 69));
    const float w = 47 + 4;
    const float h = 69 + 4;
    // Positions are card centres measured from the bottom left, so the first row has the largest
    // y. Card 0 sits at 2 * 73 + 34.5 = 180.5, card 3 opens the middle row at 107.5, and card 12
    // ends the bottom row at x = 4 * 51 + 23.5 = 227.5.
    EXPECT_EQ(board->getPokerNode(0)->getPosition(), engine::Vec2(23.5f, 2 * h + 34.5f));
    EXPECT_EQ(board->getPokerNode(3)->getPosition(), engine::Vec2(23.5f, h + 34.5f));
    EXPECT_EQ(board->getPokerNode(12)->getPosition(), engine::Vec2(4 * w + 23.5f, 34.5f));
    EXPECT_EQ(board->getFrame(7)->getPosition(), board->getPokerNode(7)->getPosition());
    EXPECT_FLOAT_EQ(board->getFrame(0)->getScale(), 1.0f);
    // The ace went in as 14 and is kept as 1, so code reading ranks back from the board must
    // expect 1.
    EXPECT_EQ(board->getPokerNode(12)->getRank(), 1);

    // One column of offset centres the top row.
    BestHandNode* centred = BestHandNode::create(knownHand(), 1, 0.5f, 4);
    ASSERT_NE(centred, nullptr);
    // The offset moves the top row by one card and one gap, 51 + 23.5 = 74.5, while the middle row
    // keeps its first centre at 23.5.
    EXPECT_EQ(centred->getPokerNode(0)->getPosition().x, w + 23.5f);
    EXPECT_EQ(centred->getPokerNode(3)->getPosition().x, 23.5f);
}

TEST_F(CardFaceTest, AShortListHidesItsPlaceholdersAndChangeKeepsCellsPastTheList)
{
    std::vector<Poker> two = {Poker(SUIT_CLUB, 3, 0), Poker(SUIT_HEART, 4, 1)};
    BestHandNode* board = BestHandNode::create(two, 0, 0.58f, 5);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->getPokerNode(1)->isVisible());
    // A cell without a card still has its node, merely hidden, and its frame stays in view.
    EXPECT_FALSE(board->getPokerNode(2)->isVisible());
    EXPECT_TRUE(board->getFrame(2)->isVisible());

    board->changePoker(knownHand());
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(board->getPokerNode(i)->isVisible()) << i;
    }
    // A shorter list rewrites just the cells it covers. Cell 5 keeps the seven of hearts from the
    // full hand set above.
    board->changePoker({Poker(SUIT_SPADE, 9, 0)});
    EXPECT_EQ(board->getPokerNode(0)->getRank(), 9);
    EXPECT_EQ(board->getPokerNode(5)->getRank(), 7); // untouched past the new list
    board->hidePokers();
    for (int i = 0; i < 13; ++i) {
        EXPECT_FALSE(board->getPokerNode(i)->isVisible()) << i;
        EXPECT_TRUE(board->getFrame(i)->isVisible()) << i;
    }
}

// The colour of a picture file at a point of its own, and the colour on screen at that point of a
// sprite drawing it.
engine::Color4B fileColour(const std::string& path, float fx, float fy)
{
    engine::Image picture;
    EXPECT_TRUE(picture.initWithFile(engine::FileUtils::getInstance()->fullPathForFilename(path)));
    // The fraction runs from the bottom but image rows count from the top, hence 1 - fy. In a
    // picture 10 high, fy = 0.65 gives 3.5 and so row 3.
    return picture.getPixel(int(picture.getWidth() * fx), int(picture.getHeight() * (1 - fy)));
}

// The middle of the thickest stroke of a picture file's ink (fully opaque), as fractions of its size
// from the bottom left: a scaled sprite shows exactly the file's colour only well inside its ink.
engine::Vec2 inkSpot(const std::string& path)
{
    engine::Image picture;
    EXPECT_TRUE(picture.initWithFile(engine::FileUtils::getInstance()->fullPathForFilename(path)));
    const int w = picture.getWidth(), h = picture.getHeight();
    // True when the square of side 2r + 1 around the point is fully opaque. A square reaching past
    // the edge fails, which also ends the growing loop below.
    auto solid = [&](int cx, int cy, int r) {
        for (int y = cy - r; y <= cy + r; ++y) {
            for (int x = cx - r; x <= cx + r; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h || picture.getPixel(x, y).a != 255) {
                    return false;
                }
            }
        }
        return true;
    };
    int bestX = -1, bestY = -1, bestR = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Starting one above the best radius means a pixel that cannot improve on it costs a
            // single test. Nothing is missed, since a solid square contains the smaller ones
            // around the same centre. The first round starts at 0, a single pixel.
            int r = bestR + 1;
            while (solid(x, y, r)) {
                bestX = x, bestY = y, bestR = r++;
            }
        }
    }
    EXPECT_GE(bestR, 0) << path << " has no opaque pixel";
    // The half pixel aims at the pixel's centre, so fileColour lands on the same pixel again when
    // it truncates.
    return engine::Vec2((bestX + 0.5f) / w, 1 - (bestY + 0.5f) / h);
}

engine::Color4B screenColour(const engine::Image& frame, const engine::Sprite* sprite, float fx, float fy)
{
    const engine::Size& size = sprite->getContentSize();
    // The fractions apply to the unscaled content size, and the conversion to world space brings
    // in the scale and position of the sprite and its parents. World y grows upwards, so y = 0 is
    // read from the last image row.
    const engine::Vec2 world = sprite->convertToWorldSpace(engine::Vec2(size.width * fx, size.height * fy));
    return frame.getPixel(int(world.x), frame.getHeight() - 1 - int(world.y));
}

void expectNear(const engine::Color4B& shown, const engine::Color4B& file, const std::string& what)
{
    // Each colour channel may differ by up to 8 of 255; alpha is not compared.
    EXPECT_NEAR(shown.r, file.r, 8) << what;
    EXPECT_NEAR(shown.g, file.g, 8) << what;
    EXPECT_NEAR(shown.b, file.b, 8) << what;
}

TEST_F(CardFaceTest, ARenderedBoardShowsEachKnownCardInItsCell)
{
    BestHandNode* board = BestHandNode::create(knownHand(), 0, 0.58f, 5);
    ASSERT_NE(board, nullptr);
    board->setPosition(200, 150);
    // The board must be placed and in the scene before the render, because screenColour finds its
    // pixels through world positions.
    scene->addChild(board);
    frames(1);
    const engine::Image frame = director->renderToImage();
    frame.saveToPNG(::testing::TempDir() + "best_hand_board.png");
    for (int i = 0; i < 13; ++i) {
        const SimplePokerNode* card = board->getPokerNode(i);
        const std::string number = kPoker + kKnownNumbers[i];
        const std::string symbol = kPoker + kKnownSymbols[i];
        // The texture check tells which picture was chosen. The pixel checks below also catch a
        // right picture that is covered, tinted or drawn in the wrong cell.
        EXPECT_TRUE(shows(card->getNumSprite(), kKnownNumbers[i])) << i;
        EXPECT_TRUE(shows(card->getTypeSprite(), kKnownSymbols[i])) << i;
        // A spot of each corner picture's ink.
        const engine::Vec2 ink = inkSpot(number);
        expectNear(screenColour(frame, card->getNumSprite(), ink.x, ink.y), fileColour(number, ink.x, ink.y),
                   "number of card " + std::to_string(i));
        const engine::Vec2 mark = inkSpot(symbol);
        expectNear(screenColour(frame, card->getTypeSprite(), mark.x, mark.y), fileColour(symbol, mark.x, mark.y),
                   "suit of card " + std::to_string(i));
    }
}

} // namespace
