// The dealer's checks of the user's submits are what the whole-hand suites lean on: a submit that
// breaks a rule is noted and changes nothing, and the hand then plays on.
#include "e2e/HandDriver.h"

#include <algorithm>

#include "gamescene/MainGameLayer.h"

#include "model/GameDeskModel.h"
#include "model/Poker.h"

namespace {

using e2e::HandDriver;

// The first card of the deck that the user was not dealt, on the cell.
Poker notDealt(const std::vector<peer::ServerMessages::PlacedCard>& dealt, int cell)
{
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            if (std::none_of(dealt.begin(), dealt.end(), [&](const auto& card) {
                    return card.suit == suit && card.rank == rank;
                })) {
                return Poker(suit, rank, cell);
            }
        }
    }
    return Poker(0, 2, cell);
}

class DealerChecksTest : public HandDriver {
protected:
    // Sends the cards as the user's submit and answers the problem the dealer noted for it.
    std::string problemOf(const std::vector<Poker>& cards)
    {
        const size_t sent = dealer->wire().framesWithId(15000).size();
        const size_t noted = dealer->problems().size();
        GameDeskModel::getInstance()->addSubmitPokerRequest(cards, false);
        pumpUntil([&] { return dealer->wire().framesWithId(15000).size() > sent; });
        const auto problems = dealer->problems();
        return problems.size() == noted + 1 ? problems.back() : "no single problem";
    }
};

TEST_F(DealerChecksTest, AnIllegalSubmitIsNotedAndChangesNothing)
{
    options.botIds = {2001};
    options.turnMillis = 30000;
    openDealer(options);
    join();
    ASSERT_TRUE(startHand());
    ASSERT_TRUE(pumpUntil([&] { return screen() != nullptr && screen()->getCanOperate(); }));
    const auto dealt = dealer->seat(options.userId).dealt;
    ASSERT_EQ(dealt.size(), 5u);
    std::vector<Poker> legal;
    for (size_t i = 0; i < dealt.size(); ++i) {
        legal.emplace_back(dealt[i].suit, dealt[i].rank, static_cast<int>(8 + i));
    }
    struct Case {
        const char* name;
        std::vector<Poker> cards;
        const char* noted;
    };
    std::vector<Case> cases = {
        {"four cards in the first deal", {legal.begin(), legal.begin() + 4}, "submit of 4 cards, 5 wanted"},
        {"a card that was not dealt", legal, "(not dealt)"},
        {"two cards on one cell", legal, "(cell taken or card repeated)"},
        {"a cell off the board", legal, "illegal card"},
    };
    cases[1].cards[0] = notDealt(dealt, 8);
    cases[2].cards[1].setPos(8);
    cases[3].cards[4].setPos(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(problemOf(c.cards).find(c.noted), std::string::npos) << testing::PrintToString(dealer->problems());
        EXPECT_TRUE(dealer->seat(options.userId).board.empty());
    }
    // The hand plays on from where it was.
    ASSERT_TRUE(finishHand(Play::Touches));
    EXPECT_EQ(dealer->problems().size(), cases.size());
}

} // namespace
