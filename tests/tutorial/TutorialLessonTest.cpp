// The two lessons on the lesson table over the lobby, driven only by injected touches and keys on the
// stepped clock, then the completion road: the report to the loopback web service and the seat at the
// loopback dealer's table. Also the ways out that must send nothing, and the lesson's back-key rules.
#include "app/AppFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "common/OnOffBtn.h"
#include "engine/Armature.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyCode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamedialog/CardTypeDialog.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamedialog/ResultPokerSlotsNode.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "hall/HallLayer.h"
#include "hall/SettingDialog.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/DealerPeer.h"
#include "peer/WebServicePeer.h"
#include "resources/RUtils.h"
#include "rules/CardTypeNode.h"
#include "socket/RequestResponseManager.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTipNode.h"
#include "utils/LocalDataManager.h"

using apptest::AppFixture;
using engine::Vec2;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

constexpr int kUserId = 1000;
constexpr int64_t kChips = 5000;
// The two desks of stake 50 in configuration(), one for each kind of lesson. The tests expect
// these ids as strings, "14" and "24", in the request for a game server.
constexpr int kPineappleDesk = 14;
constexpr int kFourteenDesk = 24;

// Builds one row of cfg_desk. In the rows below, type 1 goes with the Pineapple desk and type 2
// with the fourteen-card one, matching the type sent when a lesson seats the user.
Json desk(int did, int type, int seats, int stake, int64_t minBuyIn, int64_t maxBuyIn)
{
    return {{"did", did},          {"type", type},         {"seat", seats},        {"level", 2},
            {"smallblind", stake}, {"minbuyin", minBuyIn}, {"maxbuyin", maxBuyIn}, {"fee", 0},
            {"validate", 1}};
}

// The lowest stake, 50, has a table of each kind; the fourteen-card one of stake 100 must not be chosen.
Json configuration()
{
    // The order of the rows matters: the last test removes the fourteen-card desk of stake 50 by
    // its index, 4. Both desks of stake 50 ask for at least 900 chips, so kChips is enough and the
    // 100 chips of that test are not.
    Json desks = Json::array({desk(11, 1, 3, 100, 2000, 40000), desk(kPineappleDesk, 1, 3, 50, 900, 9000),
                              desk(13, 1, 3, 500, 9000, 0), desk(21, 2, 3, 100, 3000, 60000),
                              desk(kFourteenDesk, 2, 3, 50, 900, 9000)});
    return {{"dataversion", 2147483647}, {"constants", {{"url", Json::object()}}}, {"data", {{"cfg_desk", desks}}}};
}

// One server for the whole test process, started at first use. Its script and its list of received
// requests outlive a test, which is why SetUp clears both.
peer::WebServicePeer& web()
{
    static peer::WebServicePeer instance;
    return instance;
}

// Gives a card as "type:num", for example "3:14", so that two cards compare by value whatever cell
// they lie in and a failed check prints something readable.
std::string cardName(const Poker& card)
{
    return std::to_string(card.getType()) + ":" + std::to_string(card.getNum());
}

// Puts the client in front of the loopback web service with a known user, purse and desk table,
// and offers helpers that play a lesson as a user would. Time passes only through the frames the
// helpers run, so each tap or step also moves the lesson's timers on.
class TutorialLessonTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        web().resetScript();
        web().clearReceived();
        // Only the url is changed on a copy of the current settings, so the other transfer
        // settings stay as they were.
        RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
        transfer.url = web().url();
        RequestController::getInstance()->setTransferSettings(transfer);
        RequestController::getInstance()->reset();
        RequestResponseManager::getInstance()->onResume();
        GameModel* game = GameModel::getInstance();
        game->clearAllGameData();
        // The usual start is a first run of the Pineapple lesson with the Fantasyland one already
        // done, which keeps the lobby out of guide mode. Tests that want another start change
        // these flags after SetUp and before enterLobby().
        game->setFinishPineappleTutorial(false);
        game->setFinishFantasyTutorial(true);
        LocalDataManager::getInstance()->saveConfigVersion(0);
        // The stored version was set to 0 just above, below the dataversion of this configuration.
        ConfigModel::getInstance()->responseLoadConfigs(configuration());
        UserModel::getInstance()->initUser(kUserId, "sess-1000");
        UserModel::getInstance()->getUser()->setUserName("Rowan");
        UserModel::getInstance()->getUser()->setCoin(kChips);
        HallManager* hall = HallManager::getInstance();
        hall->initManager();
        hall->setNeedTipEditUserInfo(false);
        hall->setNeedLoadAfterDesk(false);
        hall->setHasShowPoster(true);
        drainNotices();
        UpdaterManager::getInstance()->start();
    }
    // The connections are left while the application is still up; the base class takes it down
    // afterwards.
    void TearDown() override
    {
        leaveTheServers();
        AppFixture::TearDown();
    }

    // Stepped-clock frames until the condition holds, at most the given script time.
    bool stepUntil(const std::function<bool()>& done, float seconds = 10)
    {
        // The condition is tested before each frame, so one that already holds costs no time. With
        // 60 frames to a second, a limit of 2 allows 120 frames, and the last return tests once
        // more after the final frame.
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) {
            frames(1);
        }
        return done();
    }
    // The added half rounds to the nearest frame: 4.2 seconds give 252 frames even if the float
    // product falls just under that number.
    void step(float seconds) { frames(int(seconds * 60 + 0.5f)); }

    // Has to run before open(), which hands the lobby layer to the tutorial manager. The 45 frames
    // are three quarters of a second, after which the lobby must be the running layer.
    HallLayer* enterLobby()
    {
        VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
        frames(45);
        HallLayer* lobby = HallManager::getInstance()->getHallLayer();
        EXPECT_EQ(lobby, runningLayer());
        return lobby;
    }
    static TutorialDialog* lesson() { return TutorialManager::getInstance()->getDialog(); }
    // Opens a lesson directly, without the settings dialog. A failed ASSERT here ends only this
    // helper and not the calling test, as in the other helpers that use one.
    void open(int type)
    {
        TutorialManager::getInstance()->initTutorialiDalog(type, HallManager::getInstance()->getHallLayer());
        ASSERT_NE(lesson(), nullptr);
        step(0.5f);
    }

    // The bounding box is in the parent's coordinates, so the parent does the conversion and the
    // node must have one. x and y are fractions of the box: with a left edge at 100 and a width of
    // 40, x = 0.5 gives 120.
    static Vec2 world(engine::Node* node, float x = 0.5f, float y = 0.5f)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(
            Vec2(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y));
    }
    // Press and release come at the same point with the same touch id, with a frame after each, so
    // a tap takes two frames of the lesson's time.
    void tap(const Vec2& at)
    {
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(1, at);
        frames(1);
        events->dispatchTouchEnded(1, at);
        frames(1);
    }
    // The centre is worked out once, before the press; a node that moves during the tap is not
    // followed.
    void tap(engine::Node* node) { tap(world(node)); }
    void backKey()
    {
        director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
        frames(1);
    }
    // The tip's Next once it shows, then the step it leads to.
    void next()
    {
        // The wait of up to 15 seconds covers steps that show the tip only after an animation.
        // Steps that go on by another control, such as a turn's OK or the detail button, never
        // satisfy it, so next() must not be used there.
        TutorialTipNode* tip = lesson()->getTipNode();
        const int before = lesson()->getStep();
        ASSERT_TRUE(stepUntil([tip] { return tip->isVisible() && tip->getNextButton()->isVisible(); }, 15))
            << "no Next at step " << before;
        tap(tip->getNextButton());
        ASSERT_EQ(lesson()->getStep(), before + 1);
    }
    // Drags every card of the turn, dropping it far from its cell, then presses the table's OK.
    void placeTurn(int cards)
    {
        TutorialDialog* dialog = lesson();
        // Cards go one at a time: the dialog arms a card, the drag is sent as raw touches, and the
        // loop waits for the card to show on the board before it asks for the next one.
        PokerSlotsNode* board = dialog->getBoards()[TutorialDialog::USER_BOARD];
        for (int i = 0; i < cards; ++i) {
            ASSERT_TRUE(stepUntil([dialog] { return dialog->getIsDragArmed(); }, 15)) << "card " << i;
            // Checked before each drag, so OK has to stay off until the last card of the turn is
            // down.
            EXPECT_FALSE(dialog->getOkBtn()->isEnabled()) << "OK before the last card";
            PokerNode* card = dialog->getCurCard();
            // Copied before the drag, because the dialog may have gone on to another current card
            // by the time the drop is checked.
            const Poker expected = card->getPokerData();
            engine::EventDispatcher* events = director->getEventDispatcher();
            const Vec2 from = world(card);
            events->dispatchTouchBegan(1, from);
            frames(1);
            // The drop point is the same for every card, so the cell where a card ends can come
            // only from the position in its own data.
            events->dispatchTouchMoved(1, Vec2(60, 560));
            frames(1);
            events->dispatchTouchEnded(1, Vec2(60, 560));
            ASSERT_TRUE(stepUntil([board, expected] { return board->pokerIsVisible(expected.getPos()); }, 2));
            EXPECT_EQ(cardName(board->getPokerNode(expected.getPos())->getPokerData()), cardName(expected));
        }
        EXPECT_TRUE(dialog->getOkBtn()->isEnabled());
        EXPECT_TRUE(dialog->getArrow()->isVisible());
        const int before = dialog->getStep();
        tap(dialog->getOkBtn());
        EXPECT_EQ(dialog->getStep(), before + 1);
    }
    // The Fantasyland layer's guided sub-steps: at each one the single control that answers is pressed,
    // until its OK has moved the lesson on.
    void arrangeFantasyHand()
    {
        // No order of buttons is written down here. Each pass looks for the control that answers,
        // presses it and looks again, so the helper follows whatever sub-steps the layer goes
        // through.
        TutorialFantasyLayer* layer = lesson()->getFantasyLayer();
        const int before = lesson()->getStep();
        // The limit of 40 presses ends the loop if the layer never lets the lesson go on; the
        // check after the loop then fails.
        for (int guard = 0; guard < 40 && lesson()->getStep() == before; ++guard) {
            engine::Node* only = nullptr;
            int answering = 0;
            std::vector<engine::Node*> controls(layer->getTypeBar()->getButtons().begin(),
                                                layer->getTypeBar()->getButtons().end());
            controls.insert(controls.end(), layer->getPutButtons().begin(), layer->getPutButtons().end());
            controls.push_back(layer->getOkButton());
            for (engine::Node* node : controls) {
                auto* button = static_cast<BaseButton*>(node);
                if (button->isVisible() && button->isEnabled()) {
                    only = node;
                    ++answering;
                }
            }
            OnOffBtn* sort = layer->getSortButton();
            // The sort switch is not a BaseButton. Whether it answers is read from the menu that
            // holds its "on" button, which must be visible and enabled along with the switch
            // itself.
            auto* sortMenu = static_cast<engine::Menu*>(sort->getOnButton()->getParent());
            if (sort->isVisible() && sortMenu->isVisible() && sortMenu->isEnabled()) {
                only = sort;
                ++answering;
            }
            // None answering means the lesson is stuck, and two mean that the guide leaves a wrong
            // choice open. The check also makes sure that a control was found before it is tapped.
            ASSERT_EQ(answering, 1) << "sub-step " << layer->getSubStep();
            tap(only);
            // Gives the layer time to set up the next sub-step before its controls are read again.
            // It also runs after the final OK, so the caller's next wait starts about 0.3 seconds
            // into the new step.
            step(0.3f);
        }
        ASSERT_EQ(lesson()->getStep(), before + 1);
    }
    // Collects the arguments of every received command with this method, in order of arrival. One
    // request can carry several commands, so each list is searched. Comparing the whole result
    // with a vector of one entry also proves that the command was sent exactly once.
    static std::vector<Json> sent(const std::string& method)
    {
        std::vector<Json> args;
        for (const auto& request : web().received()) {
            if (!request.json.is_object() || !request.json["args"].contains("commands")) {
                continue;
            }
            for (const auto& command : request.json["args"]["commands"]) {
                if (command.value("method", "") == method) {
                    args.push_back(command["args"]);
                }
            }
        }
        return args;
    }
    // Both the layer id and the type of the running layer must agree, so a switch that has changed
    // only one of them does not count yet.
    bool atTable()
    {
        return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_GAME &&
               dynamic_cast<MainGameLayer*>(runningLayer()) != nullptr;
    }
    // The stake, the desk id and the chips have to match configuration() and the user made in
    // SetUp, because the client comes to the dealer with those values.
    static peer::DealerPeer::Options dealerOptions(int deskConfigId, bool fourteen)
    {
        peer::DealerPeer::Options options;
        options.userId = kUserId;
        options.deskConfigId = deskConfigId;
        options.stake = 50;
        options.fourteen = fourteen;
        options.chips = kChips;
        options.turnMillis = 10000;
        return options;
    }
    // Answers the client's request for a game server with the dealer's port on this machine. It
    // has to be scripted before the lesson's last OK, which sets off that request.
    static void serveAt(unsigned short port)
    {
        web().setResult("Game", "choseGameServer",
                        {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", 0}});
    }
    // Saves the current frame for a person to look at; the test checks only that the picture was
    // written, not what it shows.
    void render(const std::string& name)
    {
        const char* folder = std::getenv("QUINTARA_RENDER_DIR");
        const std::string path = (folder != nullptr ? std::string(folder) : apptest::dumpFolder()) + "/" + name + ".png";
        EXPECT_TRUE(director->saveFrameToPNG(path)) << path;
    }
    // Moves the lesson to its closing step by its callbacks, letting each step's timed work start.
    void finishByCallbacks()
    {
        TutorialDialog* dialog = lesson();
        const bool pineapple = dialog->getTutorialType() == TUTORIAL_TYPE_PINEAPPLE;
        // The steps that end with the table's or the layer's OK: 7 to 11 are the five turns and 20
        // is the arranged Fantasyland hand; in the other lesson only step 34 is of this kind. All
        // others, step 17 with its detail button included, go on by Next's callback.
        const std::set<int> byOk = pineapple ? std::set<int>{7, 8, 9, 10, 11, 20} : std::set<int>{34};
        const int last = pineapple ? 23 : 36;
        // The closing step is itself run, so the lesson ends one past it, at 24 or 37. Each
        // callback must move the step on, as nothing else ends the loop.
        while (dialog->getStep() <= last) {
            if (byOk.count(dialog->getStep()) != 0) {
                dialog->okCallback(nullptr);
            } else {
                dialog->nextBtnCallback(nullptr);
            }
            frames(30, 0.1f);
        }
        frames(30);
    }
};

} // namespace

// Plays all 24 steps in order, with the waits between them fitted to the lesson's own timers, so
// an added step() or tap can shift a later timed check. The dealer and the scripted answer are
// ready long before the last OK needs them.
TEST_F(TutorialLessonTest, PineappleLessonRunsByTouchesReportsOnceAndSeatsTheUserAtTheLowestStake)
{
    HallLayer* lobby = enterLobby();
    // The settings dialog's tutorial button opens the Pineapple lesson.
    tap(lobby->getSettingBtn());
    auto* settings = dynamic_cast<SettingDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_SETTING));
    ASSERT_NE(settings, nullptr);
    // The tutorial button is pressed only after the settings dialog has finished its opening
    // animation.
    ASSERT_TRUE(stepUntil([settings] { return settings->isVisible() && !settings->isShowing(); }, 2));
    tap(settings->getTutorialBtn());
    ASSERT_NE(lesson(), nullptr);
    TutorialDialog* dialog = lesson();
    step(0.5f);
    EXPECT_TRUE(TutorialManager::getInstance()->isVisible());
    EXPECT_EQ(dialog->getStep(), 0);
    EXPECT_EQ(dialog->getTipNode()->getLabel()->getString(), RUtils::getInstance()->getString(R::string::tutorial_welcome));
    EXPECT_EQ(dialog->getSeats()[1]->getCoin(), kChips) << "the user's real chips on a first run";
    EXPECT_FALSE(dialog->getSeats()[0]->isVisible());

    peer::DealerPeer dealer(dealerOptions(kPineappleDesk, false));
    serveAt(dealer.port());

    next(); // 1
    next(); // 2: the demonstration board
    // The board nodes stay the same through the lesson, so these two pointers serve for the
    // demonstration, the turns and the Fantasyland result alike.
    PokerSlotsNode* mine = dialog->getBoards()[TutorialDialog::USER_BOARD];
    PokerSlotsNode* theirs = dialog->getBoards()[TutorialDialog::LEFT_BOARD];
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) EXPECT_TRUE(mine->pokerIsVisible(cell));
    next(); // 3: the swap ends in a foul
    step(2.6f);
    EXPECT_EQ(cardName(mine->getPokerNode(2)->getPokerData()), "1:14");
    EXPECT_EQ(cardName(mine->getPokerNode(7)->getPokerData()), "3:12");
    EXPECT_TRUE(mine->getFoulIcon()->isVisible());
    next(); // 4
    render("tutorial_card_types");
    EXPECT_TRUE(dialog->getCardTypeNode()->isVisible());
    EXPECT_FALSE(mine->getFoulIcon()->isVisible());
    next(); // 5
    EXPECT_TRUE(dialog->getCardTypeDialog()->isVisible());
    next(); // 6
    EXPECT_TRUE(dialog->getSeats()[0]->isVisible());
    EXPECT_TRUE(dialog->getFoldPile()->isVisible());
    next(); // 7: the first turn

    // While a card is armed, a touch beside it only closes the back menu.
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getIsDragArmed(); }, 15));
    step(0.6f);
    render("tutorial_first_turn");
    backKey();
    EXPECT_TRUE(dialog->getBackDialog()->getIsShow());
    tap(Vec2(900, 300));
    EXPECT_FALSE(dialog->getBackDialog()->getIsShow());
    EXPECT_TRUE(dialog->getIsDragArmed());
    // Nothing has been dropped yet and the number is already 1 for the first card; neither the
    // back menu nor the touch beside the card may change it.
    EXPECT_EQ(dialog->getPlacedNum(), 1);

    placeTurn(5); // -> 8
    // Five cards in the first turn and two in each of the next four make 5 + 4 * 2 = 13, which
    // fills the board. Each pass moves the lesson on by one step, from 8 to 12.
    for (int turn = 2; turn <= 5; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        placeTurn(2);
    }
    ASSERT_EQ(dialog->getStep(), 12);
    EXPECT_FALSE(dialog->getTipNode()->isVisible()) << "hidden until the comparison";
    // The two waits bracket the delay: the tip is still hidden after 4.0 seconds and shown by 4.2.
    // Anything that uses up frames between the last OK and here would upset the first check.
    step(4.0f);
    EXPECT_FALSE(dialog->getTipNode()->isVisible());
    step(0.2f);
    EXPECT_TRUE(dialog->getTipNode()->isVisible());
    EXPECT_TRUE(dialog->getShade()->isVisible());
    step(3.5f);
    render("tutorial_compare_bottom");
    // The fold pile holds the four folded cards in their order; the opponent's discards never show.
    std::vector<std::string> folded;
    for (int slot = 0; slot < AbondonPokerNode::SLOT_COUNT; ++slot) {
        PokerNode* card = dialog->getFoldPile()->getPokerNode(slot);
        ASSERT_TRUE(card->isVisible());
        folded.push_back(cardName(card->getPokerData()));
    }
    // Four cards, one for each turn after the first, in the order in which those turns were
    // played.
    EXPECT_EQ(folded, (std::vector<std::string>{"3:3", "3:8", "2:5", "1:7"}));
    // The final boards as scripted.
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        EXPECT_TRUE(mine->pokerIsVisible(cell)) << cell;
        EXPECT_TRUE(theirs->pokerIsVisible(cell)) << cell;
    }
    EXPECT_EQ(cardName(theirs->getPokerNode(0)->getPokerData()), "3:14");
    EXPECT_EQ(cardName(mine->getPokerNode(12)->getPokerData()), "0:13");

    next(); // 13: the bottom marks at once, then the middle
    EXPECT_TRUE(mine->getRowWinSprite(0, 2)->isVisible());
    next(); // 14
    next(); // 15: scoop and 19 points
    step(3.0f);
    // The lesson counts 100 chips a point, so 19 points move 1900 from the opponent to the user:
    // 10000 becomes 8100 and 5000 becomes 6900.
    EXPECT_EQ(dialog->getSeats()[0]->getCoin(), 10000 - 1900);
    EXPECT_EQ(dialog->getSeats()[1]->getCoin(), kChips + 1900);
    EXPECT_TRUE(mine->getScoopSprite()->isVisible());
    next(); // 16: Fantasyland
    EXPECT_TRUE(dialog->getFantasyArmature()->isVisible());
    next(); // 17: the detail button
    // Next is hidden at this step, so the lesson goes on only through the detail dialog and its
    // close button.
    EXPECT_FALSE(dialog->getTipNode()->getNextButton()->isVisible());
    EXPECT_TRUE(dialog->getDetailBtn()->isEnabled());
    EXPECT_TRUE(dialog->getArrow()->isVisible());
    tap(dialog->getDetailBtn());
    ResultDetailDialog* detail = dialog->getResultDetailDialog();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->getPageLabel()->getString(), "1/1");
    // The two entries on the panels of seats 2 and 0, the dealer mark on the user's, no paging.
    EXPECT_EQ(detail->getResultNode(2)->getNameLabel()->getString(), "Guest");
    EXPECT_EQ(detail->getResultNode(0)->getNameLabel()->getString(), "Joker");
    EXPECT_TRUE(detail->getResultNode(2)->getDealer()->isVisible());
    EXPECT_FALSE(detail->getResultNode(0)->getDealer()->isVisible());
    EXPECT_FALSE(detail->getLeftArrow()->isVisible());
    EXPECT_FALSE(detail->getRightArrow()->isVisible());
    // The first tap on the close button comes about half a second after opening, inside the lock,
    // and the second about 1.5 seconds after it, past the lock.
    step(0.5f);
    tap(detail->getCloseBtn());
    EXPECT_EQ(dialog->getStep(), 17) << "the close button is locked for 1.2 s";
    step(1.0f);
    render("tutorial_detail");
    tap(detail->getCloseBtn());
    ASSERT_EQ(dialog->getStep(), 18);
    EXPECT_TRUE(mine->getFantasyFrameSprite(0)->isVisible());
    next(); // 19: fourteen cards
    next(); // 20: the guided arrangement
    arrangeFantasyHand(); // -> 21
    step(0.8f);
    EXPECT_TRUE(theirs->getFoulIcon()->isVisible());
    step(3.5f);
    render("tutorial_fantasy_result");
    // The second hand is added to the first: 5000 + 1900 + 1600 = 8500.
    EXPECT_EQ(dialog->getSeats()[1]->getCoin(), kChips + 1900 + 1600);
    EXPECT_EQ(cardName(dialog->getFoldPile()->getPokerNode(0)->getPokerData()), "3:3");
    next(); // 22
    next(); // 23
    EXPECT_TRUE(dialog->getTipNode()->getOkButton()->isVisible());
    // Reaching the closing step is not enough; the report belongs to the press of OK that follows.
    EXPECT_TRUE(sent("finishGuide2").empty());
    tap(dialog->getTipNode()->getOkButton());
    EXPECT_EQ(dialog->getStep(), 24);
    EXPECT_TRUE(dialog->getIsFinished());
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());

    // The report, the stored key, the lowest stake's table through the real road.
    ASSERT_TRUE(framesUntil([this] { return atTable(); }));
    // Equality with a single entry shows that the report and the request for a server each went
    // out once.
    EXPECT_EQ(sent("finishGuide2"), (std::vector<Json>{{{"type", 1}}}));
    EXPECT_EQ(sent("choseGameServer"), (std::vector<Json>{{{"did", "14"}, {"type", "1"}}}));
    EXPECT_TRUE(GameModel::getInstance()->getFinishPineappleTutorial());
    // The finished lesson is kept in two places, the model for the running client and the local
    // store under the user's id and the kind of lesson.
    EXPECT_TRUE(LocalDataManager::getInstance()->readFinishTutorial(kUserId, TUTORIAL_TYPE_PINEAPPLE));
    EXPECT_TRUE(dealer.problems().empty());
}

// The shorter lesson has its own range of steps, 30 to 37. It starts from a lobby in guide mode
// and must end with a report of type 2 and a seat at desk 24, not at desk 21, which has the same
// type and a higher stake.
TEST_F(TutorialLessonTest, FantasylandLessonFromGuideModeReportsTypeTwoAndSeatsTheUserAtAFourteenCardTable)
{
    // Set before the lobby is entered, since the guide shade is expected as soon as the lobby is
    // up.
    GameModel::getInstance()->setFinishFantasyTutorial(false);
    HallLayer* lobby = enterLobby();
    EXPECT_TRUE(lobby->getGuideShade()->isVisible());
    peer::DealerPeer dealer(dealerOptions(kFourteenDesk, true));
    serveAt(dealer.port());
    open(TUTORIAL_TYPE_FANTASY);
    TutorialDialog* dialog = lesson();
    EXPECT_EQ(dialog->getStep(), 30);
    EXPECT_TRUE(dialog->getSeats()[0]->isVisible()) << "the opponent sits from the start";
    EXPECT_FALSE(dialog->getTipNode()->getOkButton()->isVisible());
    next(); // 31
    next(); // 32: fourteen cards each
    EXPECT_FALSE(dialog->getTipNode()->isVisible());
    // The tip is away while the cards are dealt and comes back with the layer, so the wait is for
    // the layer.
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getFantasyLayer()->isVisible(); }, 3));
    EXPECT_TRUE(dialog->getTipNode()->isVisible());
    EXPECT_EQ(dialog->getFantasyLayer()->getHand().size(), 14u);
    next(); // 33
    next(); // 34
    EXPECT_FALSE(dialog->getTipNode()->isVisible());
    arrangeFantasyHand(); // -> 35
    PokerSlotsNode* mine = dialog->getBoards()[TutorialDialog::USER_BOARD];
    EXPECT_EQ(cardName(mine->getPokerNode(0)->getPokerData()), "0:14");
    EXPECT_EQ(cardName(mine->getPokerNode(12)->getPokerData()), "0:7");
    // By then the chips have moved, 1100 from one seat to the other: 8900 is left to the opponent
    // and the user has 6100.
    step(4.2f);
    EXPECT_EQ(dialog->getSeats()[0]->getCoin(), 10000 - 1100);
    EXPECT_EQ(dialog->getSeats()[1]->getCoin(), kChips + 1100);
    EXPECT_FALSE(dialog->getShade()->isVisible()) << "cleared when the chips arrive";
    EXPECT_FALSE(dialog->getFoldPile()->isVisible()) << "no fold pile in this lesson";
    next(); // 36
    tap(dialog->getTipNode()->getOkButton());
    EXPECT_EQ(dialog->getStep(), 37);
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(framesUntil([this] { return atTable(); }));
    EXPECT_EQ(sent("finishGuide2"), (std::vector<Json>{{{"type", 2}}}));
    EXPECT_EQ(sent("choseGameServer"), (std::vector<Json>{{{"did", "24"}, {"type", "2"}}}));
    EXPECT_TRUE(LocalDataManager::getInstance()->readFinishTutorial(kUserId, TUTORIAL_TYPE_FANTASY));
    EXPECT_TRUE(dealer.problems().empty());
}

// A command sent after the case's own end; once it has arrived, anything the case sent has as well.
class TutorialEndTest : public TutorialLessonTest {
protected:
    // Waiting for a later command replaces a guess at how long silence must last. The list of
    // received requests keeps growing, so a second call in the same test would find the first
    // marker at once unless clearReceived() came between them.
    void expectNothingSent()
    {
        GameModel::getInstance()->loadFriendDesk();
        ASSERT_TRUE(framesUntil([] { return !sent("loadFriendDesk").empty(); }));
        EXPECT_TRUE(sent("finishGuide2").empty());
        EXPECT_TRUE(sent("choseGameServer").empty());
    }
};

TEST_F(TutorialEndTest, AReplayShowsTheRepeatGreetingAndFixedChipsAndSendsNothing)
{
    // The flag has to be set before the lesson opens, because the greeting and the chips on the
    // seats are checked straight after opening.
    GameModel::getInstance()->setFinishPineappleTutorial(true);
    enterLobby();
    open(TUTORIAL_TYPE_PINEAPPLE);
    TutorialDialog* dialog = lesson();
    EXPECT_EQ(dialog->getTipNode()->getLabel()->getString(), RUtils::getInstance()->getString(R::string::tutorial_hello));
    EXPECT_EQ(dialog->getSeats()[1]->getCoin(), 10000);
    finishByCallbacks();
    EXPECT_TRUE(dialog->getIsFinished());
    EXPECT_FALSE(dialog->isVisible());
    expectNothingSent();
    // The loading sign would show that the client had begun to look for a table.
    EXPECT_FALSE(HallManager::getInstance()->getHallLayer()->isPlayNowLoadingVisible());
}

TEST_F(TutorialEndTest, LeavingThroughTheBackMenuSendsNothingAndTheNextOpeningStartsOver)
{
    enterLobby();
    open(TUTORIAL_TYPE_PINEAPPLE);
    TutorialDialog* dialog = lesson();
    next();
    next();
    backKey();
    GameBackDialog* menu = dialog->getBackDialog();
    // The lobby button is pressed only after the menu has finished opening.
    ASSERT_TRUE(stepUntil([menu] { return menu->isVisible() && !menu->isShowing(); }, 1));
    EXPECT_FALSE(menu->getStandupEnable());
    EXPECT_TRUE(menu->getLobbyEnable());
    tap(menu->getLobbyBtn());
    step(0.5f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(TutorialManager::getInstance()->isVisible());
    EXPECT_FALSE(dialog->getIsFinished());
    expectNothingSent();
    EXPECT_FALSE(GameModel::getInstance()->getFinishPineappleTutorial());

    open(TUTORIAL_TYPE_FANTASY);
    EXPECT_EQ(lesson(), dialog) << "one dialog, reused";
    EXPECT_EQ(dialog->getStep(), 30);
    // The lesson was left at step 2, where the demonstration had filled all thirteen cells, so
    // empty cells here show that opening clears what the last run left.
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        EXPECT_FALSE(dialog->getBoards()[TutorialDialog::USER_BOARD]->pokerIsVisible(cell));
    }
}

// The back key was handled twice per press: the menu's own close and the tutorial's toggle, so a
// shown menu reopened at once.
TEST_F(TutorialEndTest, TheBackKeyTogglesTheBackMenuAndNothingElse)
{
    enterLobby();
    open(TUTORIAL_TYPE_PINEAPPLE);
    GameBackDialog* menu = lesson()->getBackDialog();
    backKey();
    EXPECT_TRUE(menu->getIsShow());
    step(0.5f);
    backKey();
    // getIsShow() turns false with the press itself, while the node stays visible until its
    // closing animation is over; hence the half second before isVisible() is checked.
    EXPECT_FALSE(menu->getIsShow());
    step(0.5f);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(lesson()->isVisible()) << "the key never closes the lesson itself";
    // The lobby must still be the running layer, so neither press reached it as a wish to leave.
    EXPECT_EQ(runningLayer(), HallManager::getInstance()->getHallLayer());
    // Hidden, the lesson takes no key.
    lesson()->hide();
    step(0.5f);
    backKey();
    EXPECT_FALSE(menu->getIsShow());
}

// The Fantasyland layer takes the lesson's touches above the table, so it closes the back menu itself.
TEST_F(TutorialEndTest, TheFantasylandLayerClosesTheBackMenu)
{
    enterLobby();
    open(TUTORIAL_TYPE_FANTASY);
    TutorialDialog* dialog = lesson();
    next(); // 31
    next(); // 32
    TutorialFantasyLayer* layer = dialog->getFantasyLayer();
    ASSERT_TRUE(stepUntil([layer] { return layer->isVisible(); }, 3));
    GameBackDialog* menu = dialog->getBackDialog();
    backKey();
    ASSERT_TRUE(menu->getIsShow());
    // The touch handler is called directly. It must claim the touch and close the menu within the
    // call, for no frame runs before the next check.
    EXPECT_TRUE(layer->onTouchBegan(nullptr));
    EXPECT_FALSE(menu->getIsShow());
    step(0.5f);
    backKey();
    ASSERT_TRUE(menu->getIsShow());
    // Entering the same sub-step again leaves the lesson where it is and shows that a change of
    // sub-step closes an open menu too.
    layer->enterFantasyTutorialStep(layer->getSubStep());
    EXPECT_FALSE(menu->getIsShow());
}

// The back key hid the result detail without its close step, and the lesson stalled at step 17.
TEST_F(TutorialEndTest, TheBackKeyAtTheResultDetailClosesItThroughItsStepAfterTheLock)
{
    enterLobby();
    open(TUTORIAL_TYPE_PINEAPPLE);
    TutorialDialog* dialog = lesson();
    // Callbacks bring the lesson quickly to the detail step. Only the five turns need OK on the
    // way, as step 20 lies beyond 17.
    while (dialog->getStep() < 17) {
        if (dialog->getStep() >= 7 && dialog->getStep() <= 11) {
            dialog->okCallback(nullptr);
        } else {
            dialog->nextBtnCallback(nullptr);
        }
        frames(30, 0.1f);
    }
    tap(dialog->getDetailBtn());
    ResultDetailDialog* detail = dialog->getResultDetailDialog();
    ASSERT_TRUE(detail->isVisible());
    step(0.5f);
    backKey();
    EXPECT_EQ(dialog->getStep(), 17);
    EXPECT_TRUE(detail->getIsShow()) << "locked: the key does nothing yet";
    // Together with the half second above, this passes the 1.2 seconds for which the dialog is
    // locked, so the second press closes it and moves the lesson to 18.
    step(1.0f);
    backKey();
    EXPECT_EQ(dialog->getStep(), 18);
    EXPECT_FALSE(detail->getIsShow());
    EXPECT_FALSE(dialog->getBackDialog()->getIsShow()) << "the same press opens no back menu";
    EXPECT_TRUE(dialog->getOkBtn()->isVisible());
}

// With nobody seated the lobby stayed shaded, every control off, in guide mode.
TEST_F(TutorialEndTest, AFantasylandCompletionThatSeatsNobodyLeavesGuideMode)
{
    // notice is the type of the box expected in the lobby after the lesson, or -1 if none may
    // appear.
    struct Case {
        const char* name;
        int64_t chips;
        bool config;
        int notice;
    };
    // 100 chips are below the 900 that desk 24 asks for. The second case removes desk 24 alone:
    // desk 21 stays, with the same type and a buy-in the user could pay, so nobody may be seated
    // there in its place.
    const Case cases[] = {{"too few chips", 100, true, NOTICE_COIN_NOT_ENOUGH_ENTER_DESK},
                          {"no table of that kind", kChips, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the waits below would be met at once by the commands of the previous case.
        web().clearReceived();
        // Finishing the lesson sets this flag, so each case has to put it back to start in guide
        // mode again.
        GameModel::getInstance()->setFinishFantasyTutorial(false);
        UserModel::getInstance()->getUser()->setCoin(c.chips);
        if (!c.config) {
            Json without = configuration();
            without["data"]["cfg_desk"].erase(4);
            // The configuration loaded by SetUp still holds the removed desk, so it is cleared
            // before the shorter one is loaded.
            ConfigModel::getInstance()->clearData();
            ConfigModel::getInstance()->responseLoadConfigs(without);
        }
        HallLayer* lobby = enterLobby();
        ASSERT_TRUE(lobby->getGuideShade()->isVisible());
        open(TUTORIAL_TYPE_FANTASY);
        finishByCallbacks();
        EXPECT_TRUE(GameModel::getInstance()->getFinishFantasyTutorial());
        EXPECT_FALSE(lobby->getGuideShade()->isVisible());
        EXPECT_TRUE(lobby->getTopMenu()->isEnabled());
        EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
        step(0.5f);
        NotificationDialog* box = lobby->getNotificationDialog();
        if (c.notice >= 0) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->getType(), c.notice);
        } else {
            EXPECT_FALSE(box->isVisible());
        }
        // The finished lesson is reported even when no seat follows. The marker command sent next
        // must arrive before the missing request for a server means anything.
        ASSERT_TRUE(framesUntil([] { return !sent("finishGuide2").empty(); }));
        GameModel::getInstance()->loadFriendDesk();
        ASSERT_TRUE(framesUntil([] { return !sent("loadFriendDesk").empty(); }));
        EXPECT_TRUE(sent("choseGameServer").empty());
        // The box, the queued notices and the lobby are all put away, so that the next case enters
        // a fresh lobby and sees only its own notice.
        if (box->isVisible()) {
            box->hide();
        }
        drainNotices();
        HallManager::getInstance()->quit();
        // Puts the full desk table back, so a case without desk 24 does not affect one that comes
        // after it.
        ConfigModel::getInstance()->responseLoadConfigs(configuration());
    }
}
