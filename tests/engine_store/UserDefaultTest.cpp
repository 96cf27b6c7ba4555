/*
 * Checks that settings survive closing, crashes, damage and a disk that refuses writes. A store
 * keeps a SQLite file at a given path; a test usually writes through one instance and reads
 * through a new one, because a new instance shows what reached the file. A damaged file is set
 * aside and replaced by a fresh one, while a file that cannot be opened or written leaves the
 * values in memory for the run. Such failures show up in the log, which the fixture collects.
 */
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/DamagedIndex.h"
#include "support/FileSizeLimit.h"
#include "support/SetAsideFiles.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

// Gives a test its own folder and settings path, and gathers log lines from whichever thread
// writes them. SetUp must come before a store is opened, since it makes path and installs the log
// sink.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A death test's child runs this fixture again and ends by exit(): its folder is made in
        // this one's, which goes with the test, and which a child that gives up root can still enter.
        std::filesystem::permissions(children.path(), std::filesystem::perms::owner_all |
                                                          std::filesystem::perms::group_exec |
                                                          std::filesystem::perms::others_exec);
        ::setenv(testsupport::TemporaryFolder::kBaseVariable, children.path().c_str(), 1);
        path = folder + UserDefault::kFileName;
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logged.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the members it writes to are
        // destroyed.
        engine::Log::setSink({});
        ::unsetenv(testsupport::TemporaryFolder::kBaseVariable);
    }

    // Returns a copy, so the caller can go through the lines without holding the lock.
    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(logMutex);
        return logged;
    }

    testsupport::TemporaryFolder children{"userdefault-children"};
    // Members are made before SetUp sets the base variable, so that call does not move this folder
    // into children; a child process started anew inherits the variable and has its folders there.
    testsupport::TemporaryFolder temporary{"userdefault"};
    std::string folder = temporary.path();
    std::string path;
    std::mutex logMutex;
    std::vector<std::string> logged;
};

std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaults) {
    UserDefault store(path);
    EXPECT_TRUE(store.getBoolForKey("b", true));
    EXPECT_EQ(store.getIntegerForKey("i", 3), 3);
    EXPECT_EQ(store.getInt64ForKey("l", -9), -9);
    EXPECT_EQ(store.getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store.getDoubleForKey("d", 2.25), 2.25);
    EXPECT_EQ(store.getStringForKey("s", "none"), "none");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(UserDefaultTest, EveryTypeSurvivesANewInstanceOnTheSameFile) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::min();
    {
        UserDefault store(path);
        store.setBoolForKey("sound_enable_key", false);
        // The lowest int, written this way because 2147483648 alone does not fit an int.
        store.setIntegerForKey("default_desk_seat_key", -2147483647 - 1);
        store.setInt64ForKey("big", big);
        // 2 to the power 53 plus 1, the first whole number a double cannot hold; a detour through
        // double would end in 2 instead of 3.
        store.setInt64ForKey("exact", 9007199254740993LL);
        store.setFloatForKey("f", 0.1f);
        store.setDoubleForKey("d", 0.1);
        // Six bytes: a, NUL, b, | and the first two of a three-byte UTF-8 character. The store
        // must return them by length, neither stopping at the NUL nor altering the text.
        store.setStringForKey("chat_block_key1234", std::string("a\0b|\xe4\xb8\xad", 6));
        store.setStringForKey("empty", "");
        store.setIntegerForKey("replaced", 1);
        store.setIntegerForKey("replaced", 2);
        store.flush();
        // A second instance sees the writes while the first is still open.
        UserDefault other(path);
        EXPECT_EQ(other.getIntegerForKey("replaced", 0), 2);
    }
    UserDefault store(path);
    EXPECT_FALSE(store.getBoolForKey("sound_enable_key", true));
    EXPECT_EQ(store.getIntegerForKey("default_desk_seat_key", 3), -2147483647 - 1);
    EXPECT_EQ(store.getInt64ForKey("big", 0), big);
    EXPECT_EQ(store.getInt64ForKey("exact", 0), 9007199254740993LL);
    EXPECT_EQ(store.getStringForKey("exact", ""), "9007199254740993") << "int64 is kept as decimal text";
    EXPECT_EQ(store.getFloatForKey("f", 0), 0.1f);
    EXPECT_EQ(store.getDoubleForKey("d", 0), 0.1);
    EXPECT_EQ(store.getStringForKey("chat_block_key1234", ""), std::string("a\0b|\xe4\xb8\xad", 6));
    // A stored empty string is a value, not an absent key, so the default is not used.
    EXPECT_EQ(store.getStringForKey("empty", "x"), "");
    EXPECT_EQ(store.getIntegerForKey("replaced", 0), 2);
}

TEST_F(UserDefaultTest, Int64TextThatIsNotAWholeNumberReadsAsTheDefault) {
    UserDefault store(path);
    // Empty, a trailing letter, no digits, beyond int64 (which ends at 19 digits) and a leading
    // space, which strtoll alone would skip.
    for (const char* text : {"", "12x", "x", "99999999999999999999", " 5"}) {
        store.setStringForKey("poster_show_time1", text);
        EXPECT_EQ(store.getInt64ForKey("poster_show_time1", 77), 77) << '"' << text << '"';
    }
}

TEST_F(UserDefaultTest, TheSingletonLivesInTheWritableFolder) {
    // Must come before getInstance, which takes the file's folder from here.
    engine::FileUtils::getInstance()->setWritablePath(folder);
    UserDefault::getInstance()->setStringForKey("deviceID", "abc");
    EXPECT_EQ(UserDefault(path).getStringForKey("deviceID", ""), "abc");
}

TEST_F(UserDefaultTest, ConcurrentWritersLoseNothing) {
    constexpr int kThreads = 6;
    constexpr int kKeys = 40;
    {
        UserDefault store(path);
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&store, t] {
                for (int k = 0; k < kKeys; ++k) {
                    const std::string key = "t" + std::to_string(t) + "k" + std::to_string(k);
                    // Keys are unique to a thread and the value names both: t2k7 holds 2007.
                    store.setIntegerForKey(key, t * 1000 + k);
                    store.setIntegerForKey("shared", k);
                    EXPECT_EQ(store.getIntegerForKey(key, -1), t * 1000 + k);
                }
            });
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
    }
    // Opened after the writing store has closed, so the values come from the file.
    UserDefault reopened(path);
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(reopened.getIntegerForKey("t" + std::to_string(t) + "k" + std::to_string(k), -1), t * 1000 + k);
        }
    }
    // The last write of all is the last write of some thread, and each thread ends with k = 39.
    EXPECT_EQ(reopened.getIntegerForKey("shared", -1), kKeys - 1);
}

TEST_F(UserDefaultTest, CorruptFileIsKeptAsideAndTheStoreStartsAfresh) {
    const std::string garbage(4096, '\x5a');
    std::ofstream(path, std::ios::binary) << garbage;

    {
        UserDefault store(path);
        EXPECT_EQ(store.getIntegerForKey("config_version_key", 0), 0);
        store.setIntegerForKey("config_version_key", 12);
    }
    // A store that only kept the value in memory would give 0 here.
    EXPECT_EQ(UserDefault(path).getIntegerForKey("config_version_key", 0), 12) << "the fresh file is durable";

    const std::vector<std::string> aside = testsupport::setAsideFiles(folder, UserDefault::kFileName);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside.front()), garbage) << "the damaged file is never deleted";
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("damaged"), std::string::npos) << lines.front();
}

// A settings file whose key index names a row the table does not have.
void writeFileWithADamagedKeyIndex(const std::string& path) {
    sqlite3* db = nullptr;
    // An ASSERT here leaves just this function; the caller therefore checks HasFatalFailure before
    // it goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A TEXT primary key makes SQLite build an index of its own, the sqlite_autoindex_settings_1
    // damaged below.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value); "
                           "INSERT INTO settings VALUES ('user_id', '1000'), ('music', '1')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed first, so that the rows and the index are in the file when its bytes are changed.
    sqlite3_close(db);
    ASSERT_TRUE(testsupport::damageFirstIndexEntry(path, "sqlite_autoindex_settings_1"));
}

TEST_F(UserDefaultTest, AFileWithADamagedKeyIndexIsKeptAsideAndTheStoreStartsAfresh) {
    writeFileWithADamagedKeyIndex(path);
    ASSERT_FALSE(HasFatalFailure());
    const std::string damaged = readBytes(path);
    {
        UserDefault store(path);
        // The value 1000 was in the damaged file; the fresh store does not know the key.
        EXPECT_EQ(store.getStringForKey("user_id"), "");
        store.setStringForKey("name", "kept");
        EXPECT_EQ(store.getStringForKey("name"), "kept");
    }
    EXPECT_EQ(UserDefault(path).getStringForKey("name"), "kept");
    const std::vector<std::string> aside = testsupport::setAsideFiles(folder, UserDefault::kFileName);
    for (const std::string& kept : aside) {
        EXPECT_EQ(readBytes(kept), damaged) << "the damaged file is never deleted";
    }
    // Needed besides the loop, which would pass over an empty list without checking.
    EXPECT_EQ(aside.size(), 1u);
}

// Runs in a forked child (the "fast" death-test style, so it writes to this test's folder) that
// ends as a crash would: no destructor, nothing closed.
void changeSettingsAndCrash(const std::string& path) {
    UserDefault store(path);
    store.setIntegerForKey("default_desk_type_key", 4);
    store.setStringForKey("name", "last");
    std::_Exit(3);
}

TEST_F(UserDefaultTest, EverySetSurvivesTheAppsCrash) {
    GTEST_FLAG_SET(death_test_style, "fast");
    // This store closes at the end of the statement, so a 4 read later can come only from the
    // child.
    UserDefault(path).setIntegerForKey("default_desk_type_key", 1);
    EXPECT_EXIT(changeSettingsAndCrash(path), testing::ExitedWithCode(3), "");
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("default_desk_type_key", 0), 4);
    EXPECT_EQ(store.getStringForKey("name"), "last");
}

TEST_F(UserDefaultTest, ADamagedFileWithALogLeftByACrashGivesAFreshDurableStore) {
    GTEST_FLAG_SET(death_test_style, "fast");
    {
        UserDefault store(path);
        for (int k = 0; k < 400; ++k) {
            store.setStringForKey("key" + std::to_string(k), std::string(200, 'v'));
        }
    }
    EXPECT_EXIT(changeSettingsAndCrash(path), testing::ExitedWithCode(3), "");
    ASSERT_TRUE(fs::exists(path + "-wal")) << "the crash leaves the last sets in the log";
    const auto size = static_cast<size_t>(fs::file_size(path));
    // Replaces the main file's content, at the same size, and leaves the log beside it in place.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, '\x5a');

    {
        UserDefault store(path);
        // The log holds the child's name = last; reading that here would mean the old log was
        // applied.
        EXPECT_EQ(store.getStringForKey("name", "fresh"), "fresh");
        store.setStringForKey("name", "new");
    }
    EXPECT_EQ(UserDefault(path).getStringForKey("name"), "new") << "a fresh file, not one the old log replays into";
}

TEST_F(UserDefaultTest, DamagedPagesInAValidFileCountAsCorrupt) {
    {
        UserDefault store(path);
        // Some 80,000 bytes of values, so the file reaches well past the first 12,288 bytes, where
        // the damage below ends.
        for (int k = 0; k < 400; ++k) {
            store.setStringForKey("key" + std::to_string(k), std::string(200, 'v'));
        }
    }
    // Overwrite the interior pages but keep the header, so only a structural check notices.
    {
        // Opening with in and out does not truncate; the first 4096 bytes, header included, stay
        // as they were.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string noise(8192, '\x7f');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    UserDefault store(path);
    EXPECT_EQ(store.getStringForKey("key1", "default"), "default");
    store.setBoolForKey("have_rate_key", true);
    EXPECT_TRUE(store.getBoolForKey("have_rate_key", false));
    EXPECT_FALSE(logLines().empty());
}

TEST_F(UserDefaultTest, UnopenableFileGivesDefaultsForThisRunAndALogLine) {
    fs::create_directories(path); // a folder where the file should be: nothing can open it
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("default_desk_type_key", 1), 1);
    // No file can take this write, so the value lives in the store object.
    store.setIntegerForKey("default_desk_type_key", 4);
    EXPECT_EQ(store.getIntegerForKey("default_desk_type_key", 1), 4) << "kept in memory for this run";
    EXPECT_TRUE(fs::is_directory(path));
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("cannot use"), std::string::npos) << lines.front();
}

using testsupport::FileSizeLimit;

int countWith(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

TEST_F(UserDefaultTest, SettingsAFullDiskRefusesReadBackAndAreWrittenOnceThereIsRoom) {
    UserDefault store(path);
    store.setIntegerForKey("default_desk_type_key", 1);
    store.setStringForKey("name", "before");
    {
        FileSizeLimit full(512); // below one journal page: no write can commit
        store.setIntegerForKey("default_desk_type_key", 4);
        store.setStringForKey("name", "during");
        store.setBoolForKey("have_rate_key", true);
        store.flush();
        EXPECT_EQ(store.getIntegerForKey("default_desk_type_key", 0), 4);
        EXPECT_EQ(store.getStringForKey("name"), "during");
        EXPECT_TRUE(store.getBoolForKey("have_rate_key", false));
        EXPECT_EQ(UserDefault(path).getIntegerForKey("default_desk_type_key", 0), 1) << "nothing reached the file";
    }
    EXPECT_EQ(countWith(logLines(), "kept for this run"), 1) << "one line for the whole failure";
    // The limit ended with the block; this flush writes what was held back.
    store.flush();
    UserDefault next(path);
    EXPECT_EQ(next.getIntegerForKey("default_desk_type_key", 0), 4);
    EXPECT_EQ(next.getStringForKey("name"), "during");
    EXPECT_TRUE(next.getBoolForKey("have_rate_key", false));
}

TEST_F(UserDefaultTest, ANewerSettingAfterTheDiskRecoversWinsOverThePendingOne) {
    UserDefault store(path);
    store.setIntegerForKey("key", 1);
    {
        FileSizeLimit full(512);
        store.setIntegerForKey("key", 2);
    }
    // Must replace the pending 2: were that written after it, next would read 2.
    store.setIntegerForKey("key", 3);
    store.setIntegerForKey("other", 5);
    UserDefault next(path);
    EXPECT_EQ(next.getIntegerForKey("key", 0), 3);
    EXPECT_EQ(next.getIntegerForKey("other", 0), 5);
}

// Runs in a child process: as a user other than root, so that the modes below are enforced.
void changeSettingsInAReadOnlyFolder(const std::string& folder, const std::string& path) {
    const uid_t nobody = 65534;
    // The group goes first, because a process that has given up root may no longer change it.
    if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
        std::fprintf(stderr, "cannot drop privileges\n");
        std::exit(2);
    }
    std::vector<std::string> lines;
    engine::Log::setSink([&lines](const std::string& line) { lines.push_back(line); });
    UserDefault store(path);
    const bool stored = store.getIntegerForKey("default_desk_type_key", 0) == 1;
    store.setIntegerForKey("default_desk_type_key", 4);
    store.setStringForKey("name", "new");
    const bool kept = store.getIntegerForKey("default_desk_type_key", 0) == 4 && store.getStringForKey("name") == "new";
    // Counted before the second store opens, so that its own log lines do not add to the number.
    const int notices = countWith(lines, "read-only");
    const bool untouched = UserDefault(path).getIntegerForKey("default_desk_type_key", 0) == 1;
    // The parent matches this text; leftovers counts the folder's entries, and 1 means that just
    // the settings file is there.
    std::fprintf(stderr, "stored=%d kept=%d notices=%d untouched=%d leftovers=%d\n", stored, kept, notices, untouched,
                 static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())));
    std::exit(stored && kept && notices == 1 && untouched ? 0 : 1);
}

TEST_F(UserDefaultTest, SettingsInAReadOnlyFolderKeepTheirValuesForTheRun) {
    // The threadsafe style starts the program anew and runs this test again up to EXPECT_EXIT, so
    // the child prepares and locks a folder of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file has to exist before the folder is closed to writing.
    UserDefault(path).setIntegerForKey("default_desk_type_key", 1);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Execute stays set, since without it files in the folder could not be reached.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(changeSettingsInAReadOnlyFolder(folder, path), testing::ExitedWithCode(0), "leftovers=1");
    // Gives back write permission, without which the folder's content could not be deleted.
    fs::permissions(folder, fs::perms::owner_all);
}

} // namespace
