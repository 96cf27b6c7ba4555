/*
 * Runs the turn countdown by stepping frames and checks when it warns and when it posts the
 * automatic submit. The fixture seats the user, sets a normal total of 15 seconds and a fantasy
 * total of 50, and records the names of the submit messages in the order they arrive. A test sets
 * the time left, starts the countdown and calls runFor(), which moves the clock without real
 * waiting.
 */
#include "manager/PlayerManager.h"

#include <string>
#include <vector>

#include "engine/NotificationCenter.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Messages.h"
#include "table/TableFixture.h"

namespace {

class TurnTimerTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        MainGameManager::getInstance()->setInGame(true);
        user = seat(modeltest::kUserId, 0);
        PlayerModel::getInstance()->refreshClientSeats();
        GameDeskModel::getInstance()->setNorActionTimeTotal(15);
        GameDeskModel::getInstance()->setFantasyActionTimeTotal(50);
        auto* centre = engine::NotificationCenter::getInstance();
        for (const char* name : {Messages::AUTO_SUBMIT_POKER, Messages::AUTO_SUBMIT_FANTASY}) {
            // Captures name by value, because the loop variable changes while the observer stays
            // registered.
            centre->addObserver(this, [this, name](const auto&) { posted.push_back(name); }, name);
        }
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        // Stops the player manager while the table still counts as in game; both are shared with
        // later tests.
        PlayerManager::getInstance()->quit();
        MainGameManager::getInstance()->setInGame(false);
        TableFixture::TearDown();
    }
    // Steps the frames and counts the warnings (each one sets a sound id).
    int runFor(float seconds) {
        int warnings = 0;
        PlayerManager* players = PlayerManager::getInstance();
        for (float done = 0; done < seconds; done += tabletest::kFrame) {
            // Set back to 0 before each frame, so a non-zero id afterwards means that this very
            // frame warned.
            players->setCountDownSoundId(0);
            director->mainLoop(tabletest::kFrame);
            warnings += players->getCountDownSoundId() != 0 ? 1 : 0;
        }
        return warnings;
    }

    Player* user = nullptr;
    std::vector<std::string> posted;
};

TEST_F(TurnTimerTest, WarnsOnceAtAThirdAndSubmitsAtZero)
{
    // A third of 15 seconds is 5, so the warning is due after 10. The first run ends at about 9.9
    // seconds without it, the next crosses 10, and six more pass the end at 15.
    user->setSubmitLeftTime(15);
    PlayerManager::getInstance()->startCountDown(modeltest::kUserId);
    EXPECT_EQ(runFor(9.9f), 0);
    EXPECT_EQ(runFor(0.2f), 1);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(runFor(6), 0);
    EXPECT_EQ(posted, std::vector<std::string>{Messages::AUTO_SUBMIT_POKER});
    EXPECT_EQ(runFor(1), 0);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(TurnTimerTest, StartedBelowAThirdNeverWarns)
{
    // 4 seconds is already under the third of 5, so the threshold is never crossed, yet the submit
    // still comes.
    user->setSubmitLeftTime(4);
    PlayerManager::getInstance()->startCountDown(modeltest::kUserId);
    EXPECT_EQ(runFor(5), 0);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(TurnTimerTest, FantasylandPostsItsOwnSubmitWithItsOwnTotal)
{
    user->setInFantasy(true);
    user->setSubmitLeftTime(2);
    PlayerManager::getInstance()->startCountDown(modeltest::kUserId);
    EXPECT_FLOAT_EQ(PlayerManager::getInstance()->getTurnTimeTotal(), 50);
    runFor(3);
    EXPECT_EQ(posted, std::vector<std::string>{Messages::AUTO_SUBMIT_FANTASY});
}

TEST_F(TurnTimerTest, NothingPostedOnceSubmittedOrStopped)
{
    user->setSubmitLeftTime(1);
    PlayerManager::getInstance()->startCountDown(modeltest::kUserId);
    // Set while the countdown is running: the timer must look at the flag when it ends, not only
    // when it starts.
    user->setHasSubmitted(true);
    runFor(2);
    EXPECT_TRUE(posted.empty());

    // Cleared again so that only stopCountDown() can be what keeps the second run silent.
    user->setHasSubmitted(false);
    PlayerManager::getInstance()->startCountDown(modeltest::kUserId);
    PlayerManager::getInstance()->stopCountDown(modeltest::kUserId);
    runFor(2);
    EXPECT_TRUE(posted.empty());
}

TEST_F(TurnTimerTest, NoTimeNoTableNoTimer)
{
    PlayerManager* players = PlayerManager::getInstance();
    // Tries 0 and -1 both as the total and as the time left; neither may start a timer.
    for (float total_left : {0.0f, -1.0f}) {
        players->autoSubmitCountDown(total_left, 5);
        players->autoSubmitCountDown(5, total_left);
    }
    user->setSubmitLeftTime(1);
    // Now the times are valid but the user is not at a table, and both ways of starting must do
    // nothing.
    MainGameManager::getInstance()->setInGame(false);
    players->startCountDown(modeltest::kUserId);
    players->autoSubmitCountDown(15, 1);
    runFor(2);
    EXPECT_TRUE(posted.empty());
}

} // namespace
