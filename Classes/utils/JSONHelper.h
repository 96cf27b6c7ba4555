#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Typed member getters over a JSON node: a missing member gives the fallback, a member of another
// kind a fixed conversion. Keys match exactly (case-sensitive). No getter throws.
class JSONHelper {
public:
    using Node = nlohmann::ordered_json;

    // Deeper than any reply the servers send; walking or copying a deeper tree could exhaust the
    // stack, so such text is taken as broken before it is parsed.
    static constexpr int kMaxDepth = 64;

    // Whether the text nests arrays and objects deeper than kMaxDepth; logs it, naming what the text
    // is, when it does. Scans without recursion, whatever the text.
    static bool nestsTooDeep(const std::string& text, const char* what);
    // Parses outside text: a discarded node when it is not JSON or nests too deep.
    static Node parseBounded(const std::string& text, const char* what);

    static Node opt(const Node& node, const char* key);
    // The member itself, not a copy (replies carry the whole configuration); a null node when
    // there is no such member.
    static const Node& member(const Node& node, const char* key);
    static Node optJSONArray(const Node& node, const char* key);
    static bool optBool(const Node& node, const char* key, bool fallback);
    static int32_t optInt(const Node& node, const char* key, int32_t fallback);
    static long optLong(const Node& node, const char* key, long fallback);
    static int64_t optInt64(const Node& node, const char* key, int64_t fallback);
    static std::string optString(const Node& node, const char* key);

    // The node's text (a string's contents, a number as written) read as a 64-bit integer.
    static int64_t nodeToInt64(const Node& node);
    static std::string int64ToString(int64_t value);
};
