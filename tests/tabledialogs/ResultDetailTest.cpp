// The result details after whole hands against the loopback dealer at a three-seat table: the pages
// run newest first, and every board, row mark, scoop, foul and dealer mark is the dealer's own.
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "e2e/HandDriver.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamedialog/ResultPokerSlotsNode.h"
#include "gamedialog/SimplePokerNode.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/MainGameLayer.h"
#include "hall/BestHandNode.h"
#include "manager/GameDialogManager.h"
#include "resources/TextureConstants.h"

namespace {

namespace account = TextureConstants::image::en::gamescene::account;
using peer::DealerPeer;

constexpr int kLeft = 2001;
constexpr int kRight = 2002;
// The expected page texts such as "3/3" and the indexes into the dealer's hands are written out
// below, so they have to change together with this number.
constexpr int kHands = 3;

// The texture cache returns the same object for a path it has already loaded, so comparing
// pointers tells whether the sprite shows that picture. The null check keeps a picture that failed
// to load from matching a sprite without a texture.
bool shows(const engine::Sprite* sprite, const std::string& path)
{
    const auto texture = engine::TextureCache::getInstance()->addImage(path);
    return texture != nullptr && sprite->getTexture() == texture;
}

// Only the sign of the score picks the picture: 1 and 6 both give the win mark, 0 the tie, -1 the
// loss.
std::string rowPicture(int score)
{
    return score > 0 ? account::ROW_WIN_1 : score == 0 ? account::ROW_TIE_0 : account::ROW_LOSE_1;
}

class ResultDetailTest : public e2e::HandDriver {
protected:
    void SetUp() override {
        HandDriver::SetUp();
        options.deskConfigId = 61; // public, three seats
        options.fee = 0;
        // Two bots and the joining player fill all three seats, so every hand has two opponents to
        // compare with.
        options.botIds = {kLeft, kRight};
        options.turnMillis = 20000;
        // The fixed seed makes the hands repeatable. The test needs a foul, a scoop and a change
        // of dealer among them, so another seed may not serve.
        options.seed = 4;
        openDealer(options);
        join();
    }

    static ResultDetailDialog* detail() {
        return static_cast<ResultDetailDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_RESULT_DETAIL));
    }
    void tap(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        director->getEventDispatcher()->dispatchTouchBegan(3, at);
        director->getEventDispatcher()->dispatchTouchEnded(3, at);
        frames(0.05f);
    }
    // The button is found by its tag, which equals the id of the dialog it opens. If none matches,
    // nothing is tapped and the caller's own checks on the dialog fail.
    void tapDetailButton() {
        for (BaseButton* button : screen()->getBtnNode()->getButtons()) {
            if (button->getTag() == GAME_DIALOG_RESULT_DETAIL) {
                tap(button);
            }
        }
        frames(0.3f);
    }
    // The left arrow leads to older hands and the right one to newer, so each is hidden on the
    // page where its direction ends.
    void expectPage(const std::string& text, bool left, bool right) {
        EXPECT_EQ(detail()->getPageLabel()->getString(), text);
        EXPECT_EQ(detail()->getLeftArrow()->isVisible(), left);
        EXPECT_EQ(detail()->getRightArrow()->isVisible(), right);
    }

    // What the dealer scored for that hand, seat by seat, against what the panels show.
    void expectDealersHand(const DealerPeer::HandRecord& hand) {
        SCOPED_TRACE("hand " + std::to_string(hand.hand));
        for (size_t i = 0; i < hand.results.size(); ++i) {
            // results and seats of a record are read with the same index i. The seat stored in the
            // result is the dealer's numbering and must be converted before it can pick a panel.
            const peer::ServerMessages::Result& result = hand.results[i];
            const int seat = clientSeatOf(result.seat);
            SCOPED_TRACE("client seat " + std::to_string(seat));
            ResultPokerSlotsNode* panel = detail()->getResultNode(seat);
            EXPECT_EQ(panel->getFoulBanner()->isVisible(), result.foul);
            EXPECT_EQ(panel->getFoulIcon()->isVisible(), result.foul);
            EXPECT_EQ(panel->getDealer()->isVisible(), result.seat == hand.dealerSeat);
            for (const auto& card : hand.seats[i].board) {
                const SimplePokerNode* shown = panel->getBestHand()->getPokerNode(card.cell);
                EXPECT_TRUE(shown->isVisible());
                EXPECT_EQ(shown->getSuit(), card.suit);
                // The dealer counts the ace as 14 and the card node as 1; the other ranks are the
                // same on both sides, so a 13 stays 13.
                EXPECT_EQ(shown->getRank(), card.rank == 14 ? 1 : card.rank);
            }
            for (const auto& compare : result.compares) {
                const int against = clientSeatOf(compare.seat);
                // With three seats, an opponent who is not the left neighbour must be the right
                // one. A larger table would need more than this two-way choice.
                const int side = against == ResultPokerSlotsNode::getLeftSeat(seat) ? ResultPokerSlotsNode::SIDE_LEFT
                                                                                    : ResultPokerSlotsNode::SIDE_RIGHT;
                // The order top, middle, bottom has to match the row index that getRowMark takes.
                const int rows[] = {compare.top, compare.middle, compare.bottom};
                for (int row = 0; row < 3; ++row) {
                    EXPECT_TRUE(panel->getRowMark(side, row)->isVisible());
                    EXPECT_TRUE(shows(panel->getRowMark(side, row), rowPicture(rows[row]))) << "row " << row;
                }
                // Zero means no scoop and hides the mark. Otherwise the sign tells who scooped:
                // positive for this seat, negative for the opponent.
                EXPECT_EQ(panel->getScoop(side)->isVisible(), compare.scoop != 0);
                if (compare.scoop != 0) {
                    EXPECT_TRUE(shows(panel->getScoop(side), compare.scoop > 0 ? account::SCOOP_3 : account::SCOOPED_3));
                }
            }
        }
    }
};

TEST_F(ResultDetailTest, ThreeHandsPageNewestFirstAsTheDealerScoredThem)
{
    // Each hand has to be played to its end before the next begins. A failure stops the test here,
    // since the pages below depend on all three.
    for (int hand = 0; hand < kHands; ++hand) {
        ASSERT_TRUE(playHand(Play::Touches)) << "hand " << hand + 1;
    }
    const std::vector<DealerPeer::HandRecord> hands = dealer->hands();
    ASSERT_EQ(hands.size(), size_t(kHands));
    // The seed gives the fouls, scoops and dealer turns the comparison needs.
    bool fouled = false;
    bool scooped = false;
    for (const auto& hand : hands) {
        // One foul and one scoop anywhere in the three hands are enough. Without them the checks
        // on those marks would only ever see them hidden.
        for (const auto& result : hand.results) {
            fouled = fouled || result.foul;
            for (const auto& compare : result.compares) {
                scooped = scooped || compare.scoop != 0;
            }
        }
    }
    EXPECT_TRUE(fouled);
    EXPECT_TRUE(scooped);
    // The dealer mark has to move between the first and the last hand, or a mark stuck on one seat
    // would go unnoticed.
    EXPECT_NE(hands[0].dealerSeat, hands[2].dealerSeat);

    tapDetailButton();
    ASSERT_TRUE(detail()->getIsShow());
    // Pages are numbered from the oldest hand, so the dialog opens on the last number: page 3 is
    // hands[2], and there is nothing newer to its right.
    expectPage("3/3", true, false);
    EXPECT_TRUE(detail()->getBadge()->isVisible());
    EXPECT_FALSE(detail()->getEmptyLabel()->isVisible());
    expectDealersHand(hands[2]);

    tap(detail()->getLeftArrow());
    // The second tap passes page 2 and reaches the oldest hand, hands[0].
    tap(detail()->getLeftArrow());
    expectPage("1/3", false, true);
    expectDealersHand(hands[0]);
    // The middle hand is reached from the older side, which checks that paging forward also
    // redraws the panels.
    tap(detail()->getRightArrow());
    expectPage("2/3", true, true);
    expectDealersHand(hands[1]);

    // Closed and opened again: back at the newest hand.
    tap(detail()->getCloseBtn());
    frames(0.3f);
    EXPECT_FALSE(detail()->isVisible());
    tapDetailButton();
    expectPage("3/3", true, false);
    EXPECT_TRUE(dealer->problems().empty());
}

} // namespace
