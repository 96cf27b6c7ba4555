/*
 * Checks how the message model keeps conversations, system messages and hand results, both in
 * memory and in one folder per user. Replies reach it through the web peer after a login or are
 * handed straight to processResult, and the outcome is read from the model, the files, the
 * recorded events and the log. A conversation's file is named by the partner's id, while the file
 * named 0 holds the hand results. The models are singletons, so state builds up within a test and
 * the fixture empties it. Tests call readMsgFromLocal to see what would survive until the next
 * login.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"
#include "social/SocialTestSupport.h"
#include "support/FileSizeLimit.h"
#include "utils/LocalDataManager.h"

using namespace socialtest;
using nettest::events;
using nettest::logLines;
using nettest::webPeer;
namespace Functions = ServerInterfaces::Functions;

namespace {

const char* const kSocial = ServerInterfaces::Classes::PHP_SOCIAL;
const char* const kUserClass = ServerInterfaces::Classes::PHP_USER;

MessageModel* model()
{
    return MessageModel::getInstance();
}

// Builds one row of a message reply. With type 0 it is a player's line and from is the partner;
// with type 1 it is a system message and from is the id its viewed mark is kept under, as 801 is
// below.
Json line(int from, const std::string& text, int time, int type = 0)
{
    return Json{{"fromuid", from}, {"sendtime", time}, {"message", text}, {"type", type}};
}

Json handResult(int time, const Json& users)
{
    return Json{{"time", time}, {"mode", 2}, {"users", users}};
}

// Keeps the stored order, oldest line first, so front and back show which end of a conversation
// was trimmed.
std::vector<std::string> contents(const MessageData* message)
{
    std::vector<std::string> texts;
    for (const SingleMsg* msg : message->getSingleMsgs()) {
        texts.push_back(msg->getContent());
    }
    return texts;
}

// Matches a substring, so a test can name just the telling part of a log line.
bool loggedContaining(const std::string& part)
{
    for (const auto& text : logLines()) {
        if (text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// Feeds replies without the network: both loaders pass their rows with empty arguments directly to
// processResult, so a test can check the effects as soon as they return.
class MessageModelTest : public SocialTest {
protected:
    static void loadMessages(const Json& rows)
    {
        reply(model(), kSocial, Functions::FUNCTION_LOAD_MESSAFE, Json::object(), rows);
    }
    static void loadHandResults(const Json& rows)
    {
        reply(model(), kUserClass, Functions::FUNCTION_LOAD_HAND_RESULT, Json::object(), rows);
    }
    // Returns the ids in list order, which changes when a received line moves its partner to the
    // front; a test that cares just for membership sorts them first.
    static std::vector<int> partners()
    {
        std::vector<int> ids;
        for (const MessageData* message : model()->getMessageList()) {
            ids.push_back(message->getUid());
        }
        return ids;
    }
};

TEST_F(MessageModelTest, LoginBatchWritesTheFilesByteForByteAndTheyReadBackNotNew)
{
    // Thirty-two lines from player 7 exceed the thirty a conversation keeps, so l0 and l1 must
    // fall away and l2 to l31 remain. The quotes and the ë in player 8's line show that the file
    // escapes the former and keeps the latter as it is.
    Json lines = Json::array({line(9, "sys", 50, 1)});
    for (int i = 0; i < 32; ++i) {
        lines.push_back(line(7, "l" + std::to_string(i), 100 + i));
    }
    lines.push_back(line(8, "Zoë \"hi\"", 300));
    // Both partners have to be in the friend list, because a friend reload that lacks a partner
    // removes his conversation and file.
    webPeer().setResult(kSocial, Functions::FUNCTION_LOAD_FRIEND, Json::array({Json{{"userid", 7}}, Json{{"userid", 8}}}));
    webPeer().setResult(kSocial, Functions::FUNCTION_LOAD_MESSAFE, lines);
    // The chips come once as text and once as a number, and Ann has no inFantasy field. In the
    // file, chips are text in both cases, the missing inFantasy becomes true and the 0 becomes
    // false.
    webPeer().setResult(kUserClass, Functions::FUNCTION_LOAD_HAND_RESULT,
                        Json::array({handResult(400, Json::array({Json{{"userid", 7}, {"name", "Ann"}, {"score", 6},
                                                                       {"winChip", "-2500"}},
                                                                 Json{{"userid", 8}, {"name", "Bo"}, {"inFantasy", 0},
                                                                      {"score", -6}, {"winChip", 2500}}}))}));
    // The replies above have to be set before the login, which is what requests them.
    loginAsGuest(kUser, "message-session");

    // A msg_from of 1 marks a line from the partner; the user's own lines carry 0.
    EXPECT_EQ(readFile(userFolder() + "/8"),
              fileBytes(R"([{"msg_from":1,"msg_content":"Zoë \"hi\"","msg_time":300}])"));
    EXPECT_EQ(readFile(userFolder() + "/0"),
              fileBytes(R"([{"time":400,"mode":2,"users":[)"
                        R"({"userid":7,"name":"Ann","inFantasy":true,"score":6,"winChip":"-2500"},)"
                        R"({"userid":8,"name":"Bo","inFantasy":false,"score":-6,"winChip":"2500"}]}])"));
    ASSERT_NE(model()->getMessage(7), nullptr);
    EXPECT_EQ(model()->getMessage(7)->getSingleMsgs().size(), 30u);
    ASSERT_EQ(model()->getSysMessages().size(), 1u);
    EXPECT_TRUE(model()->hasNewMsg());

    // Empties memory and leaves the files, so whatever shows up after the next call was read from
    // disk.
    model()->clearData();
    model()->readMsgFromLocal();
    // Just 7 and 8 come back: the system message is not a conversation, and file 0 is read as
    // results rather than as a partner.
    EXPECT_EQ(model()->getMessageList().size(), 2u);
    const MessageData* restored = model()->getMessage(7);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(contents(restored).front(), "l2");
    EXPECT_EQ(contents(restored).back(), "l31");
    EXPECT_EQ(contents(model()->getMessage(8)), std::vector<std::string>{"Zoë \"hi\""});
    const auto results = model()->getNoFinishHandResult()->getNoFinishHandResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->getPlayerResults()[0]->getChips(), -2500);
    EXPECT_TRUE(results[0]->getPlayerResults()[0]->getInFantasy());
    EXPECT_FALSE(results[0]->getPlayerResults()[1]->getInFantasy());
    // Lines read from disk count as seen, although the same lines were new right after the login.
    EXPECT_FALSE(model()->hasNewMsg());
}

TEST_F(MessageModelTest, FilesAndFolderArePrivateToTheUser)
{
    model()->addFriendMsg("hi", 5, 1);
    struct stat info {};
    ASSERT_EQ(::stat(userFolder().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 lets just the owner into
    // the folder, and 0600 below lets just the owner read and write the file.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((userFolder() + "/5").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No _temp file may remain beside the finished one; the folder read treats that suffix as a
    // leftover and deletes it.
    EXPECT_FALSE(exists(userFolder() + "/5_temp"));
}

TEST_F(MessageModelTest, AFileTheDiskRefusesKeepsItsOldBytesAndTheRestOfTheReplyLands)
{
    model()->addFriendMsg("old", 5, 1);
    const std::string before = readFile(userFolder() + "/5");
    {
        // Under a limit of 1024 bytes the line of 2000 characters for 5 cannot be written, while
        // the short one for 6 fits. The inner block ends the limit's life before the files are
        // checked.
        testsupport::FileSizeLimit full(1024);
        loadMessages(Json::array({line(5, std::string(2000, 'x'), 2), line(6, "short", 3)}));
    }
    // A failed write must not cost the last good copy, so the old file has to survive whole,
    // length word included.
    EXPECT_EQ(readFile(userFolder() + "/5"), before);
    EXPECT_FALSE(exists(userFolder() + "/5_temp"));
    EXPECT_EQ(readFile(userFolder() + "/6"), fileBytes(R"([{"msg_from":1,"msg_content":"short","msg_time":3}])"));
    EXPECT_TRUE(loggedContaining("msg file not written"));
    EXPECT_EQ(model()->getMessage(5)->getSingleMsgs().size(), 2u) << "memory keeps the line for the next write";
}

TEST_F(MessageModelTest, ConversationsAndResultsKeepTheNewestThirty)
{
    // The times run from 0 to 30, one more than fits, so m0 and the result with time 0 are the
    // ones to go.
    for (int i = 0; i < 31; ++i) {
        model()->addFriendMsg("m" + std::to_string(i), 5, i);
        loadHandResults(Json::array({handResult(i, Json::array())}));
    }
    EXPECT_EQ(contents(model()->getMessage(5)).front(), "m1");
    const auto results = model()->getNoFinishHandResult()->getNoFinishHandResults();
    ASSERT_EQ(results.size(), 30u);
    EXPECT_EQ(results.front()->getTime(), 1);
    // Memory is still full at this point, so the read must end with thirty lines rather than
    // sixty.
    model()->readMsgFromLocal();
    EXPECT_EQ(contents(model()->getMessage(5)).size(), 30u);
    EXPECT_EQ(model()->getNoFinishHandResult()->getNoFinishHandResults().front()->getTime(), 1);
}

TEST_F(MessageModelTest, AReceivedLineMovesItsConversationFirstAndASentOneClearsIt)
{
    model()->addUserMsg("a", 1);
    model()->addUserMsg("b", 2);
    model()->addUserMsg("c", 3);
    // Unlike addUserMsg, this takes the time from the caller and marks the conversation as new.
    model()->addFriendMsg("hey", 3, 10);
    EXPECT_EQ(partners().front(), 3);
    EXPECT_TRUE(model()->getMessage(3)->getHasNewMsg());
    EXPECT_TRUE(model()->hasNewMsg());
    // Answering counts as having read the conversation. Its new mark goes, and the model's overall
    // flag with it, since no other conversation is new.
    model()->addUserMsg("yes", 3);
    EXPECT_FALSE(model()->getMessage(3)->getHasNewMsg());
    EXPECT_EQ(model()->getMessage(3)->getSingleMsgs().back()->getMsgFrom(), 0);
    EXPECT_FALSE(model()->hasNewMsg());
}

TEST_F(MessageModelTest, SendStoresOnlyAfterTheServerAcceptedAndHandsARefusedTextBack)
{
    loginAsGuest(kUser, "send-session");
    // The request itself succeeds and the refusal lies in the reply's errorcode, so this takes
    // another path than the requestFailed call at the end of the test.
    webPeer().setResult(kSocial, Functions::FUNCTION_SEND_MESSAGE, Json{{"errorcode", 9}});
    model()->sendMessage(5, "refused");
    // No reply has been pumped yet, so a line stored at the moment of sending would already show
    // here.
    EXPECT_TRUE(model()->getMessageList().empty());
    // The refused text goes back to the write box, as after a lost request.
    ASSERT_TRUE(pumpUntil([] { return !events().all().empty(); }));
    EXPECT_TRUE(model()->getMessageList().empty());
    EXPECT_FALSE(exists(userFolder() + "/5"));
    // Comparing the whole list also proves that the refusal caused no refresh.
    EXPECT_EQ(events().all(), std::vector<std::string>{"message:sendFailed:5:refused"});
    EXPECT_TRUE(loggedContaining("sendMessage refused, errorcode 9"));
    EXPECT_EQ(webPeer().received()[0].json["args"]["commands"][0]["args"], (Json{{"touid", 5}, {"message", "refused"}}));

    webPeer().setResult(kSocial, Functions::FUNCTION_SEND_MESSAGE, Json{{"errorcode", 0}});
    model()->sendMessage(5, "kept");
    // The refusal's event is still recorded, so waiting for a non-empty list would end at once;
    // the wait has to name the refresh.
    ASSERT_TRUE(pumpUntil([] { return events().contains("message:refresh"); }));
    EXPECT_EQ(contents(model()->getMessage(5)), std::vector<std::string>{"kept"});
    EXPECT_TRUE(exists(userFolder() + "/5"));

    // Calls the failure handler with a command made by hand. Partner and text are recovered from
    // the command's arguments, as nothing was stored when the line was sent.
    Command lost(model(), kSocial, Functions::FUNCTION_SEND_MESSAGE, Json{{"touid", 5}, {"message", "lost"}});
    model()->requestFailed(&lost);
    EXPECT_TRUE(events().contains("message:sendFailed:5:lost"));
    EXPECT_TRUE(loggedContaining("MessageModel Fail"));
}

TEST_F(MessageModelTest, SystemMessagesAreRebuiltWithTheDevicesViewedMarks)
{
    loadMessages(Json::array({line(801, "one", 1, 1), line(802, "two", 2, 1)}));
    ASSERT_EQ(model()->getSysMessages().size(), 2u);
    // Marks 801 and 802 as viewed in LocalDataManager, where the marks outlive the list they came
    // from.
    model()->setAllMsgNotNew();
    EXPECT_TRUE(LocalDataManager::getInstance()->isSysMsgViewed(801));
    EXPECT_FALSE(model()->hasNewSysMsg());

    // Another user of the device sees the marks too.
    UserModel::getInstance()->initUser(kUser + 1, "other");
    // The reply replaces the list: 801 is gone, 802 is already viewed and 803 is new, so two
    // entries remain rather than four.
    loadMessages(Json::array({line(802, "two", 2, 1), line(803, "three", 3, 1)}));
    const auto system = model()->getSysMessages();
    ASSERT_EQ(system.size(), 2u);
    EXPECT_FALSE(system[0]->getIsNewMsg());
    EXPECT_TRUE(system[1]->getIsNewMsg());
    // An empty reply counts here and empties the list, whereas an empty result list writes and
    // posts nothing, as the next test shows.
    loadMessages(Json::array());
    EXPECT_TRUE(model()->getSysMessages().empty());
}

TEST_F(MessageModelTest, AnEmptyResultListWritesAndPostsNothing)
{
    loadHandResults(Json::array());
    // An error object in place of the array has to be taken like an empty list.
    loadHandResults(Json{{"errorcode", 1}});
    EXPECT_FALSE(exists(userFolder() + "/0"));
    EXPECT_TRUE(events().all().empty());
    loadHandResults(Json::array({handResult(5, Json::array())}));
    // The order matters too: the friend dialog's tab 2 is refreshed before the notification goes
    // out.
    EXPECT_EQ(events().all(), (std::vector<std::string>{"friends:refresh:2", "note:load_hand_result_finish"}));
    EXPECT_TRUE(model()->getNoFinishHandResult()->getHasNew());
}

TEST_F(MessageModelTest, AFriendReloadWithoutAPartnerRemovesHisFileAndPostsOnce)
{
    for (int uid : {5, 6, 7}) {
        model()->addFriendMsg("hi", uid, 1);
    }
    // Drops what the setup recorded, so the count below covers the reload alone.
    events().clear();
    reply(FriendModel::getInstance(), kSocial, Functions::FUNCTION_LOAD_FRIEND, Json::object(),
          Json::array({Json{{"userid", 6}}}));
    EXPECT_EQ(partners(), std::vector<int>{6});
    EXPECT_FALSE(exists(userFolder() + "/5"));
    EXPECT_FALSE(exists(userFolder() + "/7"));
    EXPECT_TRUE(exists(userFolder() + "/6"));
    const auto all = events().all();
    // Two partners, 5 and 7, lose their conversations in one reload, yet the note is posted once.
    EXPECT_EQ(std::count(all.begin(), all.end(), "note:remove_not_friend_msg"), 1);
}

TEST_F(MessageModelTest, LinesFromNoPlayerNeverReachTheResultsFile)
{
    loadHandResults(Json::array({handResult(5, Json::array())}));
    const std::string results = readFile(userFolder() + "/0");
    // File 0 belongs to the results, so a conversation with partner 0 would overwrite them. The
    // second row has no fromuid and must not end up under -1 either; the third shows that the rest
    // of the reply is still taken.
    loadMessages(Json::array({line(0, "zero", 1), Json{{"message", "nobody"}}, line(4, "real", 2)}));
    EXPECT_EQ(readFile(userFolder() + "/0"), results);
    EXPECT_FALSE(exists(userFolder() + "/-1"));
    EXPECT_EQ(partners(), std::vector<int>{4});
    EXPECT_TRUE(loggedContaining("line for partner 0 dropped"));
    // The same name clash applies to deleting: removing conversation 0 must not take the results
    // file with it.
    model()->deleteMsgByUid(0);
    EXPECT_EQ(readFile(userFolder() + "/0"), results);
}

TEST_F(MessageModelTest, DeletedResultsStayDeletedAfterTheNextLogin)
{
    loadHandResults(Json::array({handResult(5, Json::array())}));
    model()->deleteNoFinishHandResult();
    EXPECT_FALSE(model()->getNoFinishHandResult()->getHasNew());
    // Had just memory been emptied, the result would come back with this read.
    model()->readMsgFromLocal();
    EXPECT_TRUE(model()->getNoFinishHandResult()->getNoFinishHandResults().empty());
}

TEST_F(MessageModelTest, DamagedOrForeignFilesAreSkippedAndTheRestStillRead)
{
    const std::string folder = userFolder();
    const std::string good = fileBytes(R"([{"msg_from":1,"msg_content":"ok","msg_time":3}])");
    writeFile(folder + "/11", good);
    writeFile(folder + "/12", fileBytes(R"({"msg_from":1})"));              // not an array
    // The JSON has 48 characters, so the length word says 49 with the zero byte and the good file
    // has 53 bytes. Without the last ten, 39 bytes follow a length word that announces 49.
    writeFile(folder + "/13", good.substr(0, good.size() - 10));            // truncated
    // The explicit count is needed, since a string built from the literal alone would stop at the
    // first zero and be empty.
    writeFile(folder + "/14", std::string("\0\0\0\0", 4));                  // length 0
    // On a little-endian machine the first four bytes give 2147483647, while just two bytes
    // follow.
    writeFile(folder + "/15", std::string("\xff\xff\xff\x7f[]", 6));        // length far past the end
    writeFile(folder + "/16", "ab");                                        // shorter than the length word
    writeFile(folder + "/17_temp", good);
    // As a number this would be 17, but the id 17 is not written with a leading zero, so the name
    // is skipped.
    writeFile(folder + "/017", good);
    writeFile(folder + "/notes", good);
    // Above 2147483647, the greatest 32-bit int, so the name cannot be turned into an int id.
    writeFile(folder + "/99999999999", good);
    std::filesystem::create_directories(folder + "/18");                    // cannot be read as a file
    writeFile(folder + "/19", good);

    model()->readMsgFromLocal();

    // A folder may be listed in any order, so the ids are sorted before the comparison.
    std::vector<int> ids = partners();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{11, 19}));
    EXPECT_TRUE(model()->getNoFinishHandResult()->getNoFinishHandResults().empty());
    // The leftover _temp file is deleted and not read as partner 17, while the unusable files
    // listed below stay on disk.
    EXPECT_FALSE(exists(folder + "/17_temp"));
    for (const char* kept : {"/12", "/13", "/14", "/15", "/16", "/017", "/notes"}) {
        EXPECT_TRUE(exists(folder + kept)) << kept;
    }
    EXPECT_TRUE(loggedContaining("msg file damaged, skipped: 13"));
    EXPECT_TRUE(loggedContaining("msg file cannot be read, skipped: 18"));
    EXPECT_TRUE(loggedContaining("msg file name is no user id, skipped: notes"));
}

TEST_F(MessageModelTest, WithoutAUserNothingIsReadOrWritten)
{
    // Undoes the fixture's initUser, so the model has no user id to name a folder with.
    UserModel::getInstance()->clearData();
    model()->addFriendMsg("hi", 5, 1);
    model()->readMsgFromLocal();
    EXPECT_TRUE(model()->getMessageList().empty());
    // The fixture removed this folder, so it would exist only if one of the calls above had
    // created it.
    EXPECT_FALSE(exists(userFolder()));
}

TEST_F(MessageModelTest, TheAfterTableReloadBringsResultsAndLogoutClearsMemoryOnly)
{
    // The results arrive under handresult inside a game reply, so the game model has to pass them
    // on to the message model.
    reply(GameModel::getInstance(), ServerInterfaces::Classes::PHP_GAME, Functions::FUNCTION_LOAD_AFTER_DESK,
          Json::object(), Json{{"handresult", Json::array({handResult(8, Json::array())})}});
    ASSERT_EQ(model()->getNoFinishHandResult()->getNoFinishHandResults().size(), 1u);
    model()->addFriendMsg("hi", 5, 1);
    FriendModel::getInstance()->processResult(Functions::FUNCTION_LOAD_GIFT, Json::array({Json{{"fromuid", 5}}}),
                                              nullptr);
    // One call on the game model must reach the message and friend models as well. The files stay,
    // so the next login can read them again.
    GameModel::getInstance()->clearAllGameData();
    EXPECT_TRUE(model()->getMessageList().empty());
    EXPECT_TRUE(model()->getNoFinishHandResult()->getNoFinishHandResults().empty());
    EXPECT_TRUE(FriendModel::getInstance()->getGifts().empty());
    EXPECT_TRUE(exists(userFolder() + "/5"));
    EXPECT_TRUE(exists(userFolder() + "/0"));
}
