/*
 * Tests the path from a single event to a signed envelope. Each event kind dumps itself as JSON
 * text, EventController caches such texts in an EventStore, and sendEventCached gathers them into
 * one envelope, signs it and puts it on the send list. The signature is the MD5 of the values
 * joined with #, object members taken in name order, with the key at the end. CollectorPeer works
 * out the same string and signature for the receiving side, so the tests check that both ends
 * agree.
 */
#include "peer/CollectorPeer.h"
#include "stats/Event.h"
#include "stats/EventController.h"
#include "stats/EventStore.h"
#include "stats/ItemEvent.h"
#include "stats/LaunchEvent.h"
#include "stats/LaunchTimeEvent.h"
#include "stats/LoginEvent.h"
#include "stats/PayEvent.h"
#include "stats/StageEvent.h"
#include "stats/UpdateChannelEvent.h"
#include "stats/UpdateChannelOnlineEvent.h"
#include "stats/StatsTestSupport.h"
#include "support/TemporaryFolder.h"
#include "utils/MD5.h"

#include <gtest/gtest.h>

#include <memory>

using Json = nlohmann::ordered_json;

namespace {

const char* const kKey = "0123456789abc";

TEST(Events, EachKindWritesItsMethodAndFieldsInOrder)
{
    struct Case {
        std::unique_ptr<Event> event;
        const char* text;
    };
    Case cases[] = {
        {std::make_unique<LaunchEvent>(), R"({"method":"game_open"})"},
        {std::make_unique<LaunchTimeEvent>(42), R"({"method":"apk_time","time":42})"},
        {std::make_unique<UpdateChannelOnlineEvent>("gp"), R"({"method":"updateChannelOnline","channel":"gp"})"},
        {std::make_unique<UpdateChannelEvent>("gp"), R"({"method":"updateChannel","channel":"gp"})"},
        {std::make_unique<LoginEvent>(), R"({"method":"login"})"},
        {std::make_unique<ItemEvent>("hint", 2, 1), R"({"method":"item_used_new","item":"hint","amount":2,"first_use":1})"},
        {std::make_unique<PayEvent>("o-1", "p-9", 199, 1700, -3, 5000, 4, 12),
         R"({"method":"xpay","orderid":"o-1","product_id":"p-9","price":199,"time":1700,"modify_type":-3,)"
         R"("modify_amount":5000,"stage_id":4,"level":12})"},
        {std::make_unique<StageEvent>(3, 1, 0, 1, 95),
         R"({"method":"stage_new","stage_id":3,"passed":1,"first_play":0,"first_pass":1,"play_time":95})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.event->dump());
        EXPECT_EQ(c.event->getMethodName(), c.event->fetchJson()["method"]);
    }
}

// Colons inside the value are escaped, while those between a name and its value stay. The dumped
// text can therefore sit in a delimiter-joined list, and parsing turns each escape back into a
// colon.
TEST(Events, AColonInsideATextIsEscapedSoNoStoredTextHoldsTheDelimiter)
{
    const std::string text = UpdateChannelEvent("a:::b\"{:}").dump();
    EXPECT_EQ(R"({"method":"updateChannel","channel":"a\u003a\u003a\u003ab\"{\u003a}"})", text);
    EXPECT_EQ(std::string::npos, text.find(EventStore::DELIMITER));
    EXPECT_EQ("a:::b\"{:}", Json::parse(text)["channel"]);
}

struct SignCase {
    const char* name;
    const char* node;
    const char* signingString;
};

class SigningString : public ::testing::TestWithParam<SignCase> {};

TEST_P(SigningString, JoinsValuesInNameOrderAndMatchesTheCollectorsReading)
{
    Json node = Json::parse(GetParam().node);
    // Kept apart from the node handed to getSignedStr, so the collector reads the input as it was
    // parsed, whatever that call does to the node.
    const Json original = node;
    EXPECT_EQ(GetParam().signingString, EventController::getSignedStr(node));
    EXPECT_EQ(GetParam().signingString, peer::CollectorPeer::signingString(original));
}

// Names are sorted and their values joined: amount, first_use, item and method give
// 2#1#hint#item_used_new. Empty texts keep a place, fractions are cut towards zero (-2.9 gives
// -2), and booleans and nulls add nothing, except a null at the start of an array. In the nested
// case y comes before z, so q comes first, then c and d as 3#4, then a and b as 1#2.
INSTANTIATE_TEST_SUITE_P(
    Vectors, SigningString,
    ::testing::Values(
        SignCase{"LaunchAndApkTime", R"([{"method":"game_open"},{"method":"apk_time","time":42}])",
                 "game_open#apk_time#42"},
        SignCase{"ItemInNameOrder", R"({"method":"item_used_new","item":"hint","amount":2,"first_use":1})",
                 "2#1#hint#item_used_new"},
        SignCase{"ChannelThenMethod", R"({"method":"updateChannelOnline","channel":"gp"})", "gp#updateChannelOnline"},
        SignCase{"EmptyTextsKeepTheirPlace", R"({"a":"x","b":"","c":"y"})", "x##y"},
        SignCase{"NegativeAndFraction", R"({"a":-7,"b":2.9,"c":-2.9})", "-7#2#-2"},
        SignCase{"BooleansAndNullsInObjectsVanish", R"({"a":true,"b":"x","c":null,"d":"y"})", "x#y"},
        SignCase{"ALeadingNullInAnArrayStillGivesASeparator", R"([null,"x",false,"y"])", "#x#y"},
        SignCase{"NestedObjectsSortAtEveryLevel", R"({"z":{"b":"2","a":"1"},"y":["q",{"d":4,"c":3}]})",
                 "q#3#4#1#2"},
        SignCase{"HashInAValueIsNotMarked", R"({"a":"x#y"})", "x#y"}),
    [](const ::testing::TestParamInfo<SignCase>& test) { return std::string(test.param.name); });

TEST(Signing, SortDropsBooleansAndNullsAndKeepsTheFirstOfEachName)
{
    // The true under c goes, but the one in the array under e stays: members are dropped from
    // objects, not elements from arrays.
    Json node = Json::parse(R"({"b":1,"a":"t","c":true,"d":null,"e":[1,true]})");
    EventController::sortJsonNode(node);
    EXPECT_EQ(R"({"a":"t","b":1,"e":[1,true]})", node.dump());
}

class Batching : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder{"stats-sign"};
    EventStore store{folder.path()};
    EventController controller{kKey, store, "com.example.game", "dev-1", "Pixel 9 / 15", 7, "1.2.3"};
};

TEST_F(Batching, AnEmptyCacheMakesNoEnvelope)
{
    controller.sendEventCached();
    EXPECT_TRUE(store.getEventsToSend().empty());
    EXPECT_TRUE(store.getEventsCached().empty());
}

TEST_F(Batching, TheEnvelopeCarriesEveryCachedEventInOrderSignedUnderTheKey)
{
    statstest::LogCapture log;
    controller.cacheEvent(LaunchEvent().dump());
    controller.cacheEvent(LaunchEvent().dump());
    controller.cacheEvent(R"({"method":"x","z":{"b":2,"a":1}})");
    // A text that doesn't parse becomes null in the data. It keeps its place in the array but, not
    // being first, adds nothing to the signing string.
    controller.cacheEvent("not json");
    controller.sendEventCached();

    ASSERT_TRUE(store.getEventsCached().empty()) << "both identical launches leave the cache";
    const std::vector<std::string> envelopes = store.getEventsToSend();
    ASSERT_EQ(1u, envelopes.size());
    const std::string expectedData = R"([{"method":"game_open"},{"method":"game_open"},{"method":"x","z":{"b":2,"a":1}},null])";
    // The leading -1 is the adid when none has been reported. For z the string has 1#2, sorted by
    // name, while the envelope keeps b before a as cached: sorting affects the signature, not the
    // text that is sent.
    const std::string signingString =
        "-1#game_open#game_open#x#1#2#Pixel 9 / 15#com.example.game#dev-1#7#1.2.3#" + std::string(kKey);
    EXPECT_EQ(R"({"adid":"-1","data":)" + expectedData +
                  R"(,"device_info":"Pixel 9 / 15","game":"com.example.game","uuid":"dev-1","version_code":7,)"
                  R"("version_number":"1.2.3","sign":")" + md5(signingString) + R"("})",
              envelopes[0]);
    EXPECT_EQ(md5(signingString), peer::CollectorPeer::signatureOf(Json::parse(envelopes[0]), kKey));
    EXPECT_TRUE(log.contains("signed str = " + md5(signingString)));
    EXPECT_FALSE(log.contains(kKey)) << "the key is never logged";
}

TEST_F(Batching, BrokenUtf8FromThePlatformIsSignedAsItIsSent)
{
    // The byte C3 opens a two-byte sequence that the parenthesis can't complete, so it is replaced
    // by U+FFFD, the bytes EF BF BD. Signing must use the replaced text, or the collector would
    // compute another digest from what it receives.
    EventController broken{kKey, store, "game", "dev", "model \xC3(", 1, "1"};
    broken.cacheEvent(LaunchEvent().dump());
    broken.sendEventCached();
    const Json envelope = Json::parse(store.getEventsToSend().at(0));
    EXPECT_EQ("model \xEF\xBF\xBD(", envelope["device_info"]);
    EXPECT_EQ(envelope["sign"], peer::CollectorPeer::signatureOf(envelope, kKey));
}

TEST_F(Batching, TheReportedIdAndEmptyFactsTakeTheirPlaces)
{
    EventController bare{kKey, store, "", "", "", 1, ""};
    EXPECT_FALSE(bare.hasAdID());
    bare.setAdID("");
    EXPECT_TRUE(bare.hasAdID()) << "an empty reported id is known";
    bare.cacheEvent(LaunchTimeEvent(-5).dump());
    bare.sendEventCached();
    const Json envelope = Json::parse(store.getEventsToSend().at(0));
    EXPECT_EQ("", envelope["adid"]);
    // The empty adid gives the leading #. After -5 come the empty device_info, game and uuid,
    // hence four # before the 1, then an empty version_number before the key.
    EXPECT_EQ(md5("#apk_time#-5####1##" + std::string(kKey)), envelope["sign"]);
}

} // namespace
