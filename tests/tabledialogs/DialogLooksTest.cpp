// The result details, the card-type help and the invitation panel on a headless table with a stepped
// clock: what each draws, the stored records as they are shown, the help sheet's swipe, and the
// invitation panel's two forms. QUINTARA_LOOK_DIR names a folder to keep the rendered frames in.
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/IconCharMapLabelNode.h"
#include "common/ShadowSprite.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "gamedialog/CardTypeDialog.h"
#include "gamedialog/PrivateInviteDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamedialog/ResultPokerSlotsNode.h"
#include "gamedialog/SimplePokerNode.h"
#include "gamescene/PokerTypeNode.h"
#include "hall/BestHandNode.h"
#include "manager/GameDialogManager.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"
#include "utils/PokerUtil.h"
#include "privateroom/FriendItem.h"
#include "privateroom/PrivateRoomFriendsListTab.h"
#include "resources/ServerInterfaces.h"
#include "resources/TextureConstants.h"
#include "table/TableFixture.h"
#include "utils/LayoutUtil.h"

namespace {

namespace account = TextureConstants::image::en::gamescene::account;
using engine::Vec2;

constexpr int kLeftUid = 2001;

// Compares textures by identity: the cache hands out one shared texture for a path, so a sprite
// showing that picture holds the same one. The null check keeps a picture that failed to load from
// matching a sprite without a texture.
bool shows(const engine::Sprite* sprite, const std::string& path)
{
    const auto texture = engine::TextureCache::getInstance()->addImage(path);
    return texture != nullptr && sprite->getTexture() == texture;
}

// A board of thirteen distinct cards, cell by cell.
std::vector<Poker> board(int firstRank)
{
    std::vector<Poker> cards;
    for (int cell = 0; cell < 13; ++cell) {
        // Ranks run from 2 to 14 and wrap around, so thirteen cells give thirteen different ranks.
        // board(6) starts at 2 + 6 = 8, and its cell 12 holds 2 + 18 % 13 = 7.
        cards.emplace_back(cell % 4, 2 + (firstRank + cell) % 13, cell);
    }
    return cards;
}

// Builds one player's stored result. The board follows from the seat, seat 2 getting board(6), so
// a test can work out which card a cell must show without keeping the board.
std::unique_ptr<PlayerResultData> entry(const std::string& name, int seat, bool foul, std::vector<int> royalties,
                                        std::vector<SingleCompareResuleData> compares, int score, int64_t chips)
{
    GameResultData result(foul, false, {POKER_TYPE_PAIR, POKER_TYPE_STRAIGHT, POKER_TYPE_FLUSH}, std::move(royalties),
                          std::move(compares));
    result.setScore(score);
    result.setCoinNum(chips);
    return std::make_unique<PlayerResultData>(name, "2", "", seat, board(seat * 3), result);
}

// A two-player hand: the left seat (client seat 0) scoops the user, who fouled and was the dealer.
std::unique_ptr<ResultRecord> scoopedHand(int dealerSeat = 2)
{
    ResultRecord::PlayerResults entries;
    // The two entries mirror each other: each names the other player and that player's client
    // seat, and the user's amounts are the winner's with the sign turned. In the winner's
    // comparison 3 + 1 + 5 + 3 makes the 12 that stands before them.
    entries.push_back(entry("Winifred Longname-Smythe", 0, false, {2, 0, 4},
                            {SingleCompareResuleData(modeltest::kUserId, 2, 12, 3, 1, 5, 3, 1200)}, 12, 1200));
    entries.push_back(entry("me", 2, true, {0, 0, 0}, {SingleCompareResuleData(kLeftUid, 0, -12, -3, -1, -5, -3, -1200)},
                            -12, -1200));
    return std::make_unique<ResultRecord>(dealerSeat, std::move(entries));
}

// Seats two players at a three-seat desk, which leaves client seat 1 empty, and gives the tests
// short ways to reach a dialog, place a point and swipe. The table is not entered in SetUp, so a
// test can store hands or friends before the dialogs are built.
class DialogLooksTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        GameDeskModel::getInstance()->setDeskID(7);
        GameDeskModel::getInstance()->setDeskType(3);
        GameDeskModel::getInstance()->setGameType(GAME_TYPE_PINEAPPLE);
        GameDeskModel::getInstance()->setDeskState(DESK_STATE_IDLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
        seat(kLeftUid, 1, PLAYER_STATE_SEATED);
        PlayerModel::getInstance()->refreshClientSeats();
    }
    void TearDown() override {
        // The log sink goes first. A test may have set one that writes to its own local variables,
        // and these are gone by now if the test returned early, while the cleanup below may still
        // log.
        engine::Log::setSink({});
        MainGameManager::getInstance()->quit();
        FriendModel::getInstance()->clearData();
        TableFixture::TearDown();
    }
    void enterCentred() {
        enterTable();
        LayoutUtil::layoutParentCenter(MainGameManager::getInstance()->getGameLayer());
    }
    // An unchecked cast: the type given must be the one registered under the id. The three helpers
    // below keep each pair in one place.
    template <typename T>
    static T* dialog(int id) { return static_cast<T*>(GameDialogManager::getInstance()->getDialog(id)); }
    static ResultDetailDialog* detail() { return dialog<ResultDetailDialog>(GAME_DIALOG_RESULT_DETAIL); }
    static CardTypeDialog* cardTypes() { return dialog<CardTypeDialog>(GAME_DIALOG_CARD_TYPE); }
    static PrivateInviteDialog* invite() { return dialog<PrivateInviteDialog>(GAME_DIALOG_PRIVATE_INVITE); }
    static void addHand(std::unique_ptr<ResultRecord> record) {
        ResultRecordModel::getInstance()->addResultRecord(std::move(record));
    }
    // Turns a fraction of the node's size into a world position. y grows upwards, so (0, 1) is the
    // top left corner and (0.5, 0) the middle of the bottom edge.
    static Vec2 world(engine::Node* node, float fx, float fy) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width * fx, size.height * fy));
    }
    static void keep(const engine::Image& frame, const std::string& name) {
        // Without the variable nothing is written, so the pictures are optional and no check
        // depends on them.
        if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
            EXPECT_TRUE(frame.saveToPNG(std::string(folder) + "/" + name));
        }
    }
    // Sends one whole touch through the dispatcher, so the dialog has to claim it as it would a
    // real finger. The step at the end is long enough for a closing sheet to disappear.
    void swipe(const Vec2& from, const Vec2& to) {
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(4, from);
        events->dispatchTouchMoved(4, to);
        events->dispatchTouchEnded(4, to);
        step(0.6f);
    }
    // An empty panel still draws its thirteen card frames but no cards. For the marks, scoops and
    // type labels it checks one of each kind as a sample.
    static void expectCleared(ResultPokerSlotsNode* panel) {
        for (int cell = 0; cell < BestHandNode::CELL_COUNT; ++cell) {
            EXPECT_FALSE(panel->getBestHand()->getPokerNode(cell)->isVisible());
            EXPECT_TRUE(panel->getBestHand()->getFrame(cell)->isVisible());
        }
        for (engine::Node* part : {static_cast<engine::Node*>(panel->getNameLabel()),
                                   static_cast<engine::Node*>(panel->getDealer()),
                                   static_cast<engine::Node*>(panel->getFoulBanner()),
                                   static_cast<engine::Node*>(panel->getChips()),
                                   static_cast<engine::Node*>(panel->getScoop(0)),
                                   static_cast<engine::Node*>(panel->getRowMark(1, 2)),
                                   static_cast<engine::Node*>(panel->getPokerType(0))}) {
            EXPECT_FALSE(part->isVisible());
        }
    }
};

TEST_F(DialogLooksTest, WithoutStoredHandsTheDetailsSayNoRecord)
{
    enterCentred();
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_RESULT_DETAIL);
    step(0.3f);
    ASSERT_TRUE(detail()->getIsShow());
    EXPECT_EQ(detail()->getPage(), 0);
    EXPECT_TRUE(detail()->getEmptyLabel()->isVisible());
    EXPECT_EQ(detail()->getEmptyLabel()->getString(), "No hand record now!");
    EXPECT_FALSE(detail()->getBadge()->isVisible());
    EXPECT_FALSE(detail()->getPageLabel()->isVisible());
    EXPECT_FALSE(detail()->getLeftArrow()->isVisible());
    EXPECT_FALSE(detail()->getRightArrow()->isVisible());
    // With no record, all three panels must be empty, including the two whose seats are taken.
    for (int seat = 0; seat < 3; ++seat) {
        expectCleared(detail()->getResultNode(seat));
    }
    EXPECT_EQ(detail()->getShadow()->getOpacity(), 0); // no shade
    keep(director->renderToImage(), "result_detail_empty.png");
}

TEST_F(DialogLooksTest, AStoredHandShowsMarksScoopsFoulAndDealerAsRecorded)
{
    // Stored before the table is entered and the dialog opened; as the only hand it gives page
    // 1/1.
    addHand(scoopedHand());
    enterCentred();
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_RESULT_DETAIL);
    step(0.3f);
    const engine::Image frame = director->renderToImage();
    keep(frame, "result_detail.png");
    EXPECT_EQ(detail()->getPageLabel()->getString(), "1/1");
    EXPECT_FALSE(detail()->getLeftArrow()->isVisible());
    EXPECT_FALSE(detail()->getRightArrow()->isVisible());

    ResultPokerSlotsNode* left = detail()->getResultNode(0);
    ResultPokerSlotsNode* user = detail()->getResultNode(2);
    // The left seat's left column compares with the user: three rows won and the scoop beside it.
    for (int row = 0; row < 3; ++row) {
        // The same comparison is seen from both sides: a row the left player won is a row the user
        // lost, and the scoop pictures below pair up in the same way.
        EXPECT_TRUE(shows(left->getRowMark(ResultPokerSlotsNode::SIDE_LEFT, row), account::ROW_WIN_1));
        EXPECT_FALSE(left->getRowMark(ResultPokerSlotsNode::SIDE_RIGHT, row)->isVisible()); // nobody at seat 1
        EXPECT_TRUE(shows(user->getRowMark(ResultPokerSlotsNode::SIDE_LEFT, row), account::ROW_LOSE_1));
    }
    EXPECT_TRUE(shows(left->getScoop(ResultPokerSlotsNode::SIDE_LEFT), account::SCOOP_3));
    EXPECT_FALSE(left->getScoop(ResultPokerSlotsNode::SIDE_RIGHT)->isVisible());
    EXPECT_TRUE(shows(user->getScoop(ResultPokerSlotsNode::SIDE_LEFT), account::SCOOPED_3));
    // Royalties label their rows unless the board is fouled.
    EXPECT_TRUE(left->getPokerType(0)->isVisible());
    // The stored royalties are 2, 0 and 4. A row with 0 gets no label, and the last one reads
    // ":4".
    EXPECT_FALSE(left->getPokerType(1)->isVisible());
    EXPECT_TRUE(left->getPokerType(2)->isVisible());
    EXPECT_EQ(left->getPokerType(2)->getScoreLabel()->getString(), ":4");
    EXPECT_FALSE(left->getFoulBanner()->isVisible());
    EXPECT_TRUE(user->getFoulBanner()->isVisible());
    EXPECT_TRUE(user->getFoulIcon()->isVisible());
    // The user's royalties are all 0 as well as the board being fouled, so the label is absent on
    // both counts.
    EXPECT_FALSE(user->getPokerType(2)->isVisible());
    EXPECT_TRUE(user->getDealer()->isVisible());
    EXPECT_FALSE(left->getDealer()->isVisible());
    // Names are cut to the panel; the cards are the stored board's.
    EXPECT_EQ(left->getNameLabel()->getString().substr(left->getNameLabel()->getString().size() - 3), "...");
    // Cell 12 of the user's board has rank 7, which ties the panel to the entry stored for seat 2.
    EXPECT_EQ(user->getBestHand()->getPokerNode(12)->getRank(), board(6)[12].getNum());
    EXPECT_TRUE(user->getChips()->isVisible());
    expectCleared(detail()->getResultNode(1)); // a two-player table

    // Placed as the panel's corners say: the opponents from the top corners, the user at the bottom.
    engine::Node* framePanel = detail()->getFrame();
    // World y grows upwards, so 55 below the panel's top edge is a subtraction, while 15 above its
    // bottom edge is an addition.
    EXPECT_NEAR(world(left, 0, 1).x, world(framePanel, 0, 1).x + 40, 0.5f);
    EXPECT_NEAR(world(left, 0, 1).y, world(framePanel, 0, 1).y - 55, 0.5f);
    EXPECT_NEAR(world(user, 0.5f, 0).y, world(framePanel, 0.5f, 0).y + 15, 0.5f);
    // The user's own panel is larger than an opponent's.
    EXPECT_EQ(user->getContentSize(), engine::Size(320, 308));
    EXPECT_EQ(left->getContentSize(), engine::Size(266, 266));
}

TEST_F(DialogLooksTest, FivePagesOpenAtTheNewestAndPageBothWays)
{
    // The dealer seats run 0, 1, 2, 0, 1, so the first and the last page can be told apart by
    // their dealer mark.
    for (int dealer = 0; dealer < 5; ++dealer) {
        addHand(scoopedHand(dealer % 3));
    }
    enterCentred();
    detail()->show();
    step(0.3f);
    EXPECT_EQ(detail()->getPageLabel()->getString(), "5/5");
    EXPECT_TRUE(detail()->getLeftArrow()->isVisible());
    EXPECT_FALSE(detail()->getRightArrow()->isVisible());
    // Four presses lead from 5/5 to 1/5. At either end the arrow that would lead past it is
    // hidden.
    for (int i = 0; i < 4; ++i) {
        detail()->getLeftArrow()->activate();
    }
    EXPECT_EQ(detail()->getPageLabel()->getString(), "1/5");
    EXPECT_FALSE(detail()->getLeftArrow()->isVisible());
    EXPECT_TRUE(detail()->getRightArrow()->isVisible());
    EXPECT_FALSE(detail()->getResultNode(2)->getDealer()->isVisible()); // hand 1's dealer sat at seat 0
    EXPECT_TRUE(detail()->getResultNode(0)->getDealer()->isVisible());
}

TEST_F(DialogLooksTest, AnEntryOutsideTheThreeSeatsIsSkippedWithALogLine)
{
    std::mutex lock;
    std::vector<std::string> lines;
    // The sink holds lines and lock by reference, so it is taken off again below, before the
    // collected lines are read without the lock.
    engine::Log::setSink([&](const std::string& line) {
        std::lock_guard<std::mutex> guard(lock);
        lines.push_back(line);
    });
    ResultRecord::PlayerResults entries;
    // Seat 5 has no panel among the three. The entry must be passed over without spoiling the
    // valid one after it, which is why the stray comes first.
    entries.push_back(entry("stray", 5, false, {0, 0, 0}, {}, 0, 0));
    entries.push_back(entry("me", 2, false, {0, 0, 0}, {}, 3, 300));
    addHand(std::make_unique<ResultRecord>(-1, std::move(entries)));
    enterCentred();
    detail()->show();
    step(0.3f);
    engine::Log::setSink({});
    EXPECT_TRUE(detail()->getResultNode(2)->getNameLabel()->isVisible());
    bool logged = false;
    for (const std::string& line : lines) {
        // Looks only for the seat number, so the rest of the message may change freely.
        logged = logged || line.find("seat 5") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    for (int seat = 0; seat < 2; ++seat) {
        expectCleared(detail()->getResultNode(seat));
    }
}

TEST_F(DialogLooksTest, TheTutorialsDetailsShowItsHandAndHoldTheCloseButtonBriefly)
{
    enterCentred();
    ResultDetailDialog* tutorial = ResultDetailDialog::create();
    layer->addChild(tutorial);
    // The test keeps ownership and the dialog gets a bare pointer, so the hand has to outlive its
    // use there. It is never added to the stored hands, and the dialog must show it all the same.
    const std::unique_ptr<ResultRecord> hand = scoopedHand(0);
    int closes = 0;
    tutorial->setTutorialResult(hand.get(), [&closes](engine::Ref*) { ++closes; });
    tutorial->show();
    EXPECT_EQ(tutorial->getPageLabel()->getString(), "1/1");
    EXPECT_TRUE(tutorial->getResultNode(0)->getDealer()->isVisible());
    EXPECT_FALSE(tutorial->getCloseBtn()->isEnabled());
    // The button is still off after 1.0 second and on after 1.3, so the delay ends somewhere
    // between. The check leaves that margin so it does not hang on a single frame.
    step(1.0f);
    EXPECT_FALSE(tutorial->getCloseBtn()->isEnabled());
    step(0.3f);
    EXPECT_TRUE(tutorial->getCloseBtn()->isEnabled());
    tutorial->getCloseBtn()->activate();
    // With a callback given, the button only calls it. Whoever supplied the callback decides when
    // the dialog goes away.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(tutorial->getIsShow()); // the tutorial closes it itself
}

TEST_F(DialogLooksTest, TheCardTypeSheetHoldsTheRoyaltyTables)
{
    enterCentred();
    CardTypeDialog* sheet = cardTypes();
    EXPECT_EQ(sheet->getContentSize(), engine::Size(1004, 510));
    // Thirteen rows of three cards, nine rows of two and ten hands of five make 39 + 18 + 50 = 107
    // cards, stored in that order. The indexes below rely on it.
    EXPECT_EQ(sheet->getCards().size(), 13u * 3 + 9 * 2 + 10 * 5);
    // The first 13 labels belong to the threes and the next 9 to the pairs, so 21 is the last
    // pair's label. The other 13, from 22 to 34, belong to the hands of five.
    EXPECT_EQ(sheet->getNumberLabels().size(), 35u);
    EXPECT_EQ(sheet->getHeaders().size(), 7u);
    EXPECT_EQ(sheet->getTypeNames().size(), 10u);
    EXPECT_EQ(sheet->getHeaders()[5]->getString(), "Middle");

    // Row 0 on the left: three aces and 22; row 10 of the second column: a pair of sixes and 1.
    const auto& cards = sheet->getCards();
    const auto& numbers = sheet->getNumberLabels();
    EXPECT_EQ(cards[0]->getRank(), 1);
    EXPECT_EQ(cards[2]->getSuit(), SUIT_CLUB);
    EXPECT_EQ(numbers[0]->getString(), "22");
    // Index 39 + 18 - 1 = 56 is the second card of the ninth pair. Its middle must be level with
    // its label, which shows that cards and numbers use the same row height.
    const SimplePokerNode* lastPair = cards[13 * 3 + 9 * 2 - 1];
    EXPECT_EQ(lastPair->getRank(), 6);
    EXPECT_EQ(lastPair->getSuit(), SUIT_HEART);
    EXPECT_EQ(numbers[21]->getString(), "1");
    EXPECT_NEAR(lastPair->getBoundingBox().getMidY(), numbers[21]->getBoundingBox().getMidY(), 0.01f);
    EXPECT_EQ(numbers[22]->getString(), "50");
    EXPECT_EQ(numbers[34]->getString(), "2");
    // Index 57, the first card after the pairs, opens the top row of five-card hands.
    const SimplePokerNode* royalFlush = cards[13 * 3 + 9 * 2];
    EXPECT_EQ(royalFlush->getSuit(), SUIT_SPADE);
    EXPECT_EQ(royalFlush->getRank(), 1);
    EXPECT_NEAR(royalFlush->getBoundingBox().getMidX(), 487, 0.01f);
    // Measured down from the top edge of a sheet 510 high, which puts the card's middle at 453.5.
    EXPECT_NEAR(royalFlush->getBoundingBox().getMidY(), 510 - 56.5f, 0.01f);
    EXPECT_FLOAT_EQ(royalFlush->getScale(), 0.28f);
    EXPECT_FALSE(royalFlush->getShadowSprite()->isVisible());

    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CARD_TYPE);
    step(0.6f);
    EXPECT_EQ(sheet->getShadow()->getOpacity(), 0);
    keep(director->renderToImage(), "card_types.png");
    // Once open, the sheet rests with its bottom edge on the bottom of the screen.
    EXPECT_NEAR(world(sheet, 0.5f, 0).y, 0, 0.5f);
}

TEST_F(DialogLooksTest, OnlyADownwardSwipeBegunOnTheSheetClosesIt)
{
    enterCentred();
    CardTypeDialog* sheet = cardTypes();
    sheet->show();
    step(0.6f);
    const Vec2 inside = world(sheet, 0.5f, 0.5f);
    // One swipe and what it must do. enabled goes to setEnableClose() before the swipe, and closes
    // tells whether the sheet should be gone afterwards.
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 to;
        bool enabled;
        bool closes;
    };
    // A single point down is too little to count as a swipe, while the last case drifts 30
    // sideways on its way 100 down and still closes. Only that case closes the sheet, so the ones
    // before it all start with it open.
    for (const Case& c : {Case{"a tap", inside, inside, true, false},
                          Case{"sideways", inside, inside + Vec2(200, 0), true, false},
                          Case{"one point down", inside, inside + Vec2(0, -1), true, false},
                          Case{"upwards", inside, inside + Vec2(0, 100), true, false},
                          Case{"down while switched off", inside, inside + Vec2(0, -100), false, false},
                          Case{"down", inside, inside + Vec2(30, -100), true, true}}) {
        SCOPED_TRACE(c.what);
        sheet->setEnableClose(c.enabled);
        swipe(c.from, c.to);
        EXPECT_EQ(sheet->isVisible(), !c.closes);
        // Opened again so that the touches after the loop also start from a visible sheet.
        if (c.closes) {
            sheet->show();
            step(0.6f);
        }
    }
    // A touch begun beside the sheet is not taken (it goes on to the table), and a tracked touch
    // from before does not carry over to it.
    engine::Touch tracked(8, inside);
    // This touch is accepted and deliberately never ended, so the sheet still has a start point on
    // record when the next touch arrives.
    ASSERT_TRUE(sheet->onTouchBegan(&tracked));
    // The sheet is 1004 wide on a screen of 1024, so x = 4 lies in the strip beside it.
    engine::Touch beside(9, Vec2(4, 400));
    EXPECT_FALSE(sheet->onTouchBegan(&beside));
    beside.moveTo(Vec2(4, 100));
    // The touch went down by 300 and would close the sheet if the end were measured without asking
    // whether this touch had been taken.
    sheet->onTouchEnded(&beside);
    step(0.6f);
    EXPECT_TRUE(sheet->isVisible());
    // A cancelled downward swipe counts as an ended one.
    engine::Touch cancelled(10, inside);
    ASSERT_TRUE(sheet->onTouchBegan(&cancelled));
    cancelled.moveTo(inside + Vec2(0, -50));
    sheet->onTouchCancelled(&cancelled);
    step(0.6f);
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(DialogLooksTest, TheInvitePanelOpensBesideEitherSeatWithTheNarrowHalfOverTheButton)
{
    // Feeds the friend list as a server answer would. Both friends are online and so can be
    // invited, and the second has a long name for the row to cope with.
    FriendModel::getInstance()->processResult(
        ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND,
        nlohmann::ordered_json::array({{{"userid", 3001}, {"name", "Ada"}, {"online", 1}, {"icon", "4"}},
                                       {{"userid", 3003}, {"name", "Bartholomew Featherstonehaugh"}, {"online", 1}, {"icon", "7"}}}),
        nullptr);
    enterCentred();
    PrivateInviteDialog* panel = invite();
    struct Case {
        bool left;
        float seam;
        float firstWidth;
        const char* picture;
    };
    // The panel is 298 wide and its two background halves meet at the seam. On the left side they
    // measure 50 and 248, on the right 248 and 50.
    for (const Case& c : {Case{true, 50, 50, "invite_left.png"}, Case{false, 248, 248, "invite_right.png"}}) {
        SCOPED_TRACE(c.picture);
        GameDialogManager::getInstance()->showInviteDialog(c.left);
        step(0.3f);
        ASSERT_TRUE(panel->getIsShow());
        // The anchor sits on the seam at the top edge, at 50 / 298 or 248 / 298 of the width, so
        // the panel grows out of that point when it opens.
        EXPECT_EQ(panel->getAnimationNode()->getAnchorPoint(), Vec2(c.seam / 298, 1));
        EXPECT_FLOAT_EQ(panel->getBgLeft()->getContentSize().width, c.firstWidth);
        EXPECT_FLOAT_EQ(panel->getBgRight()->getContentSize().width, 298 - c.firstWidth);
        if (c.left) {
            EXPECT_NEAR(world(panel, 0, 1).x, 21, 0.5f);
        } else {
            // Mirrors the left case: the right edge keeps the same distance of 21 from the right
            // side of the screen.
            EXPECT_NEAR(world(panel, 1, 1).x, 1024 - 21, 0.5f);
        }
        // The top edge lies at 614 - 164 = 450 for both sides.
        EXPECT_NEAR(world(panel, 0, 1).y, 614 - 164, 0.5f);
        EXPECT_EQ(panel->getShadow()->getOpacity(), 0);
        ASSERT_EQ(panel->getFriendList()->getItems().size(), 2u);
        // Selects the first row so that the kept picture shows a chosen and an unchosen friend
        // together.
        panel->getFriendList()->getItems()[0]->showSelected(true);
        keep(director->renderToImage(), c.picture);
        // The same call closes a panel that is open, so each side is left closed before the other
        // one is tried.
        GameDialogManager::getInstance()->showInviteDialog(c.left);
        step(0.3f);
        EXPECT_FALSE(panel->isVisible());
    }
    // With nobody to invite the list says so.
    FriendModel::getInstance()->clearData();
    GameDialogManager::getInstance()->showInviteDialog(true);
    step(0.3f);
    EXPECT_TRUE(panel->getFriendList()->getItems().empty());
    EXPECT_TRUE(panel->getFriendList()->getEmptyLabel()->isVisible());
    EXPECT_EQ(panel->getFriendList()->getEmptyLabel()->getString(), "No friend is online.");
    keep(director->renderToImage(), "invite_empty.png");
}

} // namespace
