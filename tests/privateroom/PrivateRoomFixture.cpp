/*
 * Sets the lobby up against loopback peers and drives it frame by frame. The JSON builders make
 * the records a test scripts into the web peer, and the page helpers show a dialog and pump until
 * the reply has landed. Network results reach the models only while frame() is pumped, so a test
 * that waits must do so through pumpUntil() or frames(). The managers and models are singletons
 * that outlive a test, which is why SetUp() and TearDown() both clear them.
 */
#include "privateroom/PrivateRoomFixture.h"

#include <cstdlib>
#include <thread>

#include "common/LoadingTextNode.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "hall/HallLayer.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/WireBytes.h"
#include "privateroom/InviteToRoomDialog.h"
#include "privateroom/PrivateRoomDialog.h"
#include "privateroom/RoomListTab.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "support/FramePump.h"
#include "support/SteppedClock.h"
#include "utils/LayoutUtil.h"

namespace roomtest {

using namespace std::chrono_literals;

// Built on the first call and kept for the whole run, so what one test scripts is still there for
// the next until SetUp() resets it.
peer::WebServicePeer& web()
{
    static peer::WebServicePeer instance;
    return instance;
}

Json friendRow(int uid, const std::string& name, bool online)
{
    return {{"userid", uid},  {"idcode", "ID" + std::to_string(uid)}, {"name", name}, {"icon", 3},
            {"facebookid", ""}, {"coin", 1000},  {"level", 3},        {"exp", 10},   {"exp2next", 100},
            {"win", 1},       {"hand", 2},       {"fantasy", 0},      {"biggestwin", 10}, {"giftflag", 1},
            {"online", online ? 1 : 0},          {"besthand", Json::array()}};
}

// The record says only that a password is needed, as cipherneed 1 or 0, and never holds the
// password itself.
Json room(int uid, const std::string& name, int deskConfigId, int deskId, int players, bool locked, int stake,
          int port)
{
    return {{"userid", uid},        {"name", name},         {"icon", 2},           {"gender", 1},
            {"facebookid", ""},     {"host", "127.0.0.1"},  {"port", port},        {"did", deskConfigId},
            {"deskid", deskId},     {"playercount", players}, {"cipherneed", locked ? 1 : 0}, {"smallblind", stake}};
}

// Unlike a room record this one carries the password, so joining from an invitation asks for
// nothing. An empty cipher means an open room.
Json invitation(int fromUid, const std::string& name, int deskConfigId, int deskId, int stake,
                const std::string& cipher, int port)
{
    return {{"fromuid", fromUid}, {"name", name},         {"icon", 4},     {"facebookid", ""},
            {"host", "127.0.0.1"}, {"port", port},        {"did", deskConfigId}, {"deskid", deskId},
            {"smallblind", stake}, {"cipher", cipher}};
}

void PrivateRoomTest::SetUp()
{
    TableFixture::SetUp();
    // The socket threads' polls move on with the pumped frames, not a tenth of a second each.
    testsupport::SteppedClock::install();
    // Lines can be logged from threads other than the test's, hence the lock. The sink holds this
    // fixture's pointer and has to be taken out before the fixture ends.
    engine::Log::setSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        logLines.push_back(line);
    });
    // Both limits lie below the 15 s that pumpUntil() waits by default.
    RequestController::TransferSettings settings;
    settings.url = web().url();
    settings.connectTimeoutSeconds = 2;
    settings.transferTimeoutMs = 10000;
    RequestController::getInstance()->setTransferSettings(settings);
    RequestController::getInstance()->reset();
    web().resetScript();
    web().clearReceived();
    game = GameModel::getInstance();
    game->clearData();
    game->setFinishPineappleTutorial(true);
    game->setFinishFantasyTutorial(true);
    FriendModel::getInstance()->clearData();
    hall = HallManager::getInstance();
    hall->setNeedLoadAfterDesk(false);
    hall->setHasShowPoster(true);
    // The queue reports -1 once it is empty. Notices left in it would otherwise be recorded as
    // this test's own.
    while (hall->getFrontNotification() != -1) {
        hall->frontNotificationProceed();
    }
    // Enough for stake 100 but not for 500, which needs 9000; several tests count on this.
    UserModel::getInstance()->getUser()->setCoin(5000);
    showLobby();
}

void PrivateRoomTest::showLobby()
{
    // The hall hands out the layer, so after hall->quit() this can be called again within one test
    // to put a lobby back.
    lobby = hall->getHallLayer();
    scene->addChild(lobby);
    LayoutUtil::layoutParentCenter(lobby);
    lobby->showFinished();
}

void PrivateRoomTest::TearDown()
{
    // The connection is closed and seen to be closed before its queues are drained, because a
    // reply arriving after the drain would reach the next test.
    MainGameManager::getInstance()->quit();
    RequestResponseManager::getInstance()->reset();
    testsupport::waitUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }, 5s);
    // What the closed connection left behind belongs to this test, not the next one.
    SocketResponseManager::getInstance()->dealResponsesInGLThread();
    SocketResponseManager::getInstance()->dealErrorInGLThread();
    hall->quit();
    while (hall->getFrontNotification() != -1) {
        hall->frontNotificationProceed();
    }
    RequestController::getInstance()->reset();
    FriendModel::getInstance()->clearData();
    game->clearData();
    // Comes after the resets above, so lines they log are still caught.
    engine::Log::setSink({});
    TableFixture::TearDown();
}

void PrivateRoomTest::frame()
{
    // Replies are handled before commands are sent, so a call made by a reply's handler can go out
    // in the same frame.
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
    SocketResponseManager::getInstance()->dealResponsesInGLThread();
    SocketResponseManager::getInstance()->dealErrorInGLThread();
    // This only looks at the front and removes nothing: a notice still in front at the next frame
    // is recorded again. It must run before mainLoop(), where the lobby takes the notice.
    const int front = hall->getFrontNotification();
    if (front != -1) {
        notices.push_back(front);
    }
    director->mainLoop(tabletest::kFrame);
}

bool PrivateRoomTest::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    return testsupport::pumpUntil([this] { frame(); }, done, timeout);
}

void PrivateRoomTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void PrivateRoomTest::settle()
{
    // A dialog that does not exist, or rests hidden or shown, counts as settled. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_TRUE(pumpUntil([] {
        for (int id = 0; id < HallDialogManager::DIALOG_COUNT; ++id) {
            const BaseDialog* dialog = HallDialogManager::getInstance()->getDialog(id);
            if (dialog != nullptr && (dialog->isShowing() || dialog->isHiding())) {
                return false;
            }
        }
        return true;
    }));
}

// The wait compares counts only, so it marks the arrival of a reply when the number of friends
// changes, as from 3 to 4.
void PrivateRoomTest::loadFriends(const Json& rows)
{
    web().setResult("Social", "loadFriend", rows);
    FriendModel::getInstance()->loadFriend();
    ASSERT_TRUE(pumpUntil([&rows] { return FriendModel::getInstance()->getFriends().size() == rows.size(); }));
}

void PrivateRoomTest::openRoomPage(const Json& rooms)
{
    web().setResult("Social", "loadFriendDesk", rooms);
    // Counted before the page is shown, so that the last check proves one load for this opening
    // even when the page was opened earlier in the test.
    const size_t asked = sent("loadFriendDesk").size();
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_PRIVATE_ROOM);
    settle();
    ASSERT_TRUE(pumpUntil([this] { return !page()->getRoomList()->getLoading()->isVisible(); }));
    ASSERT_EQ(sent("loadFriendDesk").size(), asked + 1);
}

peer::DealerPeer::Options PrivateRoomTest::dealerOptions()
{
    peer::DealerPeer::Options options;
    options.userId = modeltest::kUserId;
    options.deskConfigId = kPineappleConfig;
    options.fee = 10;
    return options;
}

Json PrivateRoomTest::serverReply(int port)
{
    return {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", 0}};
}

// One request can carry several commands. They are flattened here, so the size of the result
// counts commands and not requests.
std::vector<Json> PrivateRoomTest::sent(const std::string& method)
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

// Tests compare the result with the whole frame body, so a field added, dropped or moved by the
// client fails them.
std::vector<uint8_t> PrivateRoomTest::withPrefix(const std::vector<uint8_t>& rest)
{
    peer::WireBytes body;
    body.int32(modeltest::kUserId).text("session-1").raw(rest);
    return body.bytes();
}

// Adds to what the box holds and does not clear it first. An empty text still opens and ends an
// edit, which the password tick reacts to.
void PrivateRoomTest::type(engine::EditBox* box, const std::string& text)
{
    box->openKeyboard();
    box->insertText(text);
    box->pressReturn();
}

// Goes through the event dispatcher at the node's centre, so it also shows that the node can be
// reached there; calling a callback directly does not. A node of 80 by 40 is touched at its own
// point 40, 20.
void PrivateRoomTest::tap(engine::Node* node)
{
    const engine::Vec2 centre = node->convertToWorldSpace(
        engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->dispatchTouchBegan(1, centre);
    input->dispatchTouchEnded(1, centre);
}

bool PrivateRoomTest::logged(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(logMutex);
    for (const std::string& line : logLines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Needs no lock, since frame() fills the list on the test's own thread.
bool PrivateRoomTest::noticed(int type) const
{
    for (int each : notices) {
        if (each == type) {
            return true;
        }
    }
    return false;
}

// Does nothing unless the variable is set. A picture that cannot be saved fails the test but lets
// it go on.
void PrivateRoomTest::keepLook(const std::string& name)
{
    if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
        EXPECT_TRUE(engine::Director::getInstance()->renderToImage().saveToPNG(std::string(folder) + "/" + name));
    }
}

// Null when the hall holds no such dialog. panel() and rows() go straight through this pointer, so
// they need a lobby whose page exists.
PrivateRoomDialog* PrivateRoomTest::page() const
{
    return dynamic_cast<PrivateRoomDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_PRIVATE_ROOM));
}

InviteToRoomDialog* PrivateRoomTest::inviteDialog() const
{
    return dynamic_cast<InviteToRoomDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_INVITE_TO_ROOM));
}

CreateRoomNode* PrivateRoomTest::panel() const
{
    return page()->getCreateRoomNode();
}

// A reload builds new rows, so fetch them again after a load and do not keep an old pointer.
std::vector<RoomItem*> PrivateRoomTest::rows() const
{
    return page()->getRoomList()->getItems();
}

} // namespace roomtest
