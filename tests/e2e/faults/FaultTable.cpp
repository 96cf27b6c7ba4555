#include "e2e/faults/FaultTable.h"

#include <chrono>
#include <string>

#include "SocketClient/mina/core/IOSession.h"
#include "common/BaseButton.h"
#include "engine/Sprite.h"
#include "common/NotificationDialog.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "peer/ServerMessages.h"
#include "socket/ClientUserChatMsgRequest.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "support/FramePump.h"

using namespace std::chrono_literals;
using peer::ServerMessages;

namespace faults {

namespace {

const std::vector<ServerMessages::Seated>& seatedPlayers() {
    static const std::vector<ServerMessages::Seated> players = {{modeltest::kUserId, 0, kChips}, {kOther, 1, kChips}};
    return players;
}

bool connected() {
    return RequestResponseManager::getInstance()->isConnected();
}

} // namespace

void FaultTable::SetUp() {
    TableFixture::SetUp();
    testsupport::SteppedClock::install();
    controller = MainGameManager::getInstance();
    server.answerPing(0);
    server.answerSync();
    RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil(connected));
}

void FaultTable::TearDown() {
    controller->quit();
    RequestResponseManager::getInstance()->reset();
    // Gone, not only reported closed: the reset's close is carried out by the connecting thread, and
    // the next test's connect must not find the old session.
    pumpUntil([] { return RequestResponseManager::getInstance()->getSession() == nullptr; });
    // Whatever the last session still queued is handled while no table exists.
    frame();
    TableFixture::TearDown();
}

void FaultTable::frame() {
    SocketResponseManager::getInstance()->dealResponsesInGLThread();
    SocketResponseManager::getInstance()->dealErrorInGLThread();
    director->mainLoop(tabletest::kFrame);
}

bool FaultTable::pumpUntil(const std::function<bool()>& done) {
    return testsupport::pumpUntil([this] { frame(); }, done, std::chrono::seconds(10), std::chrono::microseconds(300));
}

void FaultTable::frames(float seconds) {
    for (float done = 0; done < seconds; done += tabletest::kFrame) {
        frame();
    }
}

void FaultTable::joinAndDeal() {
    server.send(ServerMessages::idleSnapshot(kDeskId, 11, kStake, seatedPlayers(), {}));
    ASSERT_TRUE(pumpUntil([this] { return controller->getInGame(); }));
    if (screen()->getParent() == nullptr) {
        scene->addChild(screen()); // no lobby to slide from
    }
    server.send(ServerMessages::deskStart(1, kStake, 1, 0, seatedPlayers()));
    ASSERT_TRUE(pumpUntil([] { return PlayerModel::getInstance()->getUser()->isPlaying(); }));
    server.send(ServerMessages::rawCards(0, modeltest::kUserId, 1, {{3, 14}, {2, 14}, {1, 5}, {0, 9}, {3, 9}}));
    server.send(ServerMessages::rawCards(1, kOther, 1, {}));
    ASSERT_TRUE(pumpUntil([this] { return screen()->getCanOperate(); }));
    ASSERT_EQ(screen()->getUserPokers().size(), 5u);
}

void FaultTable::shortenKeepAlive(long long interval, long long timeout) {
    RequestResponseManager* connection = RequestResponseManager::getInstance();
    connection->lockSession(); // the connecting thread closes sessions under this lock
    mina::IOSession* session = connection->getSession();
    if (session != nullptr) {
        session->setIdleInterval(interval);
        session->setIdleTimeout(timeout);
    }
    connection->unlockSession();
    ASSERT_NE(session, nullptr);
}

int FaultTable::receivedBeforeMarker(int32_t id) {
    static int markers = 0;
    const std::string text = "marker " + std::to_string(++markers);
    RequestResponseManager::getInstance()->addRequest(new ClientUserChatMsgRequest(text));
    int before = -1;
    testsupport::waitUntil([&] { return (before = server.framesBeforeChat(text, id)) >= 0; });
    return before;
}

void FaultTable::dropAndWaitForTheNotice() {
    // Frames run ahead of the wall clock while the drop is noticed. The user's turn running out
    // meanwhile would send its submit (a hand settled before he submitted leaves his timer running),
    // and a request after the reported drop connects again on its own, behind the notice.
    PlayerManager::getInstance()->stopAutoSubmitCountDown();
    server.closeClient();
    ASSERT_TRUE(pumpUntil([this] { return noticeShown(NOTICE_RECONNECT_ERROR); }));
}

MainGameLayer* FaultTable::screen() const {
    return controller->getGameLayer();
}

NotificationDialog* FaultTable::notice() const {
    return screen()->getNotificationDialog();
}

bool FaultTable::noticeShown(int type) const {
    return notice()->getIsShow() && notice()->getType() == type;
}

bool FaultTable::rejoin() {
    const int before = server.connections();
    server.answerPing(1); // the server still holds the user's seat
    notice()->btnCallback(notice()->getButton(NotificationDialog::RECONNECT));
    if (!server.waitForConnections(before + 1, 10s) || !pumpUntil(connected)) {
        return false;
    }
    // The snapshot is of hand 0; the interrupted hand was hand 1.
    server.send(ServerMessages::idleSnapshot(kDeskId, 11, kStake, seatedPlayers(), {}));
    return pumpUntil([] { return GameDeskModel::getInstance()->getHand() == 0; });
}

void FaultTable::expectCleanIdleTable(const std::string& when) {
    SCOPED_TRACE(when);
    frames(0.5f);
    EXPECT_TRUE(controller->getInGame());
    EXPECT_TRUE(connected());
    EXPECT_FALSE(notice()->getIsShow());
    EXPECT_EQ(GameDeskModel::getInstance()->getDeskID(), kDeskId);
    EXPECT_EQ(GameDeskModel::getInstance()->getDeskState(), DESK_STATE_IDLE);
    EXPECT_EQ(PlayerModel::getInstance()->getPlayerNumInDesk(), 2);
    EXPECT_TRUE(screen()->getUserPokers().empty());
    EXPECT_FALSE(screen()->getCanOperate());
    EXPECT_FALSE(GameAccountManager::getInstance()->getAccounting());
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const PokerSlotsNode* board = screen()->getPokerSlotsNode(seat);
        for (int cell = 0; cell < 13; ++cell) {
            EXPECT_FALSE(board->pokerIsVisible(cell)) << "cell " << cell;
        }
        EXPECT_FALSE(board->getScoopSprite()->isVisible());
        EXPECT_FALSE(board->getFoulBanner()->isVisible());
        for (int side = 0; side < PokerSlotsNode::SIDE_COUNT; ++side) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_FALSE(board->getRowWinSprite(side, row)->isVisible()) << "side " << side << " row " << row;
            }
        }
    }
    // Nothing of the interrupted hand is still timed after the rebuild: past its turn time no submit
    // goes out. (One its timer sent while the notice was up is counted before the first marker.)
    const int submits = receivedBeforeMarker(kSubmitRequest);
    ASSERT_GE(submits, 0);
    frames(GameDeskModel::getInstance()->getNorActionTimeTotal() + 1);
    EXPECT_EQ(receivedBeforeMarker(kSubmitRequest), submits);
}

} // namespace faults
