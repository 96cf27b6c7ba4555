/*
 * Checks which settings live only in memory, which reach the settings file, and under which exact
 * keys. The read and save methods work on the stored values, while the get and set methods work on
 * flags in memory that commonDataInit fills from the store. A second UserDefault opened on the
 * same file plays the part of a restart. The manager and the file are shared by all the tests
 * here, so what one test leaves behind is seen by the next.
 */
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "utils/LocalDataManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

LocalDataManager& settings() {
    return *LocalDataManager::getInstance();
}

// Another process start: a new store on the settings file.
engine::UserDefault restartedStore() {
    // Built from the path and not taken from the singleton, so a value found here must already
    // have been written to the file.
    return engine::UserDefault(engine::FileUtils::getInstance()->getWritablePath() + engine::UserDefault::kFileName);
}

// Declared first: it needs the settings file before any other test of this binary writes to it.
TEST(LocalDataManagerTest, FreshInstallReadsTheDefaults) {
    EXPECT_TRUE(settings().readSoundEnable());
    EXPECT_FALSE(settings().readVibrateEnable());
    EXPECT_TRUE(settings().readChatBubblesEnable());
    EXPECT_EQ(settings().readDefaultDeskType(), 1);
    EXPECT_EQ(settings().readDefaultDeskSeat(), 3);
    EXPECT_EQ(settings().readLoginType(), 0);
    EXPECT_FALSE(settings().readIsBinded());
    EXPECT_FALSE(settings().readHaveRated());
    EXPECT_EQ(settings().readConfigVersion(), 0);
    EXPECT_EQ(settings().readDeviceID(), "");
    EXPECT_EQ(settings().readPosterShowTime(3), 0);
    EXPECT_EQ(settings().readLastOrder(), 0);
    EXPECT_EQ(settings().readRateShowTime(), 0);

    // Holds only while nothing in this process has set the flag or called commonDataInit, because
    // the stored default is already true.
    EXPECT_FALSE(settings().getSoundEnable()) << "memory flags stay off until loaded";
    settings().commonDataInit();
    EXPECT_TRUE(settings().getSoundEnable());
    EXPECT_FALSE(settings().getVibrateEnable());
    EXPECT_TRUE(settings().getChatBubblesEnable());
}

// Covers three routes: save changes memory and file together, set changes memory alone, and
// commonDataInit overwrites memory with the stored value.
TEST(LocalDataManagerTest, SavedSwitchesChangeMemoryAtOnceAndSurviveARestart) {
    settings().saveSoundEnable(false);
    settings().saveVibrateEnable(true);
    EXPECT_FALSE(settings().getSoundEnable());
    EXPECT_TRUE(settings().getVibrateEnable());

    settings().setSoundEnable(true); // memory only
    EXPECT_TRUE(settings().getSoundEnable());
    EXPECT_FALSE(settings().readSoundEnable());

    engine::UserDefault next = restartedStore();
    // The fallbacks here are the opposite of the expected values, so a key missing from the file
    // would fail the test.
    EXPECT_FALSE(next.getBoolForKey("sound_enable_key", true));
    EXPECT_TRUE(next.getBoolForKey("vibrate_enable_key", false));
    settings().commonDataInit();
    // Memory held true from the set call above and falls back to the stored false.
    EXPECT_FALSE(settings().getSoundEnable());

    // Puts back the defaults for tests that run later against the same singleton and file.
    settings().saveSoundEnable(true);
    settings().saveVibrateEnable(false);
}

TEST(LocalDataManagerTest, TableChoiceIsStoredAtOnce) {
    // The value 2 differs from both defaults, 1 and 3, and from the fallback 0 used below, so only
    // a real write can produce it.
    settings().saveDefaultDeskType(2);
    settings().saveDefaultDeskSeat(2);
    EXPECT_EQ(settings().readDefaultDeskType(), 2);
    EXPECT_EQ(settings().readDefaultDeskSeat(), 2);
    EXPECT_EQ(restartedStore().getIntegerForKey("default_desk_type_key", 0), 2);
    EXPECT_EQ(restartedStore().getIntegerForKey("default_desk_seat_key", 0), 2);
}

TEST(LocalDataManagerTest, PerUserKeysJoinTheIdWithoutSeparator) {
    // This is 2 to the power 53 plus 1, which a double cannot hold; a key built through a double
    // would end in a different digit.
    const int64_t bigUser = 9007199254740993LL;
    settings().saveFinishTutorial(1234, 2);
    settings().saveUpReferrUid(1234);
    settings().saveChatBlockedPlayers("11|12", bigUser);
    settings().saveChatBlockedPlayers("13", 1234);
    settings().setSysMsgViewed(77);

    engine::UserDefault store = restartedStore();
    // The tutorial key puts the user id first and the tutorial number last: 1234, the key text,
    // then 2. The other keys put the id at the end. Existing installs find their settings by these
    // exact strings.
    EXPECT_TRUE(store.getBoolForKey("1234tutorial_finish_key2", false));
    EXPECT_TRUE(store.getBoolForKey("up_referrer_uid_key1234", false));
    EXPECT_EQ(store.getStringForKey("chat_block_key9007199254740993", ""), "11|12");
    EXPECT_TRUE(store.getBoolForKey("sys_msg_viewed_key77", false));

    // A second user on the device keeps its own per-user settings.
    EXPECT_FALSE(settings().readFinishTutorial(1235, 2));
    // Same user, other tutorial number: the flag belongs to the pair and not to the user alone.
    EXPECT_FALSE(settings().readFinishTutorial(1234, 1));
    EXPECT_FALSE(settings().readUpReferrUid(1235));
    EXPECT_EQ(settings().readChatBlockedPlayers(1235), "");
    EXPECT_EQ(settings().readChatBlockedPlayers(1234), "13");
    EXPECT_EQ(settings().readChatBlockedPlayers(bigUser), "11|12");
    EXPECT_FALSE(settings().isSysMsgViewed(78));
}

// Saving takes the time first and the poster number second. The times are stored as strings, so
// even the largest 64-bit value comes back with all its digits, and a poster that was never saved
// reads as 0.
TEST(LocalDataManagerTest, PosterTimesAreExact64BitDecimalText) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    settings().savePosterShowTime(max, 4);
    settings().savePosterShowTime(1718000000123LL, 1);
    EXPECT_EQ(settings().readPosterShowTime(4), max);
    EXPECT_EQ(settings().readPosterShowTime(1), 1718000000123LL);
    EXPECT_EQ(restartedStore().getStringForKey("poster_show_time1", ""), "1718000000123");
    EXPECT_EQ(settings().readPosterShowTime(2), 0);
}

} // namespace
