/*
 * Plays hands by pumping client and dealer together on the test's own thread, one frame at a time,
 * until a condition holds or a time limit runs out. A test fills in options, calls openDealer and
 * join, then playHand, or startHand, playUntilRound and finishHand in that order. startHand notes
 * how many hands and result records exist, and the later steps detect the end of the hand by those
 * counts growing. Touch play goes through the engine's event dispatcher and the OK button's
 * callback, so it takes the client's own input path. boardDifferences compares the outcome on
 * screen with the dealer's view.
 */
#include "e2e/HandDriver.h"

#include <algorithm>
#include <thread>

#include "engine/EventDispatcher.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "support/FramePump.h"

using namespace std::chrono_literals;

namespace e2e {

namespace {

using Json = nlohmann::ordered_json;

Json desk(int did, int type, int seats, int stake, int fee)
{
    return {{"did", did},        {"type", type},          {"seat", seats},   {"level", 2},
            {"smallblind", stake}, {"minbuyin", 1000},      {"maxbuyin", 0}, {"fee", fee},
            {"validate", 1}};
}

// Public desks, and private desks of the same stakes, which take a fee: the settlement's fee rule is
// exercised on every hand at a private desk.
Json configuration()
{
    // The arguments run id, type, seats, stake, fee. Desks 61 to 63 take no fee; 71 to 73 take 5
    // and carry stake 0 here, while SetUp puts the stake of 100 into the dealer's options.
    Json desks = Json::array({desk(61, 1, 3, 100, 0), desk(62, 1, 2, 100, 0), desk(63, 2, 3, 100, 0),
                              desk(71, 3, 3, 0, 5), desk(72, 3, 2, 0, 5), desk(73, 4, 3, 0, 5)});
    return {{"dataversion", 2147483647}, {"constants", {{"url", Json::object()}}}, {"data", {{"cfg_desk", desks}}}};
}

// The user's own simple strategy: the bottom row first, then the middle, then the top.
const std::vector<int> kFillOrder = {8, 9, 10, 11, 12, 3, 4, 5, 6, 7, 0, 1, 2};

} // namespace

void HandDriver::SetUp()
{
    TableFixture::SetUp();
    testsupport::SteppedClock::install();
    ConfigModel::getInstance()->clearData();
    ConfigModel::getInstance()->responseLoadConfigs(configuration());
    // Defaults that a test may change before openDealer. The driver itself reads userId, userSeat,
    // botIds and fourteen from this member later, so the options handed to the dealer have to be
    // these same ones.
    options.deskConfigId = 72;
    options.stake = 100;
    options.fee = 5;
    options.userId = modeltest::kUserId;
}

void HandDriver::TearDown()
{
    // The table is left and the connection reset while the dealer still exists, and frames are
    // pumped until the client has noticed. Only then is the dealer destroyed. The result of the
    // wait is ignored, so a slow disconnect delays teardown by at most the 5 s limit.
    MainGameManager::getInstance()->quit();
    RequestResponseManager::getInstance()->reset();
    pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }, 5s);
    dealer.reset();
    TableFixture::TearDown();
}

void HandDriver::openDealer(const peer::DealerPeer::Options& chosen)
{
    dealer = std::make_unique<peer::DealerPeer>(chosen);
    RequestResponseManager::getInstance()->setServer("127.0.0.1", dealer->port());
    ASSERT_TRUE(pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); }));
}

void HandDriver::join()
{
    // The dealer sends the snapshot unasked, so no join request is involved. The wait for
    // getInGame comes before the use of screen(), which is null-checked elsewhere in this driver.
    dealer->sendSnapshot();
    ASSERT_TRUE(pumpUntil([] { return MainGameManager::getInstance()->getInGame(); }));
    if (screen()->getParent() == nullptr) {
        scene->addChild(screen()); // no lobby to slide from
    }
    frames(0.5f);
}

void HandDriver::frame()
{
    // Responses and errors are handled before the engine's loop, so the frame that follows already
    // runs on the new state. This does not step the SteppedClock; frames() does that after each
    // frame.
    SocketResponseManager::getInstance()->dealResponsesInGLThread();
    SocketResponseManager::getInstance()->dealErrorInGLThread();
    director->mainLoop(tabletest::kFrame);
}

bool HandDriver::pumpUntil(const std::function<bool()>& done, std::chrono::seconds limit)
{
    return testsupport::pumpUntil([this] { frame(); }, done, limit, std::chrono::microseconds(100));
}

void HandDriver::frames(float seconds)
{
    // Runs whole frames until the sum reaches the asked time, so any positive duration gives at
    // least one frame. The clock moves along with the frames, which keeps timers that read it in
    // line with the animations.
    for (float done = 0; done < seconds; done += tabletest::kFrame) {
        frame();
        testsupport::SteppedClock::instance().step(testsupport::kFrameStep);
    }
}

MainGameLayer* HandDriver::screen() const { return MainGameManager::getInstance()->getGameLayer(); }

int HandDriver::clientSeatOf(int serverSeat) const
{
    // Turns the server's seats so that the user lands on client seat 2. With userSeat 0, server
    // seats 0, 1 and 2 become client seats 2, 0 and 1. Valid for seats 0 to 2.
    return (serverSeat + (2 - options.userSeat) + 3) % 3;
}

bool HandDriver::playHand(Play play)
{
    return startHand() && finishHand(play);
}

bool HandDriver::startHand()
{
    // Both counts must be taken before the dealer starts the hand, since handOver and finishHand
    // look for growth beyond them. The used cells belong to the previous hand's board.
    handsBefore_ = dealer->hands().size();
    recordsBefore_ = ResultRecordModel::getInstance()->getResultRecords().size();
    usedCells_.clear();
    // The next hand starts once the user is ready, as the auto-ready countdown makes it.
    if (!pumpUntil([&] { return dealer->userReady(); })) {
        return false;
    }
    dealer->startHand();
    return true;
}

bool HandDriver::handOver() const
{
    // True as soon as the dealer has recorded the hand; the client may still be playing its
    // settlement, which finishHand waits for separately.
    return dealer->hands().size() > handsBefore_;
}

bool HandDriver::playUntilRound(int round)
{
    while (!handOver()) {
        if (!pumpUntil([&] { return handOver() || (screen() != nullptr && screen()->getCanOperate()); })) {
            return false;
        }
        // Returning before placeByTouch leaves this round's cards in the user's hand, so a test
        // can act in the middle of the round and then call finishHand.
        if (dealer->round() >= round) {
            return true;
        }
        placeByTouch();
    }
    return false;
}

bool HandDriver::finishHand(Play play)
{
    while (!handOver()) {
        const bool ready = pumpUntil([&] { return handOver() || (screen() != nullptr && screen()->getCanOperate()); });
        if (!ready || screen() == nullptr) {
            return false;
        }
        if (handOver()) {
            break;
        }
        // Touch play covers the ordinary rounds; when the Fantasyland screen is open the turn
        // timer does the work even with Play::Touches.
        if (play == Play::Touches && !screen()->isFantasyVisible()) {
            placeByTouch();
            continue;
        }
        // The turn timer places and submits; wait for the dealer to hear of it.
        const int round = dealer->round();
        if (!pumpUntil([&] { return handOver() || dealer->round() != round || !screen()->getCanOperate(); })) {
            return false;
        }
    }
    // The dealer's hand count runs ahead of the client, so the hand is finished here only when the
    // client has stored a new result record and its accounting has ended.
    return pumpUntil([&] {
        return ResultRecordModel::getInstance()->getResultRecords().size() > recordsBefore_ &&
               !GameAccountManager::getInstance()->getAccounting();
    });
}

void HandDriver::placeByTouch()
{
    if (checkBoardsEachRound) {
        compareBoardsNow();
    }
    std::vector<int> freeCells;
    for (int cell : kFillOrder) {
        if (std::find(usedCells_.begin(), usedCells_.end(), cell) == usedCells_.end()) {
            freeCells.push_back(cell);
        }
    }
    const size_t held = screen()->getUserPokers().size();
    // Five cards held means the opening round, where all are placed; otherwise two are placed.
    // Following kFillOrder, the opening fills cells 8 to 12, and the next rounds take 3 and 4, 5
    // and 6, 7 and 0, then 1 and 2: 5 + 4 * 2 = 13 cells.
    const size_t toPlace = held == 5 ? 5 : 2;
    for (size_t i = 0; i < toPlace && i < freeCells.size(); ++i) {
        drag(static_cast<int>(i), freeCells[i]);
        usedCells_.push_back(freeCells[i]);
    }
    // Counted before OK is pressed, so the wait below ends on this round's message and not on an
    // earlier one. The second wait lets the client close its input; otherwise the caller's loop
    // could take the same turn for a new one.
    const size_t sent = dealer->wire().framesWithId(15000).size();
    GameButtonManager::getInstance()->okCallback(nullptr);
    pumpUntil([&] { return dealer->wire().framesWithId(15000).size() > sent; });
    pumpUntil([&] { return !screen()->getCanOperate(); }, 2s);
}

void HandDriver::compareBoardsNow()
{
    // hands() holds finished hands, so the one in play is its size plus one: the first hand is
    // labelled 1.
    const std::string when = "hand " + std::to_string(dealer->hands().size() + 1) + " round " +
                             std::to_string(dealer->round()) + ", ";
    for (int uid : seatUids()) {
        const peer::DealerPeer::SeatState seat = dealer->seat(uid);
        if (seat.inFantasy || options.fourteen) {
            continue;
        }
        for (const std::string& difference : boardDifferences(seat)) {
            roundDifferences.push_back(when + difference);
        }
    }
}

std::vector<int> HandDriver::seatUids() const
{
    std::vector<int> uids = {options.userId};
    uids.insert(uids.end(), options.botIds.begin(), options.botIds.end());
    return uids;
}

// A drag that lands while the table still holds input (an effect or a flight still playing) is tried
// again a little later, as a person would.
void HandDriver::drag(int hand, int cell)
{
    engine::EventDispatcher* events = director->getEventDispatcher();
    MainGameLayer* table = screen();
    // The card's own cell tells whether the drop took, so a card already there gets no touch. Up
    // to 40 tries at 0.15 s each give the table about 6 s to accept input. Both points are worked
    // out afresh on each try because the card may have moved.
    for (int attempt = 0; attempt < 40 && table->getUserPokers()[hand]->getPos() != cell; ++attempt) {
        const engine::Vec2 from = table->convertToWorldSpace(table->getUserPokers()[hand]->getPosition());
        const engine::Vec2 to = table->convertToWorldSpace(table->getCellPoint(cell));
        events->dispatchTouchBegan(1, from);
        events->dispatchTouchMoved(1, to);
        events->dispatchTouchEnded(1, to);
        frames(0.15f);
    }
}

std::vector<std::string> HandDriver::boardDifferences(const peer::DealerPeer::SeatState& seat) const
{
    // Works in two passes, because each alone would miss a fault: the first looks for the dealer's
    // cards that are absent or wrong on screen, the second for visible cells the dealer has no
    // card for. With an empty dealer board only the second can report anything.
    std::vector<std::string> differences;
    const PokerSlotsNode* board = screen()->getPokerSlotsNode(clientSeatOf(seat.seat));
    const std::string who = "seat " + std::to_string(seat.seat) + " cell ";
    for (const auto& card : seat.board) {
        const PokerNode* node = board->getPokerNode(card.cell);
        if (!board->pokerIsVisible(card.cell) || node == nullptr) {
            differences.push_back(who + std::to_string(card.cell) + " is empty");
            continue;
        }
        const Poker shown = node->getPokerData();
        if (shown.getType() != card.suit || shown.getNum() != card.rank) {
            differences.push_back(who + std::to_string(card.cell) + " shows " + std::to_string(shown.getType()) +
                                  "/" + std::to_string(shown.getNum()) + ", dealt " + std::to_string(card.suit) +
                                  "/" + std::to_string(card.rank));
        }
    }
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        const bool placed = std::any_of(seat.board.begin(), seat.board.end(),
                                        [cell](const auto& card) { return card.cell == cell; });
        if (!placed && board->pokerIsVisible(cell)) {
            differences.push_back(who + std::to_string(cell) + " shows a card nobody placed");
        }
    }
    return differences;
}

} // namespace e2e
