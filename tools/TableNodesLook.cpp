// Builds the table's nodes in a few states and saves each screen as a PNG, to be looked at by eye.
// Usage: table_nodes_look <asset folder> <output folder>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/AutoReadyCountdownNode.h"
#include "gamescene/DeskStakeNode.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "gamescene/ReadyCountdownNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/ModelLinks.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "utils/LayoutUtil.h"
#include "utils/PokerUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Layer;
using engine::Vec2;
using Json = nlohmann::ordered_json;

// The same id goes to UserModel, to the Player put into PlayerModel and to the user's seat in
// table(). That seat gets only the id through the one-argument setPlayerInfo, so the three uses
// must agree.
constexpr int kUserId = 1000;
// Passed to mainLoop as a fixed step instead of measured time, so a frame count stands for a set
// length however slow the machine is: 60 frames make one second, 15 a quarter.
constexpr float kFrame = 1.0f / 60;

// Fills the shared models by hand. main() calls it once, after ModelLinks::install() and before
// the first screen is built; nothing resets the models between the two screens, so a change made
// while building the table is still there for the fantasy screen.
void loadTable() {
    Json desks = Json::array();
    int id = 10;
    // The id is raised before use, so the desks get 11 to 16. Stake 50 becomes desk 11 with
    // buy-ins from 500 to 5000, and stake 2000 becomes desk 16 with 20000 to 200000.
    for (int stake : {50, 100, 200, 500, 1000, 2000}) {
        desks.push_back({{"did", ++id}, {"type", 1}, {"seat", 3}, {"level", 1}, {"smallblind", stake},
                         {"minbuyin", stake * 10}, {"maxbuyin", stake * 100}, {"fee", 0}, {"validate", 1}});
    }
    // Nested braces whose pairs start with a string become JSON objects, so the desk array ends up
    // at data.cfg_desk. The version is the largest value a signed 32-bit int can hold; a bigger
    // one would not fit such a field.
    ConfigModel::getInstance()->responseLoadConfigs(
        {{"dataversion", 2147483647}, {"constants", {{"url", Json::object()}}}, {"data", {{"cfg_desk", desks}}}});
    UserModel::getInstance()->initUser(kUserId, "look");
    auto user = std::make_unique<Player>(kUserId, 0, 125000, PLAYER_STATE_PLAYING);
    // The abandoned cards have to be added before the move into PlayerModel below, which leaves
    // this pointer empty. Their position is -1, outside the positions that board() counts from 0.
    user->addPokerAbandoned(Poker(SUIT_CLUB, 7, -1));
    user->addPokerAbandoned(Poker(SUIT_HEART, 12, -1));
    user->addPokerAbandoned(Poker(SUIT_SPADE, 14, -1));
    PlayerModel::getInstance()->addPlayer(std::move(user));
    GameDeskModel::getInstance()->setStartNextLeftTime(7.4f);
}

// Turns suit and number pairs into cards whose position is their index in the list, so the order
// of the pairs decides the place on the board. The list may be short, and duplicates are kept: {3,
// 8} written twice in a row simply takes two neighbouring positions.
std::vector<Poker> board(const std::vector<std::pair<int, int>>& cards) {
    std::vector<Poker> list;
    int pos = 0;
    for (const auto& [type, num] : cards) {
        list.emplace_back(type, num, pos++);
    }
    return list;
}

// A whole table at the end of a hand: boards with labels and marks, seats, trays, fold zone.
void table(Layer* layer) {
    MainGameBgNode* bg = MainGameBgNode::create(3, GAME_TYPE_PINEAPPLE);
    // The layout helpers are given the node alone and work against its parent, so each node is
    // added to the layer before it is laid out.
    layer->addChild(bg);
    LayoutUtil::fitScreenCut(bg);
    LayoutUtil::layoutParentCenter(bg);
    MainGameBtnNode* buttons = MainGameBtnNode::create();
    layer->addChild(buttons);
    LayoutUtil::layoutParentCenter(buttons);
    DeskStakeNode* stake = DeskStakeNode::create();
    layer->addChild(stake);
    stake->setStake(200);
    LayoutUtil::layoutParentTop(stake, 0, -60);

    // Read as rows of 3, 5 and 5, these are a pair of 12s with a 5, then 9 to 13 in suit 1, then
    // four 14s with a 2. The type labels set further down name exactly these hands; they are
    // passed by hand, so changing a card here means changing its label too.
    std::vector<Poker> left = board({{3, 12}, {2, 12}, {0, 5}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13},
                                     {0, 14}, {2, 14}, {3, 14}, {1, 14}, {0, 2}});
    std::vector<Poker> right = board({{0, 3}, {1, 4}, {2, 6}, {3, 8}, {3, 8}, {0, 9}, {1, 2}, {2, 4},
                                      {0, 7}, {0, 8}, {0, 10}, {0, 11}, {0, 13}});
    PokerSlotsNode* leftBoard = PokerSlotsNode::create(2, 1);
    PokerSlotsNode* rightBoard = PokerSlotsNode::create(0, 1);
    PokerSlotsNode* userBoard = PokerSlotsNode::create(0, 0);
    layer->addChild(leftBoard);
    layer->addChild(rightBoard);
    layer->addChild(userBoard);
    leftBoard->setPosition(150, 290);
    rightBoard->setPosition(626, 290);
    userBoard->setPosition(323, 20);
    leftBoard->showPoker(left, true, false, false);
    rightBoard->showPoker(right, true, false, false);
    leftBoard->showPokerTypeNode(0, POKER_TYPE_PAIR, 7);
    leftBoard->showPokerTypeNode(1, POKER_TYPE_STRAIGHT_FLUSH, 30);
    leftBoard->showPokerTypeNode(2, POKER_TYPE_FOUR_OF_A_KIND, 10);
    // Over the three boards, the first three numbers of these calls are all positive, all
    // negative, and a mix of zero, positive and negative, so each look appears in one picture.
    leftBoard->showRowWin(1, 1, 1, 0, 1);
    leftBoard->showScoop(6, 0);
    // The mark is asked for directly and is passed no cards, so it does not follow from the list
    // above.
    rightBoard->showFoul();
    rightBoard->showRowWin(-1, -1, -1, 0, 0);
    userBoard->setFrame(true);
    // Eight cards only, to show a board still being filled: 9, 9, 3 take positions 0 to 2, and 4
    // to 8 take positions 3 to 7 as the straight labelled below. The last five positions get no
    // card.
    std::vector<Poker> mine = board({{2, 9}, {2, 9}, {3, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 8}});
    userBoard->showPoker(mine, true, false, true);
    userBoard->showPokerTypeNode(1, POKER_TYPE_STRAIGHT, 2);
    userBoard->showRowWin(0, 1, -2, 0, 1);
    userBoard->showScoop(-3, 0);

    PlayerNode* leftSeat = PlayerNode::create(1);
    PlayerNode* rightSeat = PlayerNode::create(1);
    PlayerNode* userSeat = PlayerNode::create(0);
    for (PlayerNode* seat : {leftSeat, rightSeat, userSeat}) {
        layer->addChild(seat);
    }
    leftSeat->setPosition(70, 420);
    rightSeat->setPosition(954, 420);
    userSeat->setPosition(230, 110);
    // loadTable() adds a Player for the user alone, so the other two seats get their texts and
    // amounts directly. One long name and one of two letters show how the name fits at both ends.
    leftSeat->setPlayerInfo("Winifred Longname-Smythe", 2500, "3", "");
    rightSeat->setPlayerInfo("Bo", 75, "5", "");
    userSeat->setPlayerInfo(kUserId);
    leftSeat->showLight();
    leftSeat->showScore(12);
    rightSeat->showScore(-12);
    userSeat->startCountDown(15, 8);

    AbondonPokerNode* fold = AbondonPokerNode::create();
    layer->addChild(fold);
    fold->setPosition(760, 30);
    fold->showAbondonPoker();
    SendPokerBgNode* tray = SendPokerBgNode::create(1);
    layer->addChild(tray);
    tray->setPosition(150, 250);
    ReadyCountdownNode* ready = ReadyCountdownNode::create(0);
    layer->addChild(ready);
    ready->setPosition(110, 400);
    ready->startCountDown();
    GiveCoinNode* chips = GiveCoinNode::create();
    layer->addChild(chips);
    chips->setCoin(1500);
    chips->setPosition(512, 250);
}

// The Fantasyland backdrop with the type bar, and the deal act in the middle of its turn.
void fantasy(Layer* layer) {
    MainGameBgNode* bg = MainGameBgNode::create(5, GAME_TYPE_FOURTEEN);
    layer->addChild(bg);
    LayoutUtil::layoutParentCenter(bg);
    PokerTypeBtnBar* bar = PokerTypeBtnBar::create();
    layer->addChild(bar);
    // Naming the vector type selects the overload that takes a whole list of flags; the next call
    // passes a plain number and goes to the other one.
    bar->setBtnEnable(std::vector<bool>{true, true, false, true, false, false, true, false, false, true});
    bar->setBtnEnable(3);
    SendPokerBgNode* tray = SendPokerBgNode::create(0);
    layer->addChild(tray);
    // The count is set before the loop asks for points 0 to 4, and must cover the highest index
    // used there.
    tray->setPokerNum(5);
    tray->setPosition(512, 260);
    for (int i = 0; i < 5; ++i) {
        SendPokerActNode* act = SendPokerActNode::create();
        layer->addChild(act);
        act->setPosition(tray->getPoint(i));
        act->show();
        // The suit wraps after four while the number keeps rising: i = 0 gives suit 0 with 10, i =
        // 3 gives suit 3 with 13, and i = 4 gives suit 0 again with 14.
        act->playAct(Poker(i % 4, 10 + i, -1));
    }
    PokerSlotsNode* centred = PokerSlotsNode::create(1, 0);
    layer->addChild(centred);
    centred->setScale(0.55f);
    centred->setPosition(20, 330);
    std::vector<Poker> top = board({{3, 13}, {3, 13}, {3, 13}});
    centred->showPoker(top, true, false, false);
    AutoReadyCountdownNode* autoReady = AutoReadyCountdownNode::create();
    layer->addChild(autoReady);
    autoReady->setPosition(900, 400);
    autoReady->startCountDown(5);
}

// Takes one picture: swaps in a scene with an empty layer, lets build fill it, runs the given
// number of frames and saves what is then on screen. It replaces the running scene, so main() must
// have started one before.
bool shoot(const std::string& path, const std::function<void(Layer*)>& build, int frames) {
    engine::Director* director = engine::Director::getInstance();
    Layer* layer = Layer::create();
    director->replaceScene(VespraUtil::scene(layer));
    // A pass with zero time lets the director take up the new scene before build runs, without
    // using up any of the frames counted below.
    director->mainLoop(0);
    build(layer);
    for (int i = 0; i < frames; ++i) {
        director->mainLoop(kFrame);
    }
    const bool saved = director->saveFrameToPNG(path);
    // Both formats hold exactly one %s, so the same argument fits whichever is chosen.
    std::printf(saved ? "wrote %s\n" : "could not write %s\n", path.c_str());
    return saved;
}

} // namespace

// Returns 2 for a wrong argument count, 1 if a picture could not be saved and 0 otherwise. The
// second screen is tried only if the first was saved, since && stops at a failure; the director is
// purged either way.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <asset folder> <output folder>\n", argv[0]);
        return 2;
    }
    engine::FileUtils::getInstance()->setAssetRoot(argv[1]);
    engine::FileUtils::getInstance()->setWritablePath(std::string(argv[2]) + "/");
    engine::Application::setCurrentLanguageCode("en");
    RUtils::getInstance()->init();
    // The same size is used for Screen, the window frame and the design resolution. With equal
    // sizes the scale is 1 and NO_BORDER cuts nothing off, so positions in the builders are also
    // pixels; change all of them together.
    Screen::init(1024, 614);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("table nodes");
    view->setFrameSize(1024, 614);
    view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
    director->setView(view);
    // An empty scene, there only so that shoot() has a running one to replace.
    director->runWithScene(engine::Scene::create());
    director->mainLoop(0);
    ModelLinks::install();
    loadTable();

    const std::string out = argv[2];
    // The table after its marks have settled; the deal act a quarter second into its show.
    const bool ok = shoot(out + "/table.png", table, 60) && shoot(out + "/fantasy.png", fantasy, 15);
    director->purge();
    return ok ? 0 : 1;
}
