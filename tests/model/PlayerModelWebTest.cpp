/*
 * Checks which commands PlayerModel really sends and how an answer gets back into its records,
 * using the test peer that NetTest provides. Tests add players, call the load methods and then use
 * flush(), which waits at a barrier and returns the commands in the order they arrived. Replies
 * come asynchronously, so the last test pumps until their effect shows. Desk data is cleared
 * before and after each test because the models are shared.
 */
#include <string>
#include <vector>

#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/NetTestSupport.h"
#include "support/WebMarker.h"

using namespace nettest;

namespace {

constexpr int kUser = 501;

struct Sent {
    std::string className;
    std::string method;
    Json args;
};

// Every command the peer received, in order (barrier markers left out).
std::vector<Sent> sentCommands()
{
    std::vector<Sent> sent;
    for (Json& command : testsupport::WebMarker::commandsReceived(webPeer())) {
        sent.push_back({command.value("class", ""), command.value("method", ""), command["args"]});
    }
    return sent;
}

class PlayerModelWebTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The login makes 501 the user's own id, which is what the model leaves out of profile
        // requests.
        loginAsGuest(kUser, "table-session");
        GameDeskModel::getInstance()->clearAllDeskData();
    }
    void TearDown() override
    {
        GameDeskModel::getInstance()->clearAllDeskData();
        NetTest::TearDown();
    }

    static PlayerModel* model() { return PlayerModel::getInstance(); }
    static Player* add(int uid, int seat)
    {
        return model()->addPlayer(std::make_unique<Player>(uid, seat, 100, PLAYER_STATE_SEATED));
    }
    // Sends what is queued and waits until the peer has all of it.
    static std::vector<Sent> flush()
    {
        webBarrier();
        return sentCommands();
    }
};

} // namespace

// Loading all profiles leaves out the user's id 501. The two calls stay two commands, although
// 7003 is in both.
TEST_F(PlayerModelWebTest, ProfileLoadsAskForTheOtherPlayersOnly)
{
    add(kUser, 0);
    add(7002, 1);
    add(7003, 2);
    model()->loadAllPlayerInfo();
    model()->loadPlayerInfo(7003);
    const std::vector<Sent> sent = flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].className, "User");
    EXPECT_EQ(sent[0].method, "loadPlayerInfos");
    EXPECT_EQ(sent[0].args.dump(), R"({"userids":[7002,7003]})");
    EXPECT_EQ(sent[1].args.dump(), R"({"userids":[7003]})");
}

// A profile request with no ids is dropped, while a statistics request goes out even with an empty
// list. That is why the first command received is already loadSimplePlayerInfos.
TEST_F(PlayerModelWebTest, EmptyListsSendNothingForProfilesButAlwaysForStatistics)
{
    add(kUser, 0);
    model()->loadAllPlayerInfo();
    model()->loadPlayerInfos({});
    model()->loadSimplePlayerInfos();
    // The statistics request lists players whose last-hand flag is set, the user included, so the
    // id list changes from empty to 501.
    model()->getUser()->setHasPlayLastHand(true);
    model()->loadSimplePlayerInfos();
    // Nobody at the desk has id 9009, and the report is sent all the same.
    model()->reportPlayerIcon(9009);
    const std::vector<Sent> sent = flush();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "loadSimplePlayerInfos");
    EXPECT_EQ(sent[0].args.dump(), R"({"userids":[]})");
    EXPECT_EQ(sent[1].args.dump(), R"({"userids":[501]})");
    EXPECT_EQ(sent[2].method, "report");
    EXPECT_EQ(sent[2].args.dump(), R"({"userids":[9009]})");
}

TEST_F(PlayerModelWebTest, TheReplyReachesTheRecordsAndAFailureOnlyLogs)
{
    Player* other = add(7002, 1);
    // The winnings exceed the 32-bit maximum of 2147483647, so a narrower type on the way would
    // show.
    webPeer().setResult("User", "loadPlayerInfos",
                        Json::array({{{"userid", 7002}, {"name", "Ann"}, {"biggestwin", 3000000000LL}}}));
    model()->loadPlayerInfo(7002);
    ASSERT_TRUE(pumpUntil([other] { return other->getPlayerName() == "Ann"; }));
    EXPECT_EQ(other->getBiggestWin(), 3000000000LL);

    // The first reply has been seen by now, so the new mode affects only the next request. That
    // request ends in the log line matched below word for word, and the record keeps its name.
    webPeer().setMode(peer::WebServicePeer::Mode::Drop);
    model()->loadPlayerInfo(7002);
    ASSERT_TRUE(pumpUntil([] {
        for (const std::string& line : logLines()) {
            if (line == "PlayerModel Fail") {
                return true;
            }
        }
        return false;
    }));
    EXPECT_EQ(other->getPlayerName(), "Ann");
}
