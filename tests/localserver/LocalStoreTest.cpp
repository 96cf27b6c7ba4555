/*
 * Tests the player database on its own, without the servers. Accounts are changed through one
 * store, and then a lookup, often through a second store on the same file, shows what was really
 * kept. Where a file is opened twice, the first store is closed or its process has ended before
 * the second opening. A damaged file must be moved aside byte for byte and replaced by an empty
 * database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

#include "LocalStore.h"
#include "support/SetAsideFiles.h"
#include "support/TemporaryFolder.h"

using localserver::Account;
using localserver::LocalStore;

namespace {

// Reports a failed opening with its error text but still returns null, since a gtest ASSERT cannot
// be used in a function that returns a value.
std::unique_ptr<LocalStore> openStore(const std::string& path)
{
    std::string error;
    std::unique_ptr<LocalStore> store = LocalStore::open(path, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

class LocalStoreTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder{"quintara-store"};
    // Built from folder, so it has to be declared after it.
    std::string path = folder.path() + "players.sqlite";
};

// Five hands of +300 and five of -100 leave the starting chips plus 1000. The 100 experience is
// used up by the step to level 2, which leaves 0.
TEST_F(LocalStoreTest, ChipsLevelAndHandsSurviveARestart)
{
    int uid = 0;
    {
        auto store = openStore(path);
        const std::optional<Account> guest = store->createGuest("device-a");
        ASSERT_TRUE(guest);
        uid = guest->uid;
        EXPECT_EQ(guest->chips, LocalStore::kStartingChips);
        // Ten hands of ten experience each: level 1 needs 100.
        for (int hand = 0; hand < 10; ++hand) {
            ASSERT_TRUE(store->settleHand(uid, hand % 2 == 0 ? 300 : -100, hand % 2 == 0));
        }
    }
    auto store = openStore(path);
    const std::optional<Account> again = store->byDevice("device-a");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uid, uid);
    EXPECT_EQ(again->chips, LocalStore::kStartingChips + 5 * 300 - 5 * 100);
    EXPECT_EQ(again->level, 2);
    EXPECT_EQ(again->exp, 0);
    EXPECT_EQ(again->hands, 10);
    EXPECT_EQ(again->wins, 5);
    EXPECT_FALSE(store->byDevice("device-b"));
    EXPECT_FALSE(store->settleHand(uid + 1000, 50, true));
}

TEST_F(LocalStoreTest, AProcessThatDiesKeepsEverySettledHand)
{
    // The fork comes before the parent opens the store, so no open database is carried into the
    // child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        // Left open on purpose: the process ends the way a crash does, without closing anything.
        LocalStore* store = LocalStore::open(path, error).release();
        // Failures are gathered into ok instead of asserted, because the child has to reach _exit
        // and not return into the test runner.
        const std::optional<Account> guest = store ? store->createGuest("device-c") : std::nullopt;
        const bool ok = guest && store->settleHand(guest->uid, 1234, true);
        // _exit runs no destructors, so the child neither closes the store nor removes the folder
        // the parent still needs.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto store = openStore(path);
    const std::optional<Account> guest = store->byDevice("device-c");
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->chips, LocalStore::kStartingChips + 1234);
}

TEST_F(LocalStoreTest, AFacebookBindingTakesTheGuestAccountOffTheDevice)
{
    auto store = openStore(path);
    const std::optional<Account> guest = store->createGuest("device-d");
    ASSERT_TRUE(guest);
    // The quotes and the SQL text in the name must come back unchanged, as plain data.
    ASSERT_TRUE(store->bindFacebook(guest->uid, "fb-1", "Ann's \"name\"; DROP TABLE account"));
    EXPECT_FALSE(store->bindFacebook(guest->uid, "fb-2", "twice"));
    EXPECT_FALSE(store->byDevice("device-d"));
    const std::optional<Account> bound = store->byFacebook("fb-1");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->uid, guest->uid);
    EXPECT_EQ(bound->name, "Ann's \"name\"; DROP TABLE account");
    EXPECT_EQ(bound->chips, LocalStore::kStartingChips);
}

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file that is no database, and one whose pages past the first are garbage: each is kept aside as
// it was, and the players start again on a fresh file.
TEST_F(LocalStoreTest, ADamagedFileIsSetAsideAndAFreshOneMade)
{
    for (const bool wholeHeader : {false, true}) {
        SCOPED_TRACE(wholeHeader ? "damaged pages" : "not a database");
        // Emptied for each case, so that the count of one file set aside holds for the second case
        // too.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        if (wholeHeader) {
            {
                std::unique_ptr<LocalStore> store = openStore(path);
                ASSERT_NE(store, nullptr);
                for (int i = 0; i < 50; ++i) {
                    store->createGuest("device-" + std::to_string(i));
                }
            }
            std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
            // Overwrites bytes 4096 to 12287 and leaves the first 4096, with the database header,
            // as they were. Opening with both in and out keeps the file from being truncated.
            file.seekp(4096);
            file << std::string(8192, '\x5a');
        } else {
            std::ofstream(path, std::ios::binary) << "not a database at all, but somebody's file";
        }
        // Taken before the store is opened, because opening moves this file away.
        const std::string damaged = contents(path);
        std::unique_ptr<LocalStore> store = openStore(path);
        ASSERT_NE(store, nullptr);
        std::optional<Account> guest = store->createGuest("after-the-damage");
        ASSERT_TRUE(guest);
        EXPECT_EQ(guest->chips, LocalStore::kStartingChips);
        const std::vector<std::string> aside =
            testsupport::setAsideFiles(folder.path(), std::filesystem::path(path).filename().string());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(contents(aside.front()), damaged);
    }
}

} // namespace
