// Inviting friends from a private table against the loopback dealer, with the friend list coming
// from the web-service peer: the invite button of the empty seat opens the panel on its side, the
// list holds the online friends not at the table, and Invite sends one 18011 for every ticked row.
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "e2e/HandDriver.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "gamedialog/PrivateInviteDialog.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "net/RequestController.h"
#include "peer/WebServicePeer.h"
#include "peer/WireBytes.h"
#include "privateroom/FriendItem.h"
#include "privateroom/PrivateRoomFriendsListTab.h"

using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSeated = 2001; // a friend at this table, server seat 1: client seat 0
// The offline uid lies between the two online ones, so the expected list also shows that skipping
// a row keeps the order of the others.
constexpr int kFirst = 3001;
constexpr int kOffline = 3002;
constexpr int kSecond = 3003;
constexpr int kInvite = 18011;
constexpr int kChat = 23000;
constexpr int kEmptySeat = 1; // client seat of the free server seat 2

// Built on first use and then shared by every test in the file, which is why SetUp clears its
// script and its received requests each time.
peer::WebServicePeer& web()
{
    static peer::WebServicePeer instance;
    return instance;
}

Json friendRow(int uid, const std::string& name, bool online)
{
    return {{"userid", uid}, {"name", name}, {"online", online ? 1 : 0}, {"giftflag", 0}, {"icon", "3"}};
}

class InviteTest : public e2e::HandDriver {
protected:
    void SetUp() override {
        HandDriver::SetUp();
        // The controller must point at the local peer before the first friend load, which comes at
        // the end of SetUp.
        RequestController::TransferSettings settings;
        settings.url = web().url();
        settings.connectTimeoutSeconds = 2;
        settings.transferTimeoutMs = 10000;
        RequestController::getInstance()->setTransferSettings(settings);
        RequestController::getInstance()->reset();
        web().resetScript();
        web().clearReceived();
        options.deskConfigId = 71; // private, three seats
        options.fee = 5;
        // The bot and the joining player fill two of the three seats. The third stays free, and
        // its invite button is the one the tests tap.
        options.botIds = {kSeated};
        options.turnMillis = 20000;
        openDealer(options);
        join();
        loadFriends(Json::array({friendRow(kSeated, "Seated", true), friendRow(kFirst, "Ada", true),
                                 friendRow(kOffline, "Offline", false), friendRow(kSecond, "Bea", true)}));
    }
    void TearDown() override {
        HandDriver::TearDown();
        // The controller and the friend model outlive the fixture, so pending requests and loaded
        // friends are dropped here.
        RequestController::getInstance()->reset();
        FriendModel::getInstance()->clearData();
    }

    // Both roads pumped until the friend model holds the reply's list.
    void loadFriends(const Json& rows) {
        // The reply is scripted before the request goes out, and the answered loads are counted
        // before it too, so an earlier load cannot satisfy the wait below.
        web().setResult("Social", "loadFriend", rows);
        const size_t before = loadsAnswered();
        FriendModel::getInstance()->loadFriend();
        ASSERT_TRUE(pumpUntil([&] {
            RequestController::getInstance()->sendCommandsAsync();
            RequestController::getInstance()->handleResponsesInGLThread();
            // Both conditions are needed: the count shows that a new request reached the peer, the
            // names show that the model has taken over its reply. With an unchanged list the names
            // alone would match at once.
            return loadsAnswered() > before && namesNow() == namesOf(rows);
        }, 10s));
    }
    static std::vector<std::string> namesOf(const Json& rows) {
        std::vector<std::string> names;
        for (const Json& row : rows) {
            names.push_back(row["name"]);
        }
        return names;
    }
    static std::vector<std::string> namesNow() {
        std::vector<std::string> names;
        for (const FriendData* friendData : FriendModel::getInstance()->getFriends()) {
            names.push_back(friendData->getName());
        }
        return names;
    }
    size_t loadsAnswered() const {
        size_t count = 0;
        for (const auto& request : web().received()) {
            // One request can carry several commands, so commands are counted and not requests.
            // Requests without a command list are skipped, and a command without a method counts
            // as zero.
            if (request.json.is_object() && request.json["args"].contains("commands")) {
                for (const auto& command : request.json["args"]["commands"]) {
                    count += command.value("method", "") == "loadFriend" ? 1 : 0;
                }
            }
        }
        return count;
    }

    static PrivateInviteDialog* invite() {
        // The cast is unchecked and relies on this dialog id standing for a PrivateInviteDialog.
        return static_cast<PrivateInviteDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_PRIVATE_INVITE));
    }
    static PrivateRoomFriendsListTab* list() { return invite()->getFriendList(); }
    void tap(engine::Node* node) {
        // Aims at the middle of the node in world space, then runs a few frames so the effects of
        // the touch are in place before the caller looks.
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        director->getEventDispatcher()->dispatchTouchBegan(3, at);
        director->getEventDispatcher()->dispatchTouchEnded(3, at);
        frames(0.05f);
    }
    void openFromSeat() {
        // The button is looked up by client seat, not by the dealer's server seat: server seat 2
        // is client seat 1 here.
        BaseButton* button = PlayerManager::getInstance()->getInviteBtn(kEmptySeat);
        ASSERT_TRUE(button->isVisible());
        tap(button);
        frames(0.3f);
        ASSERT_TRUE(invite()->getIsShow());
    }
    std::vector<int> listedUids() const {
        std::vector<int> uids;
        for (const FriendItem* item : list()->getItems()) {
            uids.push_back(item->getUid());
        }
        return uids;
    }
    // Counts what has arrived at the dealer, not what the client has asked to send, so callers
    // pump until the number is reached.
    size_t sent(int id) const { return dealer->wire().framesWithId(id).size(); }
    // The ints of the n-th request after its header (user id, session text).
    std::vector<int> requestInts(int id, size_t n) const {
        // The body starts with a four-byte user id and a zero-terminated text. With the text "ab",
        // at moves from 4 to the zero at 6 and the ints start at 7. Fewer than four bytes left at
        // the end are ignored, and at(n) throws if there is no n-th request.
        const std::vector<uint8_t> body = dealer->wire().framesWithId(id).at(n).body;
        size_t at = 4;
        while (at < body.size() && body[at] != 0) ++at;
        std::vector<int> values;
        for (at += 1; at + 4 <= body.size(); at += 4) {
            values.push_back(peer::WireBytes::readInt32(&body[at]));
        }
        return values;
    }
};

TEST_F(InviteTest, TwoTickedFriendsGoOutInOneRequestInListOrderAfterAReload)
{
    EXPECT_FALSE(PlayerManager::getInstance()->getInviteBtn(0)->isVisible()); // the friend's seat
    openFromSeat();
    EXPECT_FALSE(invite()->getShowLeft());
    // The seated friend and the offline one are both missing, and the two others keep the order of
    // the reply.
    EXPECT_EQ(listedUids(), (std::vector<int>{kFirst, kSecond}));
    EXPECT_EQ(list()->getItems()[0]->getNameLabel()->getString(), "Ada");
    EXPECT_FALSE(list()->getEmptyLabel()->isVisible());

    tap(list()->getItems()[0]);
    tap(list()->getItems()[1]);
    EXPECT_TRUE(list()->getItems()[0]->getIsSelected());
    EXPECT_TRUE(list()->getItems()[0]->getMark()->isVisible());
    EXPECT_FALSE(list()->getItems()[0]->getBox()->isVisible());
    EXPECT_EQ(list()->getInviteIds(), (std::vector<int>{kFirst, kSecond}));

    // A reload between the ticks and the send, and the list rebuilt from it, keeps both ticks.
    loadFriends(Json::array({friendRow(kSeated, "Seated", true), friendRow(kFirst, "Ada L.", true),
                             friendRow(kOffline, "Offline", false), friendRow(kSecond, "Bea", true)}));
    invite()->refreshFriendList();
    // The new name proves that the row was rebuilt from the reloaded record, so the ticks checked
    // next really survived a rebuild.
    EXPECT_EQ(list()->getItems()[0]->getNameLabel()->getString(), "Ada L.");
    EXPECT_EQ(list()->getInviteIds(), (std::vector<int>{kFirst, kSecond}));

    tap(invite()->getInviteBtn());
    ASSERT_TRUE(pumpUntil([&] { return sent(kInvite) == 1; }, 5s));
    // After the header come the desk id, the number of invited friends and their uids in list
    // order: 2, 3001, 3003.
    EXPECT_EQ(requestInts(kInvite, 0), (std::vector<int>{options.deskId, 2, kFirst, kSecond}));
    frames(0.3f);
    EXPECT_FALSE(invite()->isVisible());

    // Opened again: nothing ticked, and Invite only closes it. The chat line after it is the marker
    // that the invitation would have gone out before.
    openFromSeat();
    EXPECT_TRUE(list()->getInviteIds().empty());
    tap(invite()->getInviteBtn());
    frames(0.3f);
    EXPECT_FALSE(invite()->isVisible());
    GameDeskModel::getInstance()->addChatMsgRequest("marker");
    ASSERT_TRUE(pumpUntil([&] { return sent(kChat) == 1; }, 5s));
    EXPECT_EQ(sent(kInvite), 1u);
    EXPECT_TRUE(dealer->problems().empty());
}

TEST_F(InviteTest, TheSameSeatButtonClosesThePanelAgain)
{
    openFromSeat();
    // The button can still be reached while the panel is open, and the same tap that opened it now
    // closes it.
    tap(PlayerManager::getInstance()->getInviteBtn(kEmptySeat));
    frames(0.3f);
    EXPECT_FALSE(invite()->isVisible());
}

} // namespace
