// What a player reads off the character-map labels: each label's text is drawn through its map into
// a frame, and every drawn glyph is told apart by matching it against the map's cells, whose
// characters are those the placeholder writer put there.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "PlaceholderWriter.h"
#include "common/IconCharMapLabelNode.h"
#include "common/ToolkitFixture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "gamescene/PokerTypeNode.h"
#include "gamescene/ScoreNode.h"
#include "hall/BankRuptcyCoinNode.h"
#include "hall/LevelUpRewardNode.h"
#include "hall/LoginRewardItem.h"
#include "hall/StoreBtnNode.h"
#include "resources/TextureConstants.h"
#include "store/ExtraCoinNode.h"
#include "store/DailyOfferNode.h"
#include "store/StoreItem.h"
#include "utils/VespraUtil.h"

namespace {

namespace tc = TextureConstants::image::en;

const std::string kChip = "\u25cf";
const engine::Vec2 kAt(40, 300);

class CharMapReadingTest : public toolkit::ToolkitFixture {
protected:
    // The cells of the label's glyphs in the frame, each read as the map cell it matches best.
    std::string read(engine::Label* label, const std::string& map, int width, int height, int kerning) {
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(kAt);
        scene->addChild(label);
        director->mainLoop(0);
        const engine::Image frame = director->renderToImage();
        const std::string text = label->getString();
        label->removeFromParent(); // the scene held the only reference

        engine::Image cells;
        EXPECT_TRUE(cells.initWithFile(engine::FileUtils::getInstance()->fullPathForFilename(map))) << map;
        const std::vector<std::string> characters = charMapCells(map);
        EXPECT_EQ(int(characters.size()), cells.getWidth() / width) << map;
        // Neighbours overlap by the negative kerning: only the middle of a cell is its own.
        const int margin = std::max(0, -kerning) + 1;
        const engine::Color4B ground = frame.getPixel(2, 2);
        const int top = frame.getHeight() - int(kAt.y) - height;
        std::string reading;
        for (size_t i = 0; i < text.size(); ++i) {
            const int left = int(kAt.x) + int(i) * (width + kerning);
            int best = -1;
            long bestDistance = LONG_MAX;
            for (size_t cell = 0; cell < characters.size(); ++cell) {
                long distance = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = margin; x < width - margin; ++x) {
                        distance += difference(frame.getPixel(left + x, top + y),
                                               cells.getPixel(int(cell) * width + x, y), ground);
                    }
                }
                if (distance < bestDistance) {
                    best = int(cell);
                    bestDistance = distance;
                }
            }
            reading += best < 0 ? "?" : characters[best];
        }
        return reading;
    }

    // A map pixel over the frame's ground against the frame's pixel.
    static long difference(const engine::Color4B& drawn, const engine::Color4B& cell, const engine::Color4B& ground) {
        const auto over = [&](int top, int under) { return (top * cell.a + under * (255 - cell.a)) / 255; };
        return std::labs(long(drawn.r) - over(cell.r, ground.r)) + std::labs(long(drawn.g) - over(cell.g, ground.g)) +
               std::labs(long(drawn.b) - over(cell.b, ground.b));
    }

    std::string readText(const std::string& text, const std::string& map, int width, int height, int kerning) {
        engine::Label* label = VespraUtil::createLabelWithCharMap(text, map, width, height, '0', float(kerning));
        EXPECT_NE(label, nullptr) << map;
        return label == nullptr ? std::string() : read(label, map, width, height, kerning);
    }
};

struct Case {
    std::string text;
    const char* map;
    int width;
    int height;
    int kerning;
    std::string reading;
};

TEST_F(CharMapReadingTest, EveryMapDrawsTheCharactersItsLabelsAskFor)
{
    const Case cases[] = {
        // The lobby's and the private room's chip counter.
        {StoreBtnNode::getCoinStr(20000), tc::hallscene::COIN_NUM, 20, 30, -3, kChip + "20,000"},
        {StoreBtnNode::getCoinStr(-2500), tc::hallscene::COIN_NUM, 20, 30, -3, kChip + "-2,500"},
        {LoginRewardItem::getCoinStr(1005), tc::hallscene::loginReward::NUM, 20, 32, -2, kChip + "1,005"},
        // The store's packs, their extra chips and the rewards drawn in the store's digits.
        {StoreItem::getCoinStr(20000), tc::store::CHIP_NUM, 34, 40, -7, kChip + "20K"},
        {StoreItem::getCoinStr(3000000000LL), tc::store::CHIP_NUM, 34, 40, -7, kChip + "3B"},
        {ExtraCoinNode::getTexts(10000).whole + ExtraCoinNode::getTexts(10000).fraction, tc::store::CHIP_NUM, 34,
         40, -7, "+" + kChip + "10K"},
        {BankRuptcyCoinNode::getCoinStr(5000), tc::store::CHIP_NUM, 34, 40, -9, kChip + "5,000"},
        {LevelUpRewardNode::getCoinStr(1500000), tc::store::CHIP_NUM, 34, 40, -9, kChip + "1M"},
        {DailyOfferNode::getOpriceStr(999), tc::store::SPECIAL_PRICE_NUM, 16, 24, -2, "$9.99"},
        // The table: a seat's score, a row's royalty, the level and the ready countdown.
        {ScoreNode::getScoreStr(19), tc::gamescene::player::HEAD_SCORE_NUM, 18, 22, -2, "+19"},
        {ScoreNode::getScoreStr(-6), tc::gamescene::player::HEAD_SCORE_NUM, 18, 22, -2, "-6"},
        {":25", tc::gamescene::account::DETAIL_NUM, 24, 30, -3, "+25"},
        {"1234567890", tc::gamescene::READY_NUM, 22, 30, -1, "1234567890"},
        {"50", tc::gamescene::dialog::CARD_TYPE_NUM, 18, 24, -1, "50"},
        {"12", tc::hallscene::level_up::LEVEL_NUM, 36, 46, -8, "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readText(c.text, c.map, c.width, c.height, c.kerning), c.reading) << c.map << " " << c.text;
    }
}

// The hand result's chip and score totals: sign, whole part and unit, in the node's own two labels.
TEST_F(CharMapReadingTest, ResultTotalsReadWithTheirSignAndUnit)
{
    struct Total {
        int64_t chips;
        std::string whole;
        std::string rest;
    } totals[] = {{-950, "-950", ""}, {1500, "+1", "5K"}, {2000000, "+2", "M"}};
    for (const Total& t : totals) {
        IconCharMapLabelNode* node = IconCharMapLabelNode::create(tc::gamescene::account::DETAIL_CHIPS,
                                                                  tc::gamescene::account::CHIPS_NUM_POINT,
                                                                  tc::gamescene::account::CHIPS_NUM, 18, 22, 0, 1,
                                                                  '0', 0, 1);
        ASSERT_NE(node, nullptr);
        node->setChipNum(t.chips);
        const std::string whole = node->getWholeLabel()->getString();
        const std::string rest = node->getRestLabel()->getString();
        const std::string map = tc::gamescene::account::CHIPS_NUM;
        EXPECT_EQ(readText(whole, map, 18, 22, 0), t.whole) << t.chips;
        EXPECT_EQ(readText(rest, map, 18, 22, 0), t.rest) << t.chips;
    }
}

// Only character maps are drawn as rows of cells: the Fantasyland sort button is a button.
TEST_F(CharMapReadingTest, APictureNamedWithNumIsNoMapUnlessItIsOne)
{
    EXPECT_TRUE(charMapCells(tc::gamescene::fantasy::SORT_NUM_BTN_A).empty());
    EXPECT_TRUE(charMapCells(tc::gamescene::account::CHIPS_NUM_POINT).empty());
    EXPECT_EQ(charMapCells("image/tw/hallscene/coin_num.png"), charMapCells(tc::hallscene::COIN_NUM));
}

} // namespace
