/*
 * Sends commands through RequestController to a local web peer that answers as scripted, and
 * checks what reaches the observers, the user's notices and the log. Observers and notices write
 * to one shared event list, so tests can compare order as well as content. A test usually scripts
 * the peer, adds commands and pumps until something arrives; where surplus events matter, it then
 * restores plain replies and runs webBarrier before comparing. Other tests cover the decoding of
 * results, the server clock and the batch loaded at login.
 */
#include "net/GeneralRequestTask.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"
#include "peer/LoopbackHttpServer.h"
#include "utils/CurrentTimeMillis.h"

#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace nettest;
using Mode = peer::WebServicePeer::Mode;
using Envelope = peer::WebServicePeer::Envelope;

namespace {

// An absent code or message overwrites the envelope's default with an empty optional, which is how
// the NoCode case gets a reply without an error code.
Envelope withCode(std::optional<int> code, std::optional<std::string> message = std::nullopt)
{
    Envelope envelope;
    envelope.errorCode = code;
    envelope.errorMessage = std::move(message);
    return envelope;
}

} // namespace

struct DispatchCase {
    const char* name;
    Mode mode;
    Envelope envelope;
    // Events in order: "a:ok:loadUserCoin" is observer name, outcome and method, and "note:" marks
    // a notice to the user.
    std::vector<std::string> expected;
};

class DispatchTest : public NetTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, ABatchReplyReachesObserversOrTheUserInTheFixedOrder)
{
    const DispatchCase& c = GetParam();
    webPeer().setMode(c.mode);
    webPeer().setEnvelope(c.envelope);
    RecordingObserver a("a");
    RecordingObserver b("b");
    RequestController* controller = RequestController::getInstance();
    controller->addCommand(&a, "User", "loadUserCoin", Json::object());
    controller->addCommand(&b, "User", "changeName", {{"name", "x"}});
    // Stops at the first event, so the barrier below is needed to let any surplus one arrive, such
    // as a second notice or a late observer call, before the lists are compared.
    ASSERT_TRUE(pumpUntil([] { return !events().all().empty(); }));
    webPeer().resetScript(); // the barrier's marker is answered plainly
    webBarrier();
    EXPECT_EQ(events().all(), c.expected);
}

// Broken replies, a missing code and an unlisted code such as 7 all end in one timeout notice for
// the whole batch, and neither observer is called. Codes 3, 4 and 5 have notices of their own, but
// a text from the server takes their place: code 4 alone gives server_invalid, with "Down" it
// gives server_custom_str:Down.
INSTANTIATE_TEST_SUITE_P(
    Replies, DispatchTest,
    ::testing::Values(
        DispatchCase{"Success", Mode::Normal, withCode(0), {"a:ok:loadUserCoin", "b:ok:changeName"}},
        DispatchCase{"Html500", Mode::Html500, withCode(0), {"note:request_timeout"}},
        DispatchCase{"NotJson", Mode::NotJson, withCode(0), {"note:request_timeout"}},
        DispatchCase{"NoCode", Mode::Normal, withCode(std::nullopt), {"note:request_timeout"}},
        DispatchCase{"Code7", Mode::Normal, withCode(7), {"note:request_timeout"}},
        DispatchCase{"Code3", Mode::Normal, withCode(3), {"note:session_invalid"}},
        DispatchCase{"Code3WithText", Mode::Normal, withCode(3, "Logged in elsewhere"),
                     {"note:server_custom_str:Logged in elsewhere"}},
        DispatchCase{"Code4", Mode::Normal, withCode(4), {"note:server_invalid"}},
        DispatchCase{"Code4WithText", Mode::Normal, withCode(4, "Down"), {"note:server_custom_str:Down"}},
        DispatchCase{"Code5", Mode::Normal, withCode(5), {"note:force_upgrade"}},
        DispatchCase{"Code5WithText", Mode::Normal, withCode(5, "Update"), {"note:server_custom_str:Update"}}),
    [](const auto& test) { return std::string(test.param.name); });

class ReplyContentTest : public NetTest {};

// The reply has no node for the second command. Its observer still hears "ok", in its turn, but
// with a null result, so observers must be ready for null.
TEST_F(ReplyContentTest, MissingCidGivesAnEmptyNodeAndFlagsRunAfterEveryObserver)
{
    Envelope envelope;
    envelope.omitMethods = {"second"};
    envelope.noticeEvent = 0;
    webPeer().setEnvelope(envelope);
    webPeer().setResult("User", "first", {{"v", 1}});
    RecordingObserver a("a"), b("b"), c("c");
    RequestController* controller = RequestController::getInstance();
    controller->addCommand(&a, "User", "first", Json::object());
    controller->addCommand(&b, "User", "second", Json::object());
    controller->addCommand(&c, "User", "third", Json::object());
    // The third observer is served last, so once it has a result the other two have theirs.
    ASSERT_TRUE(pumpUntil([&c] { return !c.results.empty(); }));
    EXPECT_EQ(events().all(), (std::vector<std::string>{"a:ok:first", "b:ok:second", "c:ok:third"}));
    EXPECT_EQ(a.results[0], (Json{{"v", 1}}));
    EXPECT_TRUE(b.results[0].is_null());
    const auto lines = logLines();
    // The log line shows that flags are processed even when their value is 0.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "process flag, flag = 0"), lines.end());
}

TEST_F(ReplyContentTest, MissingNoticeEventMeansEveryFlag)
{
    Envelope envelope;
    envelope.noticeEvent.reset();
    webPeer().setEnvelope(envelope);
    RecordingObserver a("a");
    RequestController::getInstance()->addCommand(&a, "User", "first", Json::object());
    ASSERT_TRUE(pumpUntil([&a] { return !a.results.empty(); }));
    // -1 has every bit set, so a reply without flags is treated as if each of them were raised.
    EXPECT_EQ(a.flags[0], -1);
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "process flag, flag = -1"), lines.end());
}

TEST_F(ReplyContentTest, StringsAreUrlDecodedAtEveryDepthAndNumbersStay)
{
    // Turns off the peer's own encoding so that the escapes written below reach the client as they
    // stand.
    webPeer().setEncodeStrings(false);
    webPeer().setResult("User", "first",
                        {{"text", "a%20b+c"}, {"n", 5}, {"list", {"p%2Bq", {{"deep", "%41%42"}}}}, {"ok", true}});
    RecordingObserver a("a");
    RequestController::getInstance()->addCommand(&a, "User", "first", Json::object());
    ASSERT_TRUE(pumpUntil([&a] { return !a.results.empty(); }));
    // Both %20 and + become a space, %2B becomes a plus and %41%42 becomes AB. Decoding must
    // happen once: a second pass would turn "p+q" into "p q".
    EXPECT_EQ(a.results[0], (Json{{"text", "a b c"}, {"n", 5}, {"list", {"p+q", {{"deep", "AB"}}}}, {"ok", true}}));
}

// A walk that calls itself once per level could run out of stack at this depth, so the reply has
// to be refused by its nesting, and the user gets the usual timeout notice.
TEST_F(ReplyContentTest, AReplyNestedAHundredThousandDeepIsABrokenReply)
{
    constexpr int kDepth = 100000;
    const std::string reply = "{\"errorcode\":0,\"result\":{\"errorcode\":0,\"result\":{\"1\":" +
                              std::string(kDepth, '[') + "\"a%20b\"" + std::string(kDepth, ']') + "}}}";
    // The handler refers to the reply text by reference. The server is declared after that text
    // and so is destroyed before it.
    peer::LoopbackHttpServer server;
    server.server().Post(peer::WebServicePeer::PATH, [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(reply, "text/html");
    });
    server.start();
    RequestController* controller = RequestController::getInstance();
    // Changes a copy and sets it back whole, so the other transfer settings keep their values.
    RequestController::TransferSettings settings = controller->getTransferSettings();
    settings.url = "http://127.0.0.1:" + std::to_string(server.port()) + peer::WebServicePeer::PATH;
    controller->setTransferSettings(settings);
    RecordingObserver a("a");
    controller->addCommand(&a, "User", "loadUserCoin", Json::object());
    ASSERT_TRUE(pumpUntil([] { return !events().all().empty(); }));
    settings.url = webPeer().url(); // the barrier's marker is answered plainly
    controller->setTransferSettings(settings);
    webBarrier();
    EXPECT_EQ(events().all(), (std::vector<std::string>{"note:request_timeout"}));
    const auto lines = logLines();
    // Exactly one line is expected for the whole reply, not one per level.
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "web-service reply nested deeper than 64 levels, taken as broken"));
}

TEST_F(ReplyContentTest, ServerClockFollowsTimeAndKeepsTheLastGoodValue)
{
    RequestController* controller = RequestController::getInstance();
    RecordingObserver a("a");
    // Only the first value is usable; the missing time, -1 and 0 must each leave the clock where
    // 2000000000 put it. The margin of 2 covers seconds that pass during the loop.
    for (std::optional<int> time : {std::optional<int>(2000000000), std::optional<int>(), std::optional<int>(-1),
                                    std::optional<int>(0)}) {
        Envelope envelope;
        envelope.time = time;
        webPeer().setEnvelope(envelope);
        // The observer is shared by all rounds and its results pile up, so each round waits for
        // the count to grow.
        const std::size_t before = a.results.size();
        controller->addCommand(&a, "User", "first", Json::object());
        ASSERT_TRUE(pumpUntil([&] { return a.results.size() > before; }));
        EXPECT_NEAR(controller->getServerTime(), 2000000000, 2);
    }
}

TEST_F(ReplyContentTest, AServerClockAtTheEndOfTheRangeStaysThereAsLocalTimeMoves)
{
    RequestController* controller = RequestController::getInstance();
    int64_t localMs = CurrentTimeMillis::get();
    // The controller now reads a local variable through a reference, so this clock must be
    // replaced before the test returns.
    controller->setClock([&localMs] { return localMs; });
    // Restores the clock in its destructor, so it also runs when an ASSERT leaves the test early.
    // Being declared after localMs, it is destroyed while the variable still exists. The real
    // clock goes back first, then the server time is set against it.
    struct RealClockAgain {
        ~RealClockAgain()
        {
            RequestController::getInstance()->setClock({});
            RequestController::getInstance()->setServerTime(static_cast<int>(CurrentTimeMillis::get() / 1000));
        }
    } realClockAgain;
    RecordingObserver a("a");
    Envelope envelope;
    envelope.time = std::numeric_limits<int>::max();
    webPeer().setEnvelope(envelope);
    controller->addCommand(&a, "User", "first", Json::object());
    ASSERT_TRUE(pumpUntil([&] { return !a.results.empty(); }));
    // Once the local second has moved on, the offset sum passes the 32-bit range.
    localMs += 1000;
    // One second on, the sum would be 2147483648, one past the largest int; the result is held at
    // 2147483647 instead of wrapping to a negative time.
    EXPECT_EQ(controller->getServerTime(), std::numeric_limits<int>::max());
}

struct LoginLoadCase {
    const char* name;
    Mode mode;
    int code;
    std::vector<std::string> expected;
};

class LoginLoadTest : public NetTest, public ::testing::WithParamInterface<LoginLoadCase> {};

TEST_P(LoginLoadTest, TheLoginScreenAlwaysHearsHowTheLoadingBatchEnded)
{
    const LoginLoadCase& c = GetParam();
    webPeer().setMode(c.mode);
    webPeer().setEnvelope(withCode(c.code));
    RecordingObserver a("a"), b("b");
    // Built by hand because the login mark has to be on the task before it is added; an ordinary
    // addCommand gives no access to it here.
    auto* batch = new GeneralRequestTask(RequestController::BATCH_COMMAND);
    batch->setIsLoginLoadData(true);
    batch->addCommand(new Command(&a, "User", "loadBeforeIn", Json::object()));
    batch->addCommand(new Command(&b, "Social", "loadFriend", Json::object()));
    RequestController::getInstance()->addRequestTask(batch);
    // Three is the length of the success list. The failure lists have a fourth event, the notice,
    // which the barrier lets in.
    ASSERT_TRUE(pumpUntil([] { return events().all().size() >= 3; }));
    webPeer().resetScript(); // the barrier's marker is answered plainly
    webBarrier();
    EXPECT_EQ(events().all(), c.expected);
}

// An ordinary batch answered with code 7 calls no observer and shows the timeout notice. A login
// batch instead tells each observer of the failure, then the login screen, and shows the network
// notice last. All three kinds of failure end the same way.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoginLoadTest,
    ::testing::Values(
        LoginLoadCase{"Success", Mode::Normal, 0, {"a:ok:loadBeforeIn", "b:ok:loadFriend", "login:loaded"}},
        LoginLoadCase{"TransferFailure", Mode::Drop, 0,
                      {"a:failed:loadBeforeIn", "b:failed:loadFriend", "login:failed", "note:network_error"}},
        LoginLoadCase{"ServerRefused", Mode::Normal, 7,
                      {"a:failed:loadBeforeIn", "b:failed:loadFriend", "login:failed", "note:network_error"}},
        LoginLoadCase{"NotJson", Mode::NotJson, 0,
                      {"a:failed:loadBeforeIn", "b:failed:loadFriend", "login:failed", "note:network_error"}}),
    [](const auto& test) { return std::string(test.param.name); });
