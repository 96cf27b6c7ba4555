/*
 * Checks how the friend model turns server replies into lists, flags and chips, and what it sends
 * and announces in return. Most tests pass a finished reply straight to the model, while a few go
 * through the web peer. Results are read from the model's getters, from the commands gathered by
 * sentCommands and from the event log, which keeps notifications and dialog calls in order. Log
 * and peer requests pile up, so tests that compare whole lists clear out what their preparation
 * left behind.
 */
#include <filesystem>

#include "manager/FriendManager.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "social/SocialTestSupport.h"

using namespace socialtest;
using nettest::events;
using nettest::webPeer;
namespace Functions = ServerInterfaces::Functions;

namespace {

const char* const kSocial = ServerInterfaces::Classes::PHP_SOCIAL;

Json friendRow(int uid)
{
    return Json{{"userid", uid}, {"name", "friend" + std::to_string(uid)}, {"online", 1}, {"giftflag", 1}};
}

std::vector<int> thirteenPairs()
{
    // A flat list of suit and rank in turn: pair i sits at positions 2i and 2i + 1, with suits 0
    // to 3 and ranks 2 to 14.
    std::vector<int> cards;
    for (int i = 0; i < 13; ++i) {
        cards.push_back(i % 4);
        cards.push_back(2 + i);
    }
    return cards;
}

Json thirteenCards()
{
    return Json(thirteenPairs());
}

FriendModel* model()
{
    return FriendModel::getInstance();
}

} // namespace

// The loaders hand the model a finished reply, so its lists are up to date when the call returns.
// Commands the model issues in answer stay queued until sentCommands flushes them.
class FriendModelTest : public SocialTest {
protected:
    static void loadFriends(const Json& rows)
    {
        reply(model(), kSocial, Functions::FUNCTION_LOAD_FRIEND, Json::object(), rows);
    }
    static void loadRequests(const Json& rows)
    {
        reply(model(), kSocial, Functions::FUNCTION_LOAD_FRIEND_REQUEST, Json::object(), rows);
    }
    static void loadGifts(const Json& rows)
    {
        reply(model(), kSocial, Functions::FUNCTION_LOAD_GIFT, Json::object(), rows);
    }
    // The commands the model queued since the last call, as the peer received them.
    static std::vector<Json> sentCommands()
    {
        RequestController::getInstance()->sendCommandsAsync();
        std::vector<Json> commands;
        // The wait ends at the first request and gives up after 3 s, so an empty list comes back
        // only after that whole time.
        if (!webPeer().waitForRequests(1, 3000)) {
            return commands;
        }
        for (const auto& request : webPeer().received()) {
            // One request can carry several commands. They are flattened in the order received,
            // and only method and args are kept, so comparisons don't depend on the other fields
            // of a command.
            for (const auto& command : request.json["args"]["commands"]) {
                commands.push_back(Json{{"method", command["method"]}, {"args", command["args"]}});
            }
        }
        // Forgetting the requests makes the next call start afresh, which is also why a call with
        // its result unused serves to discard earlier commands.
        webPeer().clearReceived();
        return commands;
    }
};

TEST_F(FriendModelTest, LoginBatchFillsTheThreeListsInReplyOrderAndTellsTheViews)
{
    // Large amounts come both as text (coin) and as a number (biggestwin), and both lie beyond 32
    // bits. The icon comes as a number but is kept as text.
    Json full = {{"userid", 7},    {"idcode", "A7"},   {"name", "Ann"},         {"icon", 12},
                 {"gender", 2},    {"facebookid", "fb7"}, {"coin", "9000000000"}, {"level", 5},
                 {"exp", 40},      {"exp2next", 60},   {"win", 3},              {"hand", 9},
                 {"fantasy", 1},   {"biggestwin", 5000000000LL}, {"giftflag", 1}, {"online", 1},
                 {"isnew", 1},     {"besthand", thirteenCards()}};
    webPeer().setResult(kSocial, Functions::FUNCTION_LOAD_FRIEND, Json::array({full, Json{{"userid", 8}, {"online", 2}}}));
    webPeer().setResult(kSocial, Functions::FUNCTION_LOAD_FRIEND_REQUEST,
                        Json::array({Json{{"userid", 30}, {"name", "Req"}, {"icon", 3}, {"requesttime", 111}}}));
    webPeer().setResult(kSocial, Functions::FUNCTION_LOAD_GIFT,
                        Json::array({Json{{"type", 2}, {"fromuid", 7}, {"giftcoin", "6000000000"}, {"name", "Ann"},
                                          {"sendtime", 99}, {"icon", 12}, {"facebookid", "fb7"}}}));
    // The three answers have to be set before this call, because the login itself sends the three
    // loads.
    loginAsGuest(kUser, "batch-session");

    const auto friends = model()->getFriends();
    ASSERT_EQ(friends.size(), 2u);
    const FriendData* ann = friends[0];
    EXPECT_EQ(ann->getUserID(), 7);
    EXPECT_EQ(ann->getIdCode(), "A7");
    EXPECT_EQ(ann->getIcon(), "12");
    EXPECT_EQ(ann->getGender(), 2);
    EXPECT_EQ(ann->getFacebookID(), "fb7");
    EXPECT_EQ(ann->getCoin(), 9000000000LL);
    EXPECT_EQ(ann->getExpToNext(), 60);
    EXPECT_EQ(ann->getBiggestWin(), 5000000000LL);
    EXPECT_TRUE(ann->getGiftFlag() && ann->getOnline() && ann->getIsNew());
    ASSERT_EQ(model()->getFriend(7)->getBestHand().size(), 13u);
    // The thirteenth pair is suit 0, rank 14, so the last card shows that the whole list was read
    // in order.
    EXPECT_EQ(model()->getFriend(7)->getBestHand()[12].getNum(), 14);

    // Only the value 1 sets a flag; missing numbers read -1, a missing icon "-1".
    const FriendData* bare = friends[1];
    EXPECT_FALSE(bare->getOnline() || bare->getGiftFlag() || bare->getIsNew());
    EXPECT_EQ(bare->getIcon(), "-1");
    EXPECT_EQ(bare->getCoin(), -1);
    // The second friend has online set to 2, which does not count as online.
    EXPECT_EQ(model()->getOnlinFriends(), std::vector<FriendData*>{friends[0]});

    ASSERT_EQ(model()->getAddFriends().size(), 1u);
    EXPECT_EQ(model()->getAddFriend(30)->getTime(), 111);
    EXPECT_TRUE(model()->hasNewAddFriend());
    ASSERT_NE(model()->getGift(7), nullptr);
    EXPECT_EQ(model()->getGift(7)->getCoin(), 6000000000LL);
    EXPECT_TRUE(model()->hasNotOpenGift());
}

TEST_F(FriendModelTest, ListRepliesTellTheViewsInOrder)
{
    loadFriends(Json::array({friendRow(1)}));
    loadRequests(Json::array());
    loadGifts(Json::array());
    // The whole log is compared, so an extra or misplaced event fails just like a missing one.
    EXPECT_EQ(events().all(), (std::vector<std::string>{"note:load_friend_finish", "friends:refresh:0",
                                                         "note:load_friend_request_finish", "friends:refresh:1"}));
}

struct FriendHandCase {
    const char* name;
    std::vector<int> cards;
    std::size_t size;
};

class FriendBestHandTest : public FriendModelTest, public ::testing::WithParamInterface<FriendHandCase> {};

TEST_P(FriendBestHandTest, PairsMakeCardsAndAnyBadPairEmptiesTheHand)
{
    // The row is valid apart from its hand, and the friend is still listed when that hand is
    // refused: only the cards are emptied.
    Json row = friendRow(5);
    row["besthand"] = Json(GetParam().cards);
    loadFriends(Json::array({row}));
    EXPECT_EQ(model()->getFriend(5)->getBestHand().size(), GetParam().size);
}

// The index counts single values, not pairs: an even index replaces a suit, an odd one a rank.
std::vector<int> withCard(std::size_t index, int value)
{
    std::vector<int> cards = thirteenPairs();
    cards[index] = value;
    return cards;
}

std::vector<int> withTrailing()
{
    std::vector<int> cards = thirteenPairs();
    cards.push_back(3);
    return cards;
}

// Index 20 is the suit of the eleventh pair, 1 the rank of the first and 25 the rank of the last;
// each gets a value one step outside its range. A single such value costs all thirteen cards,
// while the 27th value, which has no partner, is merely dropped.
INSTANTIATE_TEST_SUITE_P(Cases, FriendBestHandTest,
                         ::testing::Values(FriendHandCase{"TwentySix", thirteenPairs(), 13},
                                           FriendHandCase{"TwentySeven", withTrailing(), 13},
                                           FriendHandCase{"SuitFour", withCard(20, 4), 0},
                                           FriendHandCase{"RankOne", withCard(1, 1), 0},
                                           FriendHandCase{"RankFifteen", withCard(25, 15), 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FriendModelTest, RequestsTurnNewOnEveryReloadAndAnAnswerEndsTheirCount)
{
    const Json requests = Json::array({Json{{"userid", 30}}, Json{{"userid", 31}}});
    loadRequests(requests);
    model()->setAllAddFriendNotNew();
    EXPECT_FALSE(model()->hasNewAddFriend());
    // The same two requests come again after being marked as not new, and the reload makes them
    // new once more: the earlier mark is not carried over.
    loadRequests(requests);
    EXPECT_TRUE(model()->getAddFriend(31)->getIsNew());

    // A refusal the server rejects leaves the request open; only errorcode 0 marks it as dealt
    // with.
    reply(model(), kSocial, Functions::FUNCTION_REFUSE_FRIEND, Json{{"fromuid", 31}}, Json{{"errorcode", 3}});
    EXPECT_FALSE(model()->getAddFriend(31)->getHasDeal());
    reply(model(), kSocial, Functions::FUNCTION_AGREE_FRIEND, Json{{"fromuid", 31}}, Json{{"errorcode", 0}});
    reply(model(), kSocial, Functions::FUNCTION_REFUSE_FRIEND, Json{{"fromuid", 30}}, Json{{"errorcode", 0}});
    EXPECT_TRUE(model()->getAddFriend(30)->getHasDeal());
    EXPECT_TRUE(model()->getAddFriend(31)->getHasDeal());
    EXPECT_FALSE(model()->hasNewAddFriend());
    // Only the accept reloads the friends; an accept for a request no longer listed still does.
    reply(model(), kSocial, Functions::FUNCTION_AGREE_FRIEND, Json{{"fromuid", 99}}, Json{{"errorcode", 0}});
    const auto sent = sentCommands();
    // Two accepts and one refusal succeeded, so two loads are expected: one for 31 and one for 99,
    // which is not in the list.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["method"], "loadFriend");
    EXPECT_EQ(sent[1]["method"], "loadFriend");
}

TEST_F(FriendModelTest, DeletingFriendsRefusesTheirOpenRequestAndDropsGiftAndConversation)
{
    loadFriends(Json::array({friendRow(7), friendRow(8)}));
    loadRequests(Json::array({Json{{"userid", 7}}, Json{{"userid", 8}}}));
    // Accepting 8 beforehand leaves one dealt and one open request, so the delete below meets both
    // kinds.
    reply(model(), kSocial, Functions::FUNCTION_AGREE_FRIEND, Json{{"fromuid", 8}}, Json{{"errorcode", 0}});
    loadGifts(Json::array({Json{{"fromuid", 7}}, Json{{"fromuid", 8}}}));
    MessageModel::getInstance()->addFriendMsg("hi", 7, 100);
    ASSERT_TRUE(exists(userFolder() + "/7"));
    // The accept above queued a loadFriend. It is flushed and thrown away here, or it would be
    // counted among the commands of the delete.
    sentCommands();
    events().clear();

    reply(model(), kSocial, Functions::FUNCTION_DELETE_FRIEND, Json{{"userids", {7, 8}}}, Json{{"errorcode", 0}});

    EXPECT_TRUE(model()->getGifts().empty());
    EXPECT_TRUE(model()->getAddFriends().empty());
    EXPECT_EQ(MessageModel::getInstance()->getMessage(7), nullptr);
    EXPECT_FALSE(exists(userFolder() + "/7"));
    EXPECT_EQ(events().all(), (std::vector<std::string>{"friends:refresh:1", "friends:refresh:2"}));
    // The dealt request of 8 is not refused again; the friend records go with the reload.
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["method"], "loadFriend");
    EXPECT_EQ(sent[1], (Json{{"method", "refuseFriend"}, {"args", {{"fromuid", 7}}}}));
    // Both friends are still listed because the reload has only been requested; its reply has not
    // been handled yet.
    EXPECT_EQ(model()->getFriends().size(), 2u);
}

TEST_F(FriendModelTest, FailedDeleteChangesNothing)
{
    loadGifts(Json::array({Json{{"fromuid", 7}}}));
    events().clear();
    // With a non-zero errorcode the gift stays and no view is told to refresh.
    reply(model(), kSocial, Functions::FUNCTION_DELETE_FRIEND, Json{{"userids", {7}}}, Json{{"errorcode", 1}});
    EXPECT_EQ(model()->getGifts().size(), 1u);
    EXPECT_TRUE(events().all().empty());
}

TEST_F(FriendModelTest, GiftsSentAndOpenedReportThroughTheManager)
{
    loadFriends(Json::array({friendRow(7)}));
    loadGifts(Json::array({Json{{"fromuid", 7}}, Json{{"fromuid", 9}}}));
    // The 500 chips are a known start: the gift reply carries the new total, which replaces this
    // value instead of being added to it.
    UserModel::getInstance()->getUser()->setCoin(500);
    events().clear();

    reply(model(), kSocial, Functions::FUNCTION_SEND_GIFT, Json{{"touid", 7}}, Json{{"errorcode", 4}});
    // A failed send leaves the flag set, so the friend can still be sent a gift; the success that
    // follows clears it.
    EXPECT_TRUE(model()->getFriend(7)->getGiftFlag());
    reply(model(), kSocial, Functions::FUNCTION_SEND_GIFT, Json{{"touid", 7}}, Json{{"errorcode", 0}});
    EXPECT_FALSE(model()->getFriend(7)->getGiftFlag());

    reply(model(), kSocial, Functions::FUNCTION_RECEIVE_GIFT, Json{{"fromuid", 9}}, Json{{"errorcode", 2}});
    reply(model(), kSocial, Functions::FUNCTION_RECEIVE_GIFT, Json{{"fromuid", 9}},
          Json{{"errorcode", 0}, {"allcoin", "7000000000"}});
    EXPECT_TRUE(model()->getGift(9)->getIsOpen());
    EXPECT_FALSE(model()->getGift(7)->getIsOpen());
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 7000000000LL);
    // A success without the new total keeps the chips; a gift no longer listed still reports.
    reply(model(), kSocial, Functions::FUNCTION_RECEIVE_GIFT, Json{{"fromuid", 55}}, Json{{"errorcode", 0}});
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 7000000000LL);

    Command sendGift(model(), kSocial, Functions::FUNCTION_SEND_GIFT, Json{{"touid", 7}});
    Command openGift(model(), kSocial, Functions::FUNCTION_RECEIVE_GIFT, Json::object());
    // A failed request brings no reply, so the id in the event comes from the command's own
    // arguments. The first names touid 7; the second has no arguments, and the missing id reads
    // -1.
    model()->requestFailed(&sendGift);
    model()->requestFailed(&openGift);
    EXPECT_EQ(events().all(), (std::vector<std::string>{
                                  "friends:sendGiftFailed:7", "friends:sendGiftSuccess:7", "friends:openGiftFailed:9",
                                  "friends:openGiftSuccess:9", "friends:openGiftSuccess:55",
                                  "friends:sendGiftFailed:7", "friends:openGiftFailed:-1"}));
}

TEST_F(FriendModelTest, GiftOpenedThroughThePeerSetsTheChips)
{
    loginAsGuest(kUser, "gift-session");
    // The total is a plain number here and text in the reply test before; both forms must set the
    // chips.
    webPeer().setResult(kSocial, Functions::FUNCTION_RECEIVE_GIFT, Json{{"errorcode", 0}, {"allcoin", 12345}});
    model()->receiveGift(9);
    // receiveGift only starts the exchange, so the test pumps until the success event arrives
    // before it reads the chips.
    ASSERT_TRUE(pumpUntil([] { return events().contains("friends:openGiftSuccess:9"); }));
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 12345);
    EXPECT_EQ(webPeer().received().back().json["args"]["commands"][0]["args"], (Json{{"fromuid", 9}}));
}

TEST_F(FriendModelTest, SearchHitsReplaceTheLastAndAnEmptyListIsASuccess)
{
    reply(model(), ServerInterfaces::Classes::PHP_USER, Functions::FUNCTION_SEARCH_USER, Json{{"name", "a"}},
          Json::array({Json{{"userid", 3}, {"name", "Al"}, {"icon", 1}}}));
    ASSERT_EQ(model()->getSearchUser().size(), 1u);
    EXPECT_EQ(model()->getSearchUser()[0]->getIcon(), "1");
    // The second search finds nobody. It must clear the first hit and still report success,
    // because only a failed request counts as a failed search.
    reply(model(), ServerInterfaces::Classes::PHP_USER, Functions::FUNCTION_SEARCH_USER, Json{{"name", "b"}},
          Json::array());
    EXPECT_TRUE(model()->getSearchUser().empty());
    Command search(model(), ServerInterfaces::Classes::PHP_USER, Functions::FUNCTION_SEARCH_USER, Json::object());
    model()->requestFailed(&search);
    EXPECT_EQ(events().all(),
              (std::vector<std::string>{"friends:searchSuccess", "friends:searchSuccess", "friends:searchFailed"}));
}

TEST_F(FriendModelTest, AnErrorReplyToTheFriendLoadKeepsFriendsAndConversationFiles)
{
    loadFriends(Json::array({friendRow(7)}));
    MessageModel::getInstance()->addFriendMsg("hi", 7, 100);
    events().clear();
    // The reply is an object with an errorcode where a list is expected. Reading it as an empty
    // list would drop the friend, so it must be ignored as a whole, without any event.
    loadFriends(Json{{"errorcode", 500}});
    EXPECT_EQ(model()->getFriends().size(), 1u);
    EXPECT_NE(MessageModel::getInstance()->getMessage(7), nullptr);
    EXPECT_TRUE(exists(userFolder() + "/7"));
    EXPECT_TRUE(events().all().empty());
}

TEST_F(FriendModelTest, CommandsCarryTheirArgumentsAsTheServiceReadsThem)
{
    // The name has a space and a letter outside ASCII, to show that both reach the peer unchanged.
    model()->searchUser("Zoë 1");
    model()->addFriend(5);
    model()->deleteFriend({4, 9});
    model()->sendGift(6);
    const auto sent = sentCommands();
    // All four commands are collected in one go and keep the order of the calls, so they can be
    // checked by index.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], (Json{{"method", "searchUser"}, {"args", {{"name", "Zoë 1"}}}}));
    EXPECT_EQ(sent[1], (Json{{"method", "addFriend"}, {"args", {{"touid", 5}}}}));
    EXPECT_EQ(sent[2], (Json{{"method", "deleteFriend"}, {"args", {{"userids", {4, 9}}}}}));
    EXPECT_EQ(sent[3], (Json{{"method", "sendGift"}, {"args", {{"touid", 6}}}}));
}

TEST_F(FriendModelTest, TheManagerForwardsOnlyToRegisteredDialogs)
{
    FriendManager* manager = FriendManager::getInstance();
    // Both dialogs are registered at this point. One call can reach both: a sent message refreshes
    // the message dialog and tab 2 of the friend dialog.
    manager->showWriteMessageDialog(1, 77);
    manager->sendMessagesSuccess();
    manager->sendMessagesFailed(5, "again");
    manager->startSendGift(4);
    EXPECT_EQ(events().all(), (std::vector<std::string>{"message:show", "message:setData:1:77", "message:refresh",
                                                         "friends:refresh:2", "message:sendFailed:5:again",
                                                         "friends:startSendGift:4"}));

    events().clear();
    // With the friend dialog gone, the three calls leave a single event, message:refresh. The
    // failed send is not reported either, although the message dialog is still registered.
    manager->initFriendDialog(nullptr, messageDialog_);
    manager->sendMessagesFailed(5, "again");
    manager->sendMessagesSuccess();
    manager->refreshListTab(0);
    EXPECT_EQ(events().all(), std::vector<std::string>{"message:refresh"});

    events().clear();
    // After quit neither dialog is registered, so the next three calls must pass without an event
    // or a crash.
    manager->quit();
    manager->showWriteMessageDialog(2, 5);
    manager->refreshMessages();
    manager->selectFriendToDelete();
    // A reply that arrives while the lobby is gone still updates the model.
    loadFriends(Json::array({friendRow(7)}));
    reply(model(), kSocial, Functions::FUNCTION_SEND_GIFT, Json{{"touid", 7}}, Json{{"errorcode", 0}});
    EXPECT_FALSE(model()->getFriend(7)->getGiftFlag());
    // The notification for the friend load doesn't depend on the manager and still appears; the
    // tab refresh and the gift success that go through it do not.
    EXPECT_EQ(events().all(), std::vector<std::string>{"note:load_friend_finish"});
}
