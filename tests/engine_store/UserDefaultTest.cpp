#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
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

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder + UserDefault::kFileName;
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logged.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::setSink({});
    }

    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(logMutex);
        return logged;
    }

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
        store.setIntegerForKey("default_desk_seat_key", -2147483647 - 1);
        store.setInt64ForKey("big", big);
        store.setInt64ForKey("exact", 9007199254740993LL);
        store.setFloatForKey("f", 0.1f);
        store.setDoubleForKey("d", 0.1);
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
    EXPECT_EQ(store.getStringForKey("empty", "x"), "");
    EXPECT_EQ(store.getIntegerForKey("replaced", 0), 2);
}

TEST_F(UserDefaultTest, Int64TextThatIsNotAWholeNumberReadsAsTheDefault) {
    UserDefault store(path);
    for (const char* text : {"", "12x", "x", "99999999999999999999", " 5"}) {
        store.setStringForKey("poster_show_time1", text);
        EXPECT_EQ(store.getInt64ForKey("poster_show_time1", 77), 77) << '"' << text << '"';
    }
}

TEST_F(UserDefaultTest, TheSingletonLivesInTheWritableFolder) {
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
    UserDefault reopened(path);
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(reopened.getIntegerForKey("t" + std::to_string(t) + "k" + std::to_string(k), -1), t * 1000 + k);
        }
    }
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
    EXPECT_EQ(UserDefault(path).getIntegerForKey("config_version_key", 0), 12) << "the fresh file is durable";

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(std::string(UserDefault::kFileName) + ".corrupt-", 0) == 0) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside.front().string()), garbage) << "the damaged file is never deleted";
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("damaged"), std::string::npos) << lines.front();
}

TEST_F(UserDefaultTest, DamagedPagesInAValidFileCountAsCorrupt) {
    {
        UserDefault store(path);
        for (int k = 0; k < 400; ++k) {
            store.setStringForKey("key" + std::to_string(k), std::string(200, 'v'));
        }
    }
    // Overwrite the interior pages but keep the header, so only a structural check notices.
    {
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
    store.setIntegerForKey("default_desk_type_key", 4);
    EXPECT_EQ(store.getIntegerForKey("default_desk_type_key", 1), 4) << "kept in memory for this run";
    EXPECT_TRUE(fs::is_directory(path));
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("cannot use"), std::string::npos) << lines.front();
}

} // namespace
