/*
 * Checks how the message dialog fills its list in the system and hand-result modes. Each test logs
 * in with scripted server replies, opens the dialog through FriendManager and reads the resulting
 * widgets back. The login has to come first, because the list is expected to match the replies as
 * soon as the dialog is open. The last test also drives the open dialog by posted notifications, a
 * mode switch and a second load.
 */
#include "common/BaseButton.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "friend/FriendFixture.h"
#include "friend/MessageContentItem.h"
#include "friend/MessageContentListTab.h"
#include "friend/MessageDialog.h"
#include "friend/NoFinishHandResultNode.h"
#include "manager/FriendManager.h"
#include "model/AllNoFinishHandResult.h"
#include "model/MessageModel.h"
#include "model/NoFinishHandResult.h"
#include "resources/Messages.h"

namespace friendtest {
namespace {

engine::NotificationCenter* center()
{
    return engine::NotificationCenter::getInstance();
}

// The id also shifts the send time, so lines with rising ids carry rising times: 901 gives
// 1700000901.
Json systemLine(int mid, const std::string& text)
{
    return {{"fromuid", mid}, {"sendtime", 1700000000 + mid}, {"message", text}, {"type", 1}};
}

// The chips travel as text while the score stays a number: -25000 is sent as the string "-25000".
Json player(int uid, const std::string& name, int64_t chips, int score)
{
    return {{"userid", uid}, {"name", name}, {"inFantasy", 0}, {"score", score}, {"winChip", std::to_string(chips)}};
}

Json hand(int mode, const Json& players)
{
    return {{"time", 1700000100}, {"mode", mode}, {"users", players}};
}

class MessageDialogTest : public FriendTest {
protected:
    // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
    void open(int mode)
    {
        FriendManager::getInstance()->showWriteMessageDialog(mode, 0);
        settle();
        ASSERT_TRUE(messages->isVisible());
    }
    MessageContentListTab* list() const { return messages->getContentList(); }
};

TEST_F(MessageDialogTest, SystemModeListsEveryMessageWithoutAWriteBox)
{
    Json lines = Json::array();
    // 32 lines go past the 30 named in the counter, which shows that the 30 does not cut the list:
    // all 32 items are there and the counter reads [32/30].
    for (int i = 1; i <= 32; ++i) {
        lines.push_back(systemLine(900 + i, "notice " + std::to_string(i)));
    }
    loginWith(Json::array(), {{"loadMessage", lines}});
    open(MESSAGE_DIALOG_SYSTEM);
    EXPECT_EQ(messages->getTitleLabel()->getString(), "Admin");
    EXPECT_FALSE(messages->getEditBox()->isVisible());
    EXPECT_FALSE(messages->getOkButton()->isVisible());
    EXPECT_TRUE(messages->getSystemHead()->isVisible());
    ASSERT_EQ(list()->itemsNum(), 32);
    EXPECT_EQ(list()->getItems()[0]->getTextLabel()->getString(), "notice 1");
    EXPECT_EQ(messages->getCounterLabel()->getString(), "Message [32/30]");
    // The list rests on its last entry.
    EXPECT_EQ(list()->getTableView()->getContentOffset().y, 0);
}

TEST_F(MessageDialogTest, HandResultModeShowsThePlayersByOutcome)
{
    loginWith(Json::array(),
              {{"loadHandResult", Json::array({hand(1, Json::array({player(USER_ID, "Me", -25000, -6),
                                                                   player(7, "Ann", 9999, 3), player(8, "Ben", 0, 3)})),
                                               hand(2, Json::array({player(USER_ID, "Me", 120000, 9),
                                                                   player(7, "Ann", -120000, -9)}))})}});
    open(MESSAGE_DIALOG_HAND_RESULT);
    EXPECT_EQ(messages->getTitleLabel()->getString(), "Unfinished Hand");
    EXPECT_FALSE(messages->getEditBox()->isVisible());
    ASSERT_EQ(list()->itemsNum(), 2);
    EXPECT_EQ(messages->getCounterLabel()->getString(), "Message [2/30]");
    NoFinishHandResultNode* three = list()->getItems()[0]->getResultNode();
    NoFinishHandResultNode* two = list()->getItems()[1]->getResultNode();
    EXPECT_TRUE(three->isVisible());
    EXPECT_FALSE(list()->getItems()[0]->getTextLabel()->isVisible());
    EXPECT_NE(three->getTitleLabel()->getString().find("Pineapple Mode"), std::string::npos);
    EXPECT_NE(two->getTitleLabel()->getString().find("Fantasyland"), std::string::npos);
    // The outcome follows the chips and not the score: Ben has a score of 3 but 0 chips, which
    // makes a Tie. Large amounts are shortened, so -25000 becomes -25K, while 9999 is still
    // written out.
    const char* const expected[3][4] = {{"Me", "Lose", "-25K", "-6"}, {"Ann", "Win", "9999", "3"}, {"Ben", "Tie", "0", "3"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(three->getCell(row, column)->getString(), expected[row][column]) << row << "," << column;
        }
    }
    EXPECT_EQ(three->getCell(0, 2)->getColor(), engine::Color3B(0xFF, 0x79, 0x20));
    EXPECT_EQ(three->getCell(1, 2)->getColor(), engine::Color3B(0x22, 0x22, 0x22));
    // With two players the third row is hidden and its space is given up, which is why the two
    // nodes differ by 30 in height.
    EXPECT_FALSE(two->getCell(2, 0)->isVisible());
    EXPECT_EQ(three->getContentSize().height - two->getContentSize().height, 30);
}

TEST_F(MessageDialogTest, EachModeRebuildsOnlyOnItsOwnNotification)
{
    loginWith(Json::array(), {{"loadMessage", Json::array({systemLine(901, "one")})}});
    open(MESSAGE_DIALOG_HAND_RESULT);
    ASSERT_EQ(list()->itemsNum(), 0);
    // A result reaches the model without its notification; only the hand-result one shows it.
    MessageModel::getInstance()->getNoFinishHandResult()->addNoFinishHandResult(
        std::make_unique<NoFinishHandResult>(1700000100, 1, NoFinishHandResult::PlayerResults()));
    // The system message from the login is in the model too, so a count of 0 also shows that this
    // mode does not list it.
    center()->postNotification(Messages::LOAD_MESSAGE_FINISH);
    EXPECT_EQ(list()->itemsNum(), 0);
    center()->postNotification(Messages::LOAD_HAND_RESULT_FINISH);
    EXPECT_EQ(list()->itemsNum(), 1);

    messages->setData(MESSAGE_DIALOG_SYSTEM, 0);
    ASSERT_EQ(list()->itemsNum(), 1);
    // The count would be 1 with or without a rebuild, so the test keeps the item's address and
    // compares it after the foreign notification.
    const MessageContentItem* before = list()->getItems()[0];
    center()->postNotification(Messages::LOAD_HAND_RESULT_FINISH);
    EXPECT_EQ(list()->getItems()[0], before);
    // Message 901 comes a second time in this reply, yet the expected total is two and not three.
    webPeer().setResult("Social", "loadMessage", Json::array({systemLine(901, "one"), systemLine(902, "two")}));
    MessageModel::getInstance()->loadMessage();
    ASSERT_TRUE(framesUntil([this] { return list()->itemsNum() == 2; }));
    EXPECT_EQ(messages->getCounterLabel()->getString(), "Message [2/30]");
}

} // namespace
} // namespace friendtest
