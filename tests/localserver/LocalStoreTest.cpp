#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "LocalStore.h"
#include "support/TemporaryFolder.h"

using localserver::Account;
using localserver::LocalStore;

namespace {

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
    std::string path = folder.path() + "players.sqlite";
};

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
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        // Left open on purpose: the process ends the way a crash does, without closing anything.
        LocalStore* store = LocalStore::open(path, error).release();
        const std::optional<Account> guest = store ? store->createGuest("device-c") : std::nullopt;
        const bool ok = guest && store->settleHand(guest->uid, 1234, true);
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
    ASSERT_TRUE(store->bindFacebook(guest->uid, "fb-1", "Ann's \"name\"; DROP TABLE account"));
    EXPECT_FALSE(store->bindFacebook(guest->uid, "fb-2", "twice"));
    EXPECT_FALSE(store->byDevice("device-d"));
    const std::optional<Account> bound = store->byFacebook("fb-1");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->uid, guest->uid);
    EXPECT_EQ(bound->name, "Ann's \"name\"; DROP TABLE account");
    EXPECT_EQ(bound->chips, LocalStore::kStartingChips);
}

TEST_F(LocalStoreTest, AFileThatIsNotADatabaseIsRefusedAndLeftAlone)
{
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fputs("not a database at all, but somebody's file", file);
        std::fclose(file);
    }
    std::string error;
    EXPECT_EQ(LocalStore::open(path, error), nullptr);
    EXPECT_FALSE(error.empty());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char head[8] = {};
    ASSERT_EQ(std::fread(head, 1, 7, file), 7u);
    std::fclose(file);
    EXPECT_STREQ(head, "not a d");
}

} // namespace
