/*
 * Feeds the configuration model made-up server replies and hand-built cache files, then checks the
 * tables in memory, the file on disk and the saved version number. The helpers produce the reply
 * JSON and the raw cache layout: a four-byte length, the JSON text and a terminating zero. Tests
 * enter through responseLoadConfigs for a reply or loadLocal for a file. Model and settings are
 * singletons, so the fixture starts each test with no cache file, version 0 and a fresh init, and
 * clears the model afterwards.
 */
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/StoreModel.h"
#include "net/Command.h"
#include "net/NetTestSupport.h"
#include "support/FileSizeLimit.h"
#include "utils/LocalDataManager.h"

using namespace nettest;

namespace {

// The maximum buy-in is ten times the minimum, so minBuyIn 2000 gives maxbuyin 20000. Passing
// validate 0 makes a row the model has to drop.
Json desk(int id, int type, int seat, int stake, int64_t minBuyIn, int validate = 1)
{
    return {{"did", id},          {"type", type},   {"seat", seat},   {"level", 1},      {"smallblind", stake},
            {"minbuyin", minBuyIn}, {"maxbuyin", minBuyIn * 10}, {"fee", 15}, {"validate", validate}};
}

// Gifts arrive in order 3, 1, 2 and the type 1 stakes as 100, 50, 200, so a table kept in arrival
// order fails the sorting checks. Message 2 and desk 6 are invalid; desk 6 also has the lowest
// stake and buy-in, so keeping it by mistake would change the stakes.
Json sampleData()
{
    return {
        {"cfg_message",
         {{{"mid", 1}, {"msg", "Hi"}, {"validate", 1}, {"revision", 2}},
          {{"mid", 2}, {"msg", "Gone"}, {"validate", 0}, {"revision", 1}},
          {{"mid", 3}, {"msg", "GL"}, {"validate", 1}, {"revision", 1}}}},
        {"cfg_gift",
         {{{"gid", 30}, {"level", 1}, {"order", 3}, {"price", 10}, {"imageid", "c"}, {"validate", 1}},
          {{"gid", 10}, {"level", 1}, {"order", 1}, {"price", 10}, {"imageid", "a"}, {"validate", 1}},
          {{"gid", 20}, {"level", 2}, {"order", 2}, {"price", 10}, {"imageid", "b"}, {"validate", 1}}}},
        {"cfg_desk",
         {desk(1, 1, 3, 100, 1000), desk(2, 1, 3, 50, 500), desk(3, 1, 3, 200, 2000), desk(4, 1, 2, 50, 400),
          desk(5, 3, 3, 300, 3000), desk(6, 1, 3, 10, 1, 0)}},
        {"cfg_purchase",
         {{{"productid", "p5"}, {"price", 99}, {"coin", 1000}, {"extra", 5}, {"type", 5}, {"reward", 8}, {"validate", 1}},
          {{"productid", "p6"}, {"price", 199}, {"coin", 2000}, {"extra", 0}, {"type", 6}, {"reward", 8}, {"validate", 1}}}}};
}

// The URL block has just three entries; a URL outside them is expected to read as an empty string.
Json reply(int version, const Json& data)
{
    return {{"dataversion", version},
            {"constants", {{"url", {{"gift", "http://g/"}, {"mission", "http://m/"}, {"usericon", "http://u/"}}}}},
            {"data", data}};
}

// Binary mode keeps the length prefix and the final zero intact. A file that cannot be opened
// reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // loadLocal opens the file. Writing by size keeps embedded zero bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Copies the length in the machine's own byte order. The number has to include the terminating
// zero: 15 characters of JSON need a prefix of 16.
std::string lengthPrefix(int32_t length)
{
    std::string bytes(4, '\0');
    std::memcpy(&bytes[0], &length, 4);
    return bytes;
}

} // namespace

class ConfigModelTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        std::remove((writableFolder() + "global_cfg_local").c_str());
        std::remove((writableFolder() + "global_cfg_tmp").c_str());
        LocalDataManager::getInstance()->saveConfigVersion(0);
        model()->init();
    }
    // Clears the model before the base fixture goes, the reverse of the order in SetUp.
    void TearDown() override
    {
        model()->clearData();
        NetTest::TearDown();
    }
    static ConfigModel* model() { return ConfigModel::getInstance(); }
};

TEST_F(ConfigModelTest, NewerVersionRebuildsValidRowsSortedAndCachesThem)
{
    // Saved version 5 against 6 in the reply makes the model rebuild its tables.
    LocalDataManager::getInstance()->saveConfigVersion(5);
    model()->responseLoadConfigs(reply(6, sampleData()));
    EXPECT_EQ(LocalDataManager::getInstance()->readConfigVersion(), 6);

    ASSERT_EQ(model()->getChatMsgConfigs().size(), 2u);
    // Index 1 is "GL" because the invalid second message is dropped and the third moves up.
    // Indexes outside the table, 2 and -1, give null.
    EXPECT_EQ(model()->getChatMsgConfig(1)->getMsgStr(), "GL");
    EXPECT_EQ(model()->getChatMsgConfig(2), nullptr);
    EXPECT_EQ(model()->getChatMsgConfig(-1), nullptr);
    std::vector<int> orders;
    for (const GiftConfig* gift : model()->getGiftConfigs()) {
        orders.push_back(gift->getOrder());
    }
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3}));
    // Level 1 holds gifts 10 and 30 in that order, so index 1 is gift 30; gift 20 is of level 2
    // and is not counted.
    EXPECT_EQ(model()->getGiftConfig(1, 0, 1)->getGiftID(), 30);
    EXPECT_EQ(model()->getGiftConfig(1, 1, 2), nullptr);
    EXPECT_EQ(model()->getGiftConfig(1, 0, -1), nullptr);
    // The overload with one argument looks up by gift id instead of by position.
    EXPECT_EQ(model()->getGiftConfig(20)->getImgID(), "b");
    EXPECT_EQ(model()->getGiftConfig(99), nullptr);

    // Stake 50 comes from desks 2 and 4 but is listed once. The 300 of the type 3 desk and the 10
    // of the invalid one are left out.
    EXPECT_EQ(model()->getStakes(), (std::vector<int>{50, 100, 200}));
    // This is desk 2's buy-in; the lower 400 of the two-seat desk 4 does not count.
    EXPECT_EQ(model()->getEnterGameMinCoin(), 500);
    // No type 3 row has stake 100, yet type 3 gets a minimum of 1000 and a maximum of 0, while an
    // unmatched type 1 stake such as 75 gives -1.
    EXPECT_EQ(model()->getMinCoin(3, 100), 1000);
    EXPECT_EQ(model()->getMinCoin(1, 75), -1);
    EXPECT_EQ(model()->getMaxCoin(3, 100), 0);
    EXPECT_EQ(model()->getMaxCoin(1, 200), 20000);
    EXPECT_EQ(model()->getDeskConfig(1, 50, 2)->getDeskId(), 4);
    // For type 3 the stake and seat arguments are ignored: 1 and 9 match no row, and desk 5 is
    // still found.
    EXPECT_EQ(model()->getDeskConfig(3, 1, 9)->getDeskId(), 5);
    EXPECT_EQ(model()->getDeskConfig(1, 10, 3), nullptr);
    // The row carries fee 15, but a type 1 desk reports 0; the 15 shows up as the private room
    // fee.
    EXPECT_EQ(model()->getDeskConfig(1)->getFee(), 0);
    EXPECT_EQ(model()->getPrivateRoomFee(), 15);
    EXPECT_EQ(model()->getDeskConfigs(1, 3).size(), 3u);
    EXPECT_EQ(model()->getUrl()->getGiftUrl(), "http://g/");
    EXPECT_EQ(model()->getUrl()->getFbSharePicUrl(), "");

    const auto products = StoreModel::getInstance()->getProductItemDatas();
    ASSERT_EQ(products.size(), 2u);
    // Both rows carry reward 8, but it is kept for type 6 and reads as 0 for type 5.
    EXPECT_EQ(products[0]->getReward(), 0);
    EXPECT_EQ(products[1]->getReward(), 8);

    // The cache holds the data part alone, without version or URLs. The comparison is byte for
    // byte, so the key order of the reply must survive.
    const std::string text = sampleData().dump();
    EXPECT_EQ(readFile(model()->getCachePath()),
              lengthPrefix(static_cast<int32_t>(text.size() + 1)) + text + std::string(1, '\0'));
}

TEST_F(ConfigModelTest, SameVersionRebuildsOnlyTheUrls)
{
    LocalDataManager::getInstance()->saveConfigVersion(5);
    model()->responseLoadConfigs(reply(6, sampleData()));
    // If equal versions rebuilt the tables, this empty list would wipe the two messages.
    Json other = reply(6, {{"cfg_message", Json::array()}});
    other["constants"]["url"]["gift"] = "http://g2/";
    model()->responseLoadConfigs(other);
    EXPECT_EQ(model()->getChatMsgConfigs().size(), 2u);
    EXPECT_EQ(model()->getUrl()->getGiftUrl(), "http://g2/");
}

TEST_F(ConfigModelTest, TheCacheLoadsAtTheNextLogin)
{
    model()->responseLoadConfigs(reply(3, sampleData()));
    // Empties the model in memory, so the stakes checked below can come only from the file.
    model()->clearData();
    model()->init();
    model()->loadLocal();
    EXPECT_EQ(model()->getStakes(), (std::vector<int>{50, 100, 200}));
    EXPECT_EQ(LocalDataManager::getInstance()->readConfigVersion(), 3);
}

// The saved version must stay with the file it describes: had it moved to 4, the next load would
// pair version 3 tables with the number 4.
TEST_F(ConfigModelTest, AFailedSaveKeepsTheOldFileAndTheOldVersion)
{
    model()->responseLoadConfigs(reply(3, sampleData()));
    const std::string before = readFile(model()->getCachePath());
    ASSERT_EQ(::mkdir(model()->getTemporaryPath().c_str(), 0700), 0); // the temporary name cannot be a file
    model()->responseLoadConfigs(reply(4, {{"cfg_desk", Json::array()}}));
    ::rmdir(model()->getTemporaryPath().c_str());
    EXPECT_EQ(readFile(model()->getCachePath()), before);
    EXPECT_EQ(LocalDataManager::getInstance()->readConfigVersion(), 3);
}

TEST_F(ConfigModelTest, ASaveOnAFullDiskLeavesNoTemporaryFileBehind)
{
    model()->responseLoadConfigs(reply(3, sampleData()));
    const std::string before = readFile(model()->getCachePath());
    {
        // The sample tables are far longer than 64 bytes, so the save breaks off part-way. The
        // inner block ends the limit before the checks run.
        testsupport::FileSizeLimit full(64);
        model()->responseLoadConfigs(reply(4, sampleData()));
    }
    struct stat info {};
    // A non-zero result from stat means the temporary file does not exist.
    EXPECT_NE(::stat(model()->getTemporaryPath().c_str(), &info), 0) << "no partial file left";
    EXPECT_EQ(readFile(model()->getCachePath()), before);
    EXPECT_EQ(LocalDataManager::getInstance()->readConfigVersion(), 3);
}

struct CacheCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::string bytes;
};

class MalformedCacheTest : public ConfigModelTest, public ::testing::WithParamInterface<CacheCase> {};

// With no table loaded, asking the server with the saved version 5 could leave the tables empty,
// so the next request has to carry version 0.
TEST_P(MalformedCacheTest, LoadsNothingAndAsksTheServerForEverything)
{
    LocalDataManager::getInstance()->saveConfigVersion(5);
    writeFile(model()->getCachePath(), GetParam().bytes);
    model()->loadLocal();
    EXPECT_TRUE(model()->getChatMsgConfigs().empty());
    EXPECT_TRUE(model()->getGiftConfigs().empty());
    EXPECT_TRUE(model()->getStakes().empty());
    // The command is never queued, so the test deletes it itself.
    std::unique_ptr<Command> command(GameModel::getInstance()->getLoadBeforeInCommand());
    EXPECT_EQ(command->getArguments(), (Json{{"dataversion", 0}}));
}

// The first cases fail on the length: too short to hold one, zero, negative, or more than the file
// has, such as 40 where 16 bytes follow. NoTerminator has its 15 bytes but no final zero. NotJson
// and NotAnObject have correct lengths, 6 and 4, so only parsing can reject them.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedCacheTest,
    ::testing::Values(CacheCase{"Empty", ""}, CacheCase{"TwoBytes", std::string("\x05\x00", 2)},
                      CacheCase{"LengthZero", lengthPrefix(0) + "{}" + std::string(1, '\0')},
                      CacheCase{"Negative", lengthPrefix(-3) + "{}" + std::string(1, '\0')},
                      CacheCase{"Huge", lengthPrefix(0x7fffffff) + "{}" + std::string(1, '\0')},
                      CacheCase{"LongerThanFile", lengthPrefix(40) + "{\"cfg_gift\":[]}" + std::string(1, '\0')},
                      CacheCase{"NoTerminator", lengthPrefix(15) + "{\"cfg_gift\":[]}"},
                      CacheCase{"NotJson", lengthPrefix(6) + "hello" + std::string(1, '\0')},
                      CacheCase{"NotAnObject", lengthPrefix(4) + "[1]" + std::string(1, '\0')}),
    [](const auto& test) { return std::string(test.param.name); });

// The same JSON as in the NoTerminator case, now with length 16 and the final zero. The version
// staying at 5 tells this valid empty table from a rejected file.
TEST_F(ConfigModelTest, AWellFormedMinimalCacheLoadsAsEmptyTables)
{
    LocalDataManager::getInstance()->saveConfigVersion(5);
    writeFile(model()->getCachePath(), lengthPrefix(16) + "{\"cfg_gift\":[]}" + std::string(1, '\0'));
    model()->loadLocal();
    EXPECT_TRUE(model()->getGiftConfigs().empty());
    EXPECT_EQ(LocalDataManager::getInstance()->readConfigVersion(), 5);
}
