/*
 * Checks what a visit to the table leaves behind, and what the table shows when the user stands up
 * or opens the back menu. The fixture fills the shared desk and player models but does not enter
 * the table, so each test can store its own data first and choose when to enter. A test then
 * drives the controller or a dialog and reads the result back from the models, the game layer or
 * the saved settings. All of these are process-wide singletons, so TearDown has to undo whatever a
 * visit changed.
 */
#include "manager/MainGameManager.h"

#include <memory>
#include <string>
#include <vector>

#include "app/VespraManager.h"
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "gamedialog/GameBackDialog.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/BlacklistModel.h"
#include "model/ChatRecordModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "table/TableFixture.h"
#include "utils/LocalDataManager.h"

namespace {

constexpr int kOther = 2001;

// A table entered through its snapshot, as the controller enters it.
class TableVisitTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        controller = MainGameManager::getInstance();
        desk = GameDeskModel::getInstance();
        seatBoth();
    }
    // Leaving the table clears the desk, so each visit seats its players again.
    void seatBoth() {
        desk->setDeskID(7);
        desk->setGameType(GAME_TYPE_PINEAPPLE);
        desk->setDeskState(DESK_STATE_IDLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
        seat(kOther, 1, PLAYER_STATE_SEATED);
        // Comes last, after both players have been seated. The user takes seat 0 here but is drawn
        // at client seat 2, the seat node that the stand-up test looks at.
        PlayerModel::getInstance()->refreshClientSeats();
    }
    void TearDown() override {
        // Runs before the stored list is reset, because leaving the table saves the chat blocks
        // and would write this test's entries back. It also runs for tests that never entered or
        // have already left, so quit() must accept that.
        controller->quit();
        GameAccountManager::getInstance()->setAccounting(false);
        // The store is overwritten first and then read into the model, which leaves both in the
        // same state. Resetting the store alone would let blocks made here live on in memory.
        LocalDataManager::getInstance()->saveChatBlockedPlayers("", modeltest::kUserId);
        BlacklistModel::getInstance()->readChatBlocksFromLocal();
        TableFixture::TearDown();
    }
    // Gives the type of the notice on screen, or -1 when none is showing. It goes through the game
    // layer, so call it only between enterTable() and quit().
    int noticeShown() const {
        const NotificationDialog* notice = controller->getGameLayer()->getNotificationDialog();
        return notice->getIsShow() ? notice->getType() : -1;
    }
    // Reads through the live settings object, which shows what was saved but not that it reached
    // the file; the next-but-one test opens the file itself for that.
    static std::string storedBlocks() {
        return LocalDataManager::getInstance()->readChatBlockedPlayers(modeltest::kUserId);
    }

    MainGameManager* controller = nullptr;
    GameDeskModel* desk = nullptr;
};

TEST_F(TableVisitTest, ChatBlocksAreSavedOnLeavingAndRestoredOnEntering)
{
    enterTable();
    BlacklistModel* blacklist = BlacklistModel::getInstance();
    blacklist->blockPlayerChat(1001);
    blacklist->blockPlayerChat(2002);
    controller->quit();
    EXPECT_EQ(storedBlocks(), "[\"1001\",\"2002\"]");

    // Another user's list is their own.
    LocalDataManager::getInstance()->saveChatBlockedPlayers("[\"5\"]", modeltest::kUserId + 1);
    // This entry has to load the list stored under the user's own id. If the key ignored the id,
    // the list saved just above would replace it, and 5 would show up as blocked.
    enterTable();
    EXPECT_TRUE(blacklist->isPlayerChatBlocked(1001));
    EXPECT_TRUE(blacklist->isPlayerChatBlocked(2002));
    EXPECT_FALSE(blacklist->isPlayerChatBlocked(5));
}

// The process may end at the table: each block and unblock is on disk before it returns.
TEST_F(TableVisitTest, EachBlockAndUnblockIsStoredAtOnce)
{
    enterTable();
    BlacklistModel* blacklist = BlacklistModel::getInstance();
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + engine::UserDefault::kFileName;
    const std::string key = std::string(Constants::CHAT_BLOCK_KEY) + std::to_string(modeltest::kUserId);
    // Builds a new UserDefault from the file on each call, so the answer comes from disk and not
    // from values the running instance holds in memory.
    const auto storedOnDisk = [&] { return engine::UserDefault(file).getStringForKey(key); };

    blacklist->blockPlayerChat(2001);
    EXPECT_EQ(storedOnDisk(), "[\"2001\"]");
    blacklist->blockPlayerChat(3003);
    blacklist->blockPlayerChat(2001); // already there: one entry
    EXPECT_EQ(storedOnDisk(), "[\"2001\",\"3003\"]");
    blacklist->releasePlayerChat(2001);
    blacklist->releasePlayerChat(4004); // not blocked: nothing changes
    EXPECT_EQ(storedOnDisk(), "[\"3003\"]");
    EXPECT_FALSE(blacklist->isPlayerChatBlocked(2001));
    blacklist->releasePlayerChat(3003);
    EXPECT_EQ(storedOnDisk(), "[]");
}

TEST_F(TableVisitTest, StoredChatBlocksAreReadLeniently)
{
    struct Case {
        const char* stored;
        std::vector<int64_t> blocked;
    };
    // Pairs a stored text with the ids that must survive reading. Numbers and numeric strings both
    // count, negative ones included, while text that is no array gives an empty list.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the id must never pass through
    // one.
    const std::vector<Case> cases = {
        {"", {}},
        {"[]", {}},
        {"[1001]", {1001}},
        {"[\"-7\",\"9007199254740993\"]", {-7, 9007199254740993LL}},
        {"not json", {}},
        {"{\"a\":1}", {}},
        {"[\"12x\",true,\"44\"]", {44}},
    };
    BlacklistModel* blacklist = BlacklistModel::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LocalDataManager::getInstance()->saveChatBlockedPlayers(c.stored, modeltest::kUserId);
        blacklist->readChatBlocksFromLocal();
        for (int64_t id : c.blocked) {
            EXPECT_TRUE(blacklist->isPlayerChatBlocked(id)) << id;
        }
        // Saving again shows that nothing extra was read, since the output must hold exactly the
        // expected ids as strings. For example [1001] comes back as ["1001"], and
        // ["12x",true,"44"] as ["44"].
        blacklist->saveChatBlocksToLocal();
        std::string written = "[";
        for (size_t i = 0; i < c.blocked.size(); ++i) {
            written += (i > 0 ? ",\"" : "\"") + std::to_string(c.blocked[i]) + "\"";
        }
        EXPECT_EQ(storedBlocks(), written + "]");
    }
}

TEST_F(TableVisitTest, ReturningToLoginFromATableClearsItsDeskData)
{
    enterTable();
    // Puts a record in place so that the null check at the end proves a clearing and not just an
    // empty start.
    ChatRecordModel::getInstance()->addChatRecord(std::make_unique<ChatRecord>(kOther, "other", "hi"));
    VespraManager::getInstance()->clearAllGameData();
    EXPECT_FALSE(controller->getInGame());
    EXPECT_EQ(desk->getDeskID(), -1);
    EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kOther), nullptr);
    EXPECT_EQ(PlayerModel::getInstance()->getUser(), nullptr);
    EXPECT_EQ(ChatRecordModel::getInstance()->getLastChatRecord(), nullptr);
}

TEST_F(TableVisitTest, TheUsersStandUpReasonPicksTheNotice)
{
    // Each pair is a reason and the notice it must bring up. Reason 0 shows nothing, and reasons 2
    // and 3 share one notice.
    const std::pair<int, int> reasons[] = {
        {0, -1}, {1, NOTICE_QUIT_DESK_LOOSER}, {2, NOTICE_QUIT_DESK_OFFLINE}, {3, NOTICE_QUIT_DESK_OFFLINE}};
    for (const auto& [reason, notice] : reasons) {
        SCOPED_TRACE(reason);
        enterTable();
        PlayerModel::getInstance()->getUser()->setState(PLAYER_STATE_STANDING);
        controller->userStandUp(reason);
        EXPECT_EQ(noticeShown(), notice);
        // The reason is used up once it has been handled, so a later check cannot show the same
        // notice twice.
        EXPECT_EQ(controller->getUserStandByReason(), -1);
        EXPECT_FALSE(PlayerManager::getInstance()->getSeatNode(2)->isVisible());
        controller->quit();
        seatBoth();
    }
}

TEST_F(TableVisitTest, AStandUpDuringTheSettlementIsShownWhenItEnds)
{
    enterTable();
    GameAccountManager::getInstance()->setAccounting(true);
    PlayerModel::getInstance()->getUser()->setState(PLAYER_STATE_STANDING);
    // With the settlement running, the stand-up is only remembered: the change flag is set and the
    // reason kept until accountFinish() acts on both.
    controller->userStandUp(1);
    EXPECT_EQ(noticeShown(), -1);
    EXPECT_TRUE(controller->getPlayerChange());
    EXPECT_EQ(controller->getUserStandByReason(), 1);

    // The flag is lowered before accountFinish(), so that the postponed stand-up is no longer held
    // back.
    GameAccountManager::getInstance()->setAccounting(false);
    controller->accountFinish();
    EXPECT_EQ(noticeShown(), NOTICE_QUIT_DESK_LOOSER);
    EXPECT_FALSE(controller->getPlayerChange());
    EXPECT_EQ(controller->getUserStandByReason(), -1);
}

TEST_F(TableVisitTest, OpeningTheBackMenuEndsTheAutoReady)
{
    enterTable();
    GameButtonManager* buttons = GameButtonManager::getInstance();
    buttons->setAutoReadyBtnVisible(true);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_BACK);
    EXPECT_FALSE(desk->getInAutoReadyCountDown());
    EXPECT_FALSE(buttons->autoReadyBtnIsVisible());
    EXPECT_TRUE(buttons->getReadyBtn()->isVisible()); // the user is seated
}

TEST_F(TableVisitTest, TheBackMenusLobbyEntryLeavesOnlyWhenTheTableCanDoWithoutTheUser)
{
    int confirmations = 0;
    // The callback counts into a local variable, so the observer is removed before this test ends.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&confirmations](const auto&) { ++confirmations; }, Messages::CONFITRM_FORCE_QUIT_DESK);
    enterTable();
    auto* back = static_cast<GameBackDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_BACK));
    // A playing user is needed by the hand, so the lobby entry closes the menu and asks for
    // confirmation instead of leaving.
    PlayerModel::getInstance()->getUser()->setState(PLAYER_STATE_PLAYING);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_BACK);
    back->lobbyCallback(nullptr);
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(back->getIsShow());
    EXPECT_TRUE(controller->getInGame());

    // A standing user can go at once: no second confirmation is posted, and the desk id falls back
    // to -1.
    PlayerModel::getInstance()->getUser()->setState(PLAYER_STATE_STANDING);
    back->lobbyCallback(nullptr);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(controller->getInGame());
    EXPECT_EQ(desk->getDeskID(), -1);
}

} // namespace
