/*
 * Checks how JSONHelper reads members from parsed JSON whose types may not be what the caller
 * expects. Most tests share one parsed reply and ask for its members as integers, text, truth
 * values, objects or arrays. A common thread is the difference between an absent member, which
 * gives the caller's default or null, and a present one of the wrong kind, which is converted or
 * read as zero or empty. The last test compares the bounded parser with the library's own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "utils/JSONHelper.h"

namespace {

using Node = JSONHelper::Node;

const Node& reply() {
    // Parsed once and returned by reference, so the nodes keep their addresses; the test that
    // compares member pointers depends on this.
    static const Node node = Node::parse(R"({
        "str7": "7", "num": 7.9, "neg": -7.9, "yes": true, "no": false, "nil": null,
        "big": 9007199254740993, "bigstr": "9007199254740993", "empty": "",
        "fifteen": 15, "obj": {"a": 1, "b": "x"}, "arr": [3, 4],
        "huge": 1e10, "hugestr": "1e10", "minus": "-1e10", "word": "abc", "fraction": 12.7,
        "u64": 18446744073709551615, "over": 123456789012345678901234567890,
        "i64min": -9223372036854775808, "int": 123, "padded": "  42xyz", "Name": "upper"
    })");
    return node;
}

TEST(JSONHelperTest, IntegerConversionTable) {
    struct Case {
        const char* key;
        int32_t value;
    };
    // Text is read like a C number: "  42xyz" skips the blanks and stops at the x, giving 42, and
    // "abc" gives 0. Null, objects and arrays also give 0, and only the missing key gives the
    // default.
    const std::vector<Case> cases = {
        {"str7", 7},   {"num", 7},     {"neg", -7},  {"yes", 1},       {"no", 0},
        {"nil", 0},    {"int", 123},   {"word", 0},  {"empty", 0},     {"padded", 42},
        {"obj", 0},    {"arr", 0},
        // Beyond the 32-bit range: saturated, never undefined.
        {"huge", std::numeric_limits<int32_t>::max()},  {"hugestr", std::numeric_limits<int32_t>::max()},
        {"minus", std::numeric_limits<int32_t>::min()}, {"big", std::numeric_limits<int32_t>::max()},
        {"u64", std::numeric_limits<int32_t>::max()},   {"i64min", std::numeric_limits<int32_t>::min()},
        {"missing", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSONHelper::optInt(reply(), c.key, -1), c.value) << c.key;
        // The same table holds for optLong, so it too stops at the 32-bit limits, even where long
        // is wider.
        EXPECT_EQ(JSONHelper::optLong(reply(), c.key, -1L), c.value) << c.key;
    }
}

// Reading differs from optInt in places: the string "1e10" stops at the e and gives 1, where
// optInt reaches its maximum, and true gives 0, where optInt gives 1. Integers beyond the 64-bit
// range stop at its limits.
TEST(JSONHelperTest, Int64ReadsTheMembersText) {
    struct Case {
        const char* key;
        int64_t value;
    };
    const std::vector<Case> cases = {
        {"big", 9007199254740993LL},   // a double would give ...992
        {"bigstr", 9007199254740993LL},
        {"empty", 0},                  // present, so not the default
        {"word", 0},
        {"padded", 42},
        {"fraction", 12},
        {"hugestr", 1},                // a string: its text up to the first non-digit
        {"huge", 10000000000LL},       // a number with an exponent: by value
        {"u64", std::numeric_limits<int64_t>::max()},
        {"over", std::numeric_limits<int64_t>::max()},
        {"i64min", std::numeric_limits<int64_t>::min()},
        {"yes", 0},
        {"missing", -5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSONHelper::optInt64(reply(), c.key, -5), c.value) << c.key;
    }
    // The same conversion applied to a node directly, with no key and no default: first an array
    // element, then a bare string that ends its number at the x.
    EXPECT_EQ(JSONHelper::nodeToInt64(Node::parse("[12345678901234567]")[0]), 12345678901234567LL);
    EXPECT_EQ(JSONHelper::nodeToInt64(Node("-12x")), -12);
}

TEST(JSONHelperTest, TextsAndTruthValues) {
    EXPECT_EQ(JSONHelper::optString(reply(), "fifteen"), "15");
    // All sixteen digits have to survive, which they would not on a way through double.
    EXPECT_EQ(JSONHelper::optString(reply(), "big"), "9007199254740993");
    EXPECT_EQ(JSONHelper::optString(reply(), "fraction"), "12.7");
    EXPECT_EQ(JSONHelper::optString(reply(), "str7"), "7");
    EXPECT_EQ(JSONHelper::optString(reply(), "missing"), "");
    // Apart from the missing key, each default is the opposite of the expected result, so a
    // fallback cannot pass for a reading. A null that is present counts as false and does not
    // bring in the default.
    EXPECT_TRUE(JSONHelper::optBool(reply(), "yes", false));
    EXPECT_FALSE(JSONHelper::optBool(reply(), "no", true));
    EXPECT_TRUE(JSONHelper::optBool(reply(), "num", false));
    EXPECT_FALSE(JSONHelper::optBool(reply(), "nil", true));
    EXPECT_TRUE(JSONHelper::optBool(reply(), "missing", true));
    // The smallest 64-bit value has no positive counterpart, so a conversion that negates first
    // would overflow on it.
    EXPECT_EQ(JSONHelper::int64ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(JSONHelper::int64ToString(42), "42");
}

TEST(JSONHelperTest, ObjectsAndArrays) {
    EXPECT_EQ(JSONHelper::opt(reply(), "obj"), Node::parse(R"({"a": 1, "b": "x"})"));
    // A member that is present but not an object gives an empty object, whereas a missing one
    // gives null, as checked at the end of this test.
    EXPECT_EQ(JSONHelper::opt(reply(), "num"), Node::object());
    EXPECT_EQ(JSONHelper::optJSONArray(reply(), "arr"), Node::parse("[3, 4]"));
    // An object asked for as an array gives its values without the keys; a plain string gives an
    // empty array.
    EXPECT_EQ(JSONHelper::optJSONArray(reply(), "obj"), Node::parse(R"([1, "x"])"));
    EXPECT_EQ(JSONHelper::optJSONArray(reply(), "str7"), Node::array());

    std::vector<int> seen;
    for (const Node& element : JSONHelper::opt(reply(), "arr")) {
        seen.push_back(element.get<int>());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));

    // Callers may loop over the result without testing it first, since iterating a null node runs
    // zero times.
    const Node missing = JSONHelper::optJSONArray(reply(), "missing");
    EXPECT_TRUE(missing.is_null());
    int loops = 0;
    for (const Node& element : missing) {
        (void)element;
        ++loops;
    }
    EXPECT_EQ(loops, 0);
    EXPECT_TRUE(JSONHelper::opt(reply(), "missing").is_null());
}

TEST(JSONHelperTest, MemberIsTheStoredNodeItself) {
    // Comparing addresses proves that member returns a reference into the tree and not a copy,
    // also when calls are nested. The reference is therefore only good while the tree lives.
    EXPECT_EQ(&JSONHelper::member(reply(), "obj"), &reply()["obj"]);
    EXPECT_EQ(&JSONHelper::member(JSONHelper::member(reply(), "obj"), "b"), &reply()["obj"]["b"]);
    // An absent key, a key in the wrong case and a null key all give a null node and no exception.
    for (const char* key : {"missing", "INT", static_cast<const char*>(nullptr)}) {
        EXPECT_TRUE(JSONHelper::member(reply(), key).is_null()) << (key ? key : "null");
    }
    EXPECT_TRUE(JSONHelper::member(Node::parse("[1,2]"), "int").is_null());
}

TEST(JSONHelperTest, KeysMatchExactlyAndNonObjectsHaveNoMembers) {
    EXPECT_EQ(JSONHelper::optString(reply(), "Name"), "upper");
    EXPECT_EQ(JSONHelper::optString(reply(), "name"), "");
    EXPECT_EQ(JSONHelper::optInt(reply(), "INT", -1), -1);
    // "in" is the start of the existing key "int", so a match on a prefix would return 123 here.
    EXPECT_EQ(JSONHelper::optInt(reply(), "in", -1), -1);
    // Includes a string whose text equals the key, to show that the key is looked up only in
    // objects.
    for (const Node& notObject : {Node::parse("[1,2]"), Node(5), Node("int"), Node()}) {
        EXPECT_EQ(JSONHelper::optInt(notObject, "int", -3), -3) << notObject.dump();
        EXPECT_TRUE(JSONHelper::opt(notObject, "int").is_null());
    }
    EXPECT_EQ(JSONHelper::optInt(reply(), nullptr, -4), -4);
}

// The bounded parse builds its own tree: it must be the library's, member order, duplicate keys,
// number kinds and errors included.
TEST(JSONHelperTest, BoundedParseGivesTheLibrarysTree) {
    const std::vector<std::string> texts = {
        R"({"b": 1, "a": {"z": [1, 2.5, -3, 18446744073709551615], "y": null}, "c": "x\u00e9\n"})",
        R"({"k": 1, "j": 2, "k": {"again": true}})",
        R"([{"userid": 1, "besthand": [[2, 14], [1, 13]]}, {}, [], "", false])",
        R"({"a": {"b": {"c": {"d": [{"e": {}}]}}}, "after": [1, {"x": 1, "y": 2, "z": 3, "w": 4, "v": 5}]})",
        "  7  ", "\"text\"", "null", "-0.0", "1e308",
    };
    for (const std::string& text : texts) {
        const Node parsed = JSONHelper::parseBounded(text, "test");
        const Node expected = Node::parse(text);
        EXPECT_EQ(parsed, expected) << text;
        // The library treats an integer and a float of equal value as equal, so the dumped text is
        // compared as well to catch a number stored as the wrong kind.
        EXPECT_EQ(parsed.dump(), expected.dump()) << text;
    }
    // Each text is broken in its own way, among them a number too large for a double and half of a
    // surrogate pair. The result is a discarded node and not an exception, so callers must test
    // is_discarded.
    for (const std::string broken : {"", "{", "[1,]", R"({"a" 1})", "{} x", "1e999", "[\"\\ud800\"]", "nul"}) {
        EXPECT_TRUE(JSONHelper::parseBounded(broken, "test").is_discarded()) << broken;
    }
    // One hundred nested arrays are valid JSON, so it is the depth limit that rejects them. The
    // texts accepted above nest at most seven levels.
    EXPECT_TRUE(JSONHelper::parseBounded(std::string(100, '[') + std::string(100, ']'), "test").is_discarded());
}

} // namespace
