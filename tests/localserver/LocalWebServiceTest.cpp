// The local web service against the client's own web-service road (login, the loading batch, a
// command), and bad requests posted straight to it.
#include <gtest/gtest.h>

#include <httplib.h>

#include <tuple>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "model/ConfigModel.h"
#include "model/DeskConfig.h"
#include "model/LoginModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"
#include "peer/PurchaseVerifier.h"
#include "peer/WebServicePeer.h"
#include "resources/ServerInterfaces.h"
#include "support/TemporaryFolder.h"
#include "utils/LocalDataManager.h"

using namespace nettest;
using localserver::LocalGameServer;
using localserver::LocalStore;
using localserver::LocalWebService;

namespace {

// LocalServers hands this key to the web service and the purchase test signs with the same one, so
// both sides must keep using this constant for a signed purchase to be accepted.
constexpr const char* kBillingKey = "local-test-billing-key";

// The store, game server and web service as one program runs them; restart() is that program
// stopped and started again on the same file.
class LocalServers {
public:
    // The path is kept as a copy because restart() has to open the same file again.
    explicit LocalServers(const std::string& file) : file_(file) { start(); }
    // Takes the parts down in the reverse of the order they were built: the web service was given
    // the game server and the store, and the game server the store, so nothing is destroyed while
    // something built on it still stands. References from store() and web() end here, and the port
    // may change, so a caller must run pointAt() again.
    void restart()
    {
        web_.reset();
        games_.reset();
        store_.reset();
        start();
    }
    LocalStore& store() { return *store_; }
    LocalWebService& web() { return *web_; }

private:
    // Kept apart from the constructor because the ASSERT macros return from the function they
    // stand in, which must therefore be a plain void one.
    void start()
    {
        std::string error;
        store_ = LocalStore::open(file_, error);
        ASSERT_NE(store_, nullptr) << error;
        games_ = std::make_unique<LocalGameServer>(*store_);
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the real
        // number is known only from port(), which the next line checks.
        web_ = std::make_unique<LocalWebService>(*store_, *games_, 0, kBillingKey);
        ASSERT_GT(web_->port(), 0);
    }
    std::string file_;
    // Declared in the order they depend on each other: members are destroyed last to first, so
    // plain destruction also ends the web service before the game server and the store last.
    std::unique_ptr<LocalStore> store_;
    std::unique_ptr<LocalGameServer> games_;
    std::unique_ptr<LocalWebService> web_;
};

// Gives each test a fresh store file and servers of its own, with the client's singletons directed
// at them. A test can act as the client through its models, post raw requests, or look straight
// into the store, and compare what these say.
class LocalWebServiceTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        servers = std::make_unique<LocalServers>(folder.path() + "players.sqlite");
        // Must follow the creation of the servers, since the URL holds a port that is known only
        // once the service is up.
        pointAt(servers->web());
        // The device id is what ties a guest login to a stored account: logging in again under the
        // same id must lead to the same player, and tests look the account up by it.
        LocalDataManager::getInstance()->saveDeviceID("local-device-1");
    }
    // The client side is taken down first, while the servers it may still be talking to are
    // running.
    void TearDown() override
    {
        NetTest::TearDown();
        servers.reset();
    }
    // Reads the current settings, replaces only the URL and writes them back, so the other
    // transfer settings stay as the base fixture left them.
    static void pointAt(LocalWebService& web)
    {
        RequestController::TransferSettings settings = RequestController::getInstance()->getTransferSettings();
        settings.url = web.url();
        RequestController::getInstance()->setTransferSettings(settings);
    }
    void loginAsGuestToTheLobby()
    {
        // Without this a second login in the same test would find the first one's "login:loaded"
        // and stop waiting at once.
        events().clear();
        LoginModel::getInstance()->loginAsGuest();
        ASSERT_TRUE(pumpUntil([] { return events().contains("login:loaded"); }, 10000))
            << testing::PrintToString(events().all());
    }
    // Posts a body as the client would (URL-encoded JSON); the reply's "result", or its status.
    Json post(const Json& request, int* status = nullptr)
    {
        // Goes past RequestController and the models, so a test can send what the client would not
        // and the client's own state is not touched by the reply.
        httplib::Client client("127.0.0.1", servers->web().port());
        const auto reply = client.Post(peer::WebServicePeer::PATH, peer::WebServicePeer::urlEncode(request.dump()),
                                       "application/json");
        if (status != nullptr) {
            *status = reply ? reply->status : -1;
        }
        // With exceptions switched off a body that is not JSON parses to a discarded value, which
        // is no object, so the caller gets a null Json. Calling value() on that throws instead of
        // giving the default, so a lost reply still fails the test.
        const Json body = reply ? Json::parse(reply->body, nullptr, false) : Json();
        return body.is_object() && body.contains("result") ? body["result"] : Json();
    }

    // Declared before the servers so that it outlives them: the store has let go of its file
    // before the folder object is destroyed.
    testsupport::TemporaryFolder folder{"quintara-local-web"};
    std::unique_ptr<LocalServers> servers;
};

// Logs in twice from one device with a restart between. The account and its chips must come from
// the file the second time, since no server object survives.
TEST_F(LocalWebServiceTest, AGuestReachesTheLobbyWithTheStoredChipsAndTheyOutliveARestart)
{
    loginAsGuestToTheLobby();
    User* user = UserModel::getInstance()->getUser();
    // A copy of the account, not a view into the store, so its uid can still be used after
    // restart() has destroyed that store.
    const std::optional<localserver::Account> account = servers->store().byDevice("local-device-1");
    ASSERT_TRUE(account);
    EXPECT_EQ(user->getUserID(), account->uid);
    EXPECT_EQ(user->getCoin(), LocalStore::kStartingChips);
    EXPECT_TRUE(LoginModel::getInstance()->getIsFirstLogin());
    // The configuration the lobby needs: every table kind, with its stake and fee.
    for (const localserver::DeskKind& kind : LocalWebService::deskKinds()) {
        const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(kind.did);
        ASSERT_NE(desk, nullptr) << kind.did;
        EXPECT_EQ(desk->getStake(), kind.stake);
        EXPECT_EQ(desk->getFee(), kind.fee);
    }

    // The loss is written to the store behind the client's back; the client can learn of it only
    // by loading its chips again after the restart.
    ASSERT_TRUE(servers->store().settleHand(account->uid, -700, false));
    servers->restart();
    // The restarted service may have another port, so the old URL can no longer be relied on.
    pointAt(servers->web());
    loginAsGuestToTheLobby();
    EXPECT_EQ(UserModel::getInstance()->getUser()->getUserID(), account->uid);
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), LocalStore::kStartingChips - 700);
    EXPECT_FALSE(LoginModel::getInstance()->getIsFirstLogin());
}

// Sends one purchase three times: with a bad signature, with a good one, and with the good one
// again. Only one credit may result, in the client's total and in the store.
TEST_F(LocalWebServiceTest, ASignedPurchaseIsCreditedOnceAndAnsweredWithTheNewTotal)
{
    loginAsGuestToTheLobby();
    User* user = UserModel::getInstance()->getUser();
    // The store model remembers the tokens it granted for the life of the process: a run repeated in
    // one process buys with a token of its own.
    static int purchases = 0;
    // For user 5 on the first run this builds
    // {"productId":"chips_5","userId":"5","purchaseToken":"local-token-1"}. The signature is made
    // over this exact text, so the same string must be signed and sent.
    const std::string data = R"({"productId":"chips_5","userId":")" + std::to_string(user->getUserID()) +
                             R"(","purchaseToken":"local-token-)" + std::to_string(++purchases) + R"("})";
    const int64_t expected = LocalStore::kStartingChips + 70000;

    // The forged copy goes first with the same token: if its refusal used the token up, the signed
    // one after it would bring no chips and the wait below would run out.
    StoreModel::getInstance()->verifyPurchaseAndroid(data, "forged");
    StoreModel::getInstance()->verifyPurchaseAndroid(data, peer::PurchaseVerifier::sign(kBillingKey, data));
    // Waits for any change rather than for the expected total, so a wrong credit shows up in the
    // next check as a number and not as a timeout.
    ASSERT_TRUE(pumpUntil([user] { return user->getCoin() != LocalStore::kStartingChips; }));
    EXPECT_EQ(expected, user->getCoin());
    // Delivered again (the billing side had no confirmation yet): the same total, no second credit.
    StoreModel::getInstance()->verifyPurchaseAndroid(data, peer::PurchaseVerifier::sign(kBillingKey, data));
    // A repeat that works as it should changes nothing the test could wait for, so the barrier
    // takes the place of a condition before the total is checked again.
    webBarrier();
    EXPECT_EQ(expected, user->getCoin());
    EXPECT_EQ(expected, servers->store().byUid(user->getUserID())->chips);
}

// Both commands are queued with no pumping between them, so that they can travel in one batch; the
// unknown one comes first to show that it does not stop the one behind it.
TEST_F(LocalWebServiceTest, ACommandItDoesNotServeGetsAnErrorCodeAndTheRestOfTheBatchItsReplies)
{
    loginAsGuestToTheLobby();
    RecordingObserver unknown("unknown");
    RecordingObserver coin("coin");
    RequestController::getInstance()->addCommand(&unknown, "User", "noSuchCommand", Json::object());
    RequestController::getInstance()->addCommand(&coin, "User", "loadUserCoin", Json::object());
    // Waits for the second command only; the first must have its result by then, which the next
    // line checks before reading it.
    ASSERT_TRUE(pumpUntil([] { return events().contains("coin:ok:loadUserCoin"); }));
    ASSERT_EQ(unknown.results.size(), 1u);
    EXPECT_EQ(unknown.results[0].value("errorcode", -1), LocalWebService::kUnknownCommand);
    ASSERT_EQ(coin.results.size(), 1u);
    // The default also sets the type value() returns: int64_t(-1) reads the chips as 64 bits, and
    // -1 makes a missing field fail the comparison.
    EXPECT_EQ(coin.results[0].value("coin", int64_t(-1)), LocalStore::kStartingChips);
}

// Asks for tables with three balances in mind: the starting chips, which are enough, then 500
// left, which is too little, and kinds that must be refused whatever the balance.
TEST_F(LocalWebServiceTest, ChoosingAGameServerOpensATableOnTheLocalGameServer)
{
    loginAsGuestToTheLobby();
    const int uid = UserModel::getInstance()->getUser()->getUserID();
    const std::string session = UserModel::getInstance()->getUser()->getSessionID();
    // Sends a batch of one command and returns that command's own reply. The double braces after
    // "commands" make an array holding one object, which is the form a batch has.
    auto chose = [&](const std::string& did, const std::string& type) {
        const Json reply = post({{"tUri", "Command.sendCommand"},
                                 {"args",
                                  {{"version", "7"},
                                   {"client", "1"},
                                   {"userid", std::to_string(uid)},
                                   {"sessionid", session},
                                   {"commands",
                                    {{{"cid", "c1"},
                                      {"class", "Game"},
                                      {"method", "choseGameServer"},
                                      {"args", {{"did", did}, {"type", type}}}}}}}}});
        // post() has already taken off the outer "result"; the one here is the batch's own, which
        // holds each reply under the cid it was sent with.
        return reply["result"]["c1"];
    };
    const Json quick = chose("0", "1");
    EXPECT_EQ(quick.value("errorcode", -1), 0);
    EXPECT_EQ(quick.value("host", ""), "127.0.0.1");
    EXPECT_GT(quick.value("port", 0), 0);
    EXPECT_EQ(quick.value("inDesk", -1), 0);
    // Again for the same table: the same port; a stake above the player's chips is refused.
    EXPECT_EQ(chose("0", "1").value("port", 0), quick.value("port", 0));
    EXPECT_EQ(chose("13", "1").value("errorcode", -1), 0);
    // The change is added to the balance: start + (-start + 500) leaves 500 chips whatever the
    // starting amount is.
    ASSERT_TRUE(servers->store().settleHand(uid, -LocalStore::kStartingChips + 500, false));
    EXPECT_EQ(chose("12", "1").value("errorcode", -1), LocalWebService::kMoneyNotEnough);
    EXPECT_EQ(chose("0", "1").value("errorcode", -1), LocalWebService::kMoneyNotEnough);
    // Kinds it has no table for: unknown ones and private rooms, which are made, not chosen.
    EXPECT_EQ(chose("99", "1").value("errorcode", -1), LocalWebService::kNoSuchTable);
    EXPECT_EQ(chose("31", "3").value("errorcode", -1), LocalWebService::kNoSuchTable);
}

// What a table asks about the players it shows: the stored ones' profiles; scripted seats and ids that
// are not ids are left out.
TEST_F(LocalWebServiceTest, PlayerProfilesComeFromTheStore)
{
    loginAsGuestToTheLobby();
    const int uid = UserModel::getInstance()->getUser()->getUserID();
    // Five ids are asked for and one profile may come back: besides the player's own there is an
    // id with no stored account, a string, a negative number and 1e12, which does not fit in 32
    // bits.
    const Json reply = post({{"tUri", "Command.sendCommand"},
                             {"args",
                              {{"version", "7"},
                               {"client", "1"},
                               {"userid", std::to_string(uid)},
                               {"sessionid", UserModel::getInstance()->getUser()->getSessionID()},
                               {"commands",
                                {{{"cid", "p1"},
                                  {"class", "User"},
                                  {"method", "loadPlayerInfos"},
                                  {"args", {{"userids", {uid, 2001, "x", -5, 1e12}}}}}}}}}});
    const Json infos = reply["result"]["p1"];
    // Checked before indexing, since an error would come as an object and infos[0] would then have
    // no meaning.
    ASSERT_TRUE(infos.is_array()) << infos.dump();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].value("userid", 0), uid);
    // The reply body is URL-encoded, and post() does not decode it.
    EXPECT_EQ(infos[0].value("name", ""), "Guest+" + std::to_string(uid));
    EXPECT_EQ(infos[0].value("level", 0), 1);
    // The short form after a hand has the level and counts of the same players.
    const Json simple = post({{"tUri", "Command.sendCommand"},
                              {"args",
                               {{"version", "7"},
                                {"client", "1"},
                                {"userid", std::to_string(uid)},
                                {"sessionid", UserModel::getInstance()->getUser()->getSessionID()},
                                {"commands",
                                 {{{"cid", "s1"},
                                   {"class", "User"},
                                   {"method", "loadSimplePlayerInfos"},
                                   {"args", {{"userids", {uid}}}}}}}}}})["result"]["s1"];
    ASSERT_EQ(simple.size(), 1u) << simple.dump();
    // No hand has been played in this store, so the count is 0; the default of -1 keeps a missing
    // field from passing as that.
    EXPECT_EQ(simple[0].value("hand", -1), 0);
}

// Sends faults from the outside in: text that is not JSON, a target that does not exist, a session
// that is not valid, and logins without what they need. At the end the stored chips must be as
// they were.
TEST_F(LocalWebServiceTest, BadRequestsGetAClearAnswerAndChangeNoStoredChips)
{
    loginAsGuestToTheLobby();
    const int uid = UserModel::getInstance()->getUser()->getUserID();
    // Only the session differs between calls, so a different answer can come from nothing else.
    auto batch = [&](const std::string& session) {
        return Json{{"tUri", "Command.sendCommand"},
                    {"args",
                     {{"userid", std::to_string(uid)},
                      {"sessionid", session},
                      {"commands", {{{"cid", "c1"}, {"class", "User"}, {"method", "loadUserCoin"}, {"args", Json::object()}}}}}}};
    };
    httplib::Client client("127.0.0.1", servers->web().port());
    // Posted by the raw client because post() dumps a Json value and so could not send a broken
    // one: here an object cut short, a URL-encoded text, an array left open and an empty body.
    for (const char* body : {"{\"tUri\":", "%7B%7D%7D", "[1,2", ""}) {
        const auto reply = client.Post(peer::WebServicePeer::PATH, body, "application/json");
        ASSERT_TRUE(reply) << body;
        EXPECT_EQ(reply->status, 400) << body;
        EXPECT_NE(reply->body.find("not JSON"), std::string::npos);
    }
    EXPECT_EQ(post({{"tUri", "Nothing.here"}, {"args", Json::object()}}).value("errorcode", -1),
              LocalWebService::kUnknownCommand);
    EXPECT_EQ(post(batch("a-guessed-session")).value("errorcode", -1), LocalWebService::kSessionInvalid);
    EXPECT_EQ(post(batch("")).value("errorcode", -1), LocalWebService::kSessionInvalid);
    // A guest login with no device id has nothing to find or create an account by.
    EXPECT_EQ(post({{"tUri", "Login.processLogin"}, {"args", {{"logintype", "1"}}}}).value("errorcode", -1),
              LocalWebService::kLoginRefused);
    // Here "args" is a string, so the service must check its type before looking for fields in it.
    EXPECT_EQ(post({{"tUri", "Login.processLogin"}, {"args", "not an object"}}).value("errorcode", -1),
              LocalWebService::kLoginRefused);
    EXPECT_EQ(servers->store().byUid(uid)->chips, LocalStore::kStartingChips);
    // The same batch with the real session succeeds, which shows that the session alone caused the
    // refusals and that the wrong tries did not end the valid one.
    EXPECT_EQ(post(batch(UserModel::getInstance()->getUser()->getSessionID()))["result"]["c1"].value("coin", int64_t(-1)),
              LocalStore::kStartingChips);
}

// Follows one account from guest to Facebook player: the first sign-in only asks, the second
// binds, a sign-in elsewhere finds the same uid, and the first device is then free for a new
// guest.
TEST_F(LocalWebServiceTest, AFacebookSignInAsksToBindTheDevicesGuestAndThenKeepsItsChips)
{
    loginAsGuestToTheLobby();
    const int guest = UserModel::getInstance()->getUser()->getUserID();
    auto facebook = [&](bool dropGuest, const std::string& device) {
        Json args = Json::object();
        // The key is left out altogether when there is no consent, not sent as 0.
        if (dropGuest) {
            args["dropguest"] = 1;
        }
        args.update({{"version", "7"}, {"client", "1"}, {"logintype", "2"}, {"deviceid", device},
                     {"facebookid", "fb-77"}, {"accesstoken", "token"}, {"username", "Ann Example"},
                     {"usergender", "2"}});
        return post({{"tUri", "Login.processLogin"}, {"args", args}});
    };
    // The device already has a guest, so the service asks before binding; the next call is the
    // same request with the consent added.
    EXPECT_EQ(facebook(false, "local-device-1").value("errorcode", -1), LocalWebService::kBindFacebookConfirm);
    const Json bound = facebook(true, "local-device-1");
    EXPECT_EQ(bound.value("errorcode", -1), 0);
    EXPECT_EQ(bound.value("userid", -1), guest);
    EXPECT_EQ(bound.value("isnew", -1), 0);
    // The same Facebook id from another device is the same player; the device's next guest is new.
    EXPECT_EQ(facebook(false, "local-device-2").value("userid", -1), guest);
    // Once bound, the account belongs to the Facebook id, so a guest login on the same device must
    // create a player and not return the bound one.
    const Json next = post({{"tUri", "Login.processLogin"},
                            {"args", {{"logintype", "1"}, {"deviceid", "local-device-1"}}}});
    EXPECT_EQ(next.value("isnew", -1), 1);
    EXPECT_NE(next.value("userid", -1), guest);
}

// Every command the client can send, through its own request road, with the arguments its models
// send: none may be a command the service does not know.
TEST_F(LocalWebServiceTest, EveryCommandOfTheClientIsServed)
{
    loginAsGuestToTheLobby();
    // A second stored account, so that the commands naming another player have a real one to act
    // on.
    const int other = servers->store().createGuest("local-device-2")->uid;
    namespace classes = ServerInterfaces::Classes;
    namespace functions = ServerInterfaces::Functions;
    // Each entry is the class, the method and the arguments. Some are meant to be refused, such as
    // the purchase with signature "x": a refusal is still an answer from a command the service
    // knows.
    const std::vector<std::tuple<const char*, const char*, Json>> commands = {
        {classes::PHP_USER, functions::FUNCTION_LOAD_BEFOREIN, {{"dataversion", 0}}},
        {classes::PHP_CONFIG, functions::FUNCTION_LOAD_GLOBAL_CONFIGS, {{"dataversion", 0}}},
        {classes::PHP_GAME, functions::FUNCTION_CHOSE_GAME_SERVER, {{"did", "0"}, {"type", "1"}}},
        {classes::PHP_USER, functions::FUNCTION_LOAD_PLAYER_INFOS, {{"userids", {other}}}},
        {classes::PHP_USER, functions::FUNCTION_CHANGE_NAME, {{"name", "Wren"}}},
        {classes::PHP_USER, functions::FUNCTION_CHANGE_ICON, {{"icon", 3}}},
        {classes::PHP_USER, functions::FUNCTION_SEARCH_USER, {{"name", "Guest"}}},
        {classes::PHP_MISSION, functions::FUNCTION_LOAD_MISSION, {{"locale", 0}}},
        {classes::PHP_MISSION, functions::FUNCTION_GET_REWARD, {{"mid", 1}}},
        {classes::PHP_MISSION, functions::FUNCTION_GET_REWARD_SHARE, {{"mid", 1}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_ADD_FRIEND, {{"touid", other}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_LOAD_FRIEND_REQUEST, Json::object()},
        {classes::PHP_SOCIAL, functions::FUNCTION_AGREE_FRIEND, {{"fromuid", other}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_REFUSE_FRIEND, {{"fromuid", other}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_LOAD_FRIEND, Json::object()},
        {classes::PHP_SOCIAL, functions::FUNCTION_DELETE_FRIEND, {{"userids", {other}}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_SEND_GIFT, {{"touid", other}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_LOAD_GIFT, Json::object()},
        {classes::PHP_SOCIAL, functions::FUNCTION_RECEIVE_GIFT, {{"fromuid", other}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_SEND_MESSAGE, {{"touid", other}, {"message", "hi"}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_LOAD_MESSAFE, Json::object()},
        {classes::PHP_USER, functions::FUNCTION_GET_FLAG, Json::array()},
        {classes::PHP_USER, functions::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS, {{"userids", {other}}}},
        {classes::PHP_USER, functions::FUNCTION_LOAD_AFTER_DESK, {{"locale", 0}}},
        {classes::PHP_USER, functions::FUNCTION_REVEIVE_LOGIN_REWARD, Json::object()},
        {classes::PHP_USER, functions::FUNCTION_LOAD_SPECIAL_OFFER, Json::object()},
        {classes::PHP_GAME, functions::FUNCTION_CREATE_DESK, {{"did", 31}, {"smallblind", 100}}},
        {classes::PHP_SOCIAL, functions::FUNCTION_LOAD_FRIEND_DESK, Json::object()},
        {classes::PHP_SOCIAL, functions::FUNCTION_LOAD_INVITE, Json::object()},
        {classes::PHP_PURCHASE, functions::FUNCTION_VERIFY_PURCHASE, {{"originalData", "{}"}, {"signature", "x"}}},
        {classes::PHP_PURCHASE, functions::FUNCTION_VERIFY_PURCHASE_IOS,
         {{"realuid", "1"}, {"receiptData", "r"}, {"transactionId", "t"}}},
        {classes::PHP_USER, functions::FUNCTION_FINISH_GUIDE, {{"type", 2}}},
        {classes::PHP_USER, functions::FUNCTION_REPORT, {{"userids", {other}}}},
        {classes::PHP_USER, functions::FUNCTION_BANKRUPTCY_PROTECT, Json::object()},
        {classes::PHP_USER, functions::FUNCTION_SHOW_30_M_OFFER, Json::object()},
        {classes::PHP_USER, functions::FUNCTION_LOAD_PACK_SHOW, {{"lasttype", -1}}},
        {classes::PHP_USER, functions::FUNCTION_LOAD_HAND_RESULT, Json::object()},
        {classes::PHP_USER, functions::FUNCTION_LOAD_USER_COIN, Json::object()},
        {classes::PHP_USER, functions::FUNCTION_UPDATE_CHANNEL, {{"channel", "friend-42"}}},
    };
    // Makes a change to the list a deliberate one: adding or dropping an entry fails here until
    // the number is changed too.
    ASSERT_EQ(commands.size(), 39u);
    // One observer takes all the replies, and they are matched to the commands by position below,
    // so the test counts on replies arriving in the order the commands were added.
    RecordingObserver walk("walk");
    // Drops the login's events, so the search for failures at the end sees only this walk.
    events().clear();
    for (const auto& [className, method, args] : commands) {
        RequestController::getInstance()->addCommand(&walk, className, method, args);
    }
    ASSERT_TRUE(pumpUntil([&] { return walk.results.size() == commands.size(); }, 20000))
        << testing::PrintToString(events().all());
    for (size_t i = 0; i < commands.size(); ++i) {
        const Json& reply = walk.results[i];
        // Some replies are arrays, on which value() would throw; these count as 0, since an error
        // code comes in an object. Other error codes pass, as only the unknown command is ruled
        // out here.
        EXPECT_NE(reply.is_object() ? reply.value("errorcode", 0) : 0, LocalWebService::kUnknownCommand)
            << std::get<1>(commands[i]);
    }
    // A failed request might still leave a result without an error code, so the recorded events
    // are searched for failures as well.
    for (const std::string& event : events().all()) {
        EXPECT_EQ(event.find(":failed:"), std::string::npos) << event;
    }
}

} // namespace
