#include "utils/JSONHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "utils/StringConverter.h"

namespace {

using Node = JSONHelper::Node;

// The member search without building a key string: replies are read member by member.
const Node* findMember(const Node& node, const char* key) {
    if (!node.is_object() || key == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(key);
    // Names of one reply tend to share their start ("item1", "item2"): the last byte rejects sooner.
    const char last = length > 0 ? key[length - 1] : '\0';
    for (const auto& member : node.get_ref<const Node::object_t&>()) {
        const std::string& name = member.first;
        if (name.size() == length && (length == 0 || (name[length - 1] == last &&
                                                      std::memcmp(name.data(), key, length - 1) == 0))) {
            return &member.second;
        }
    }
    return nullptr;
}

// Builds the same tree as the library's own parser, but gathers an object's members before it
// makes the object. An ordered object is a vector of members with constant keys, so each growth
// of it copied, deeply, every member parsed so far: a reply's large members were copied again
// and again. Duplicate keys keep the first place and the last value, as the library's parser does.
class TreeBuilder {
public:
    Node takeResult() { return std::move(result_); }

    bool null() { return add(Node(nullptr)); }
    bool boolean(bool value) { return add(Node(value)); }
    bool number_integer(Node::number_integer_t value) { return add(Node(value)); }
    bool number_unsigned(Node::number_unsigned_t value) { return add(Node(value)); }
    bool number_float(Node::number_float_t value, const Node::string_t&) { return add(Node(value)); }
    bool string(Node::string_t& value) { return add(Node(std::move(value))); }
    bool binary(Node::binary_t& value) { return add(Node::binary(std::move(value))); }
    bool start_object(std::size_t) {
        frames_.emplace_back();
        frames_.back().object = true;
        return true;
    }
    bool key(Node::string_t& name) {
        frames_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        Node object = Node::object();
        auto& members = object.get_ref<Node::object_t&>();
        members.reserve(frame.members.size());
        for (auto& member : frame.members) {
            const auto same = std::find_if(members.begin(), members.end(),
                                           [&member](const auto& kept) { return kept.first == member.first; });
            if (same != members.end()) {
                same->second = std::move(member.second);
            } else {
                members.emplace_back(std::move(member.first), std::move(member.second));
            }
        }
        return add(std::move(object));
    }
    bool start_array(std::size_t) {
        frames_.emplace_back();
        frames_.back().array = Node::array();
        return true;
    }
    bool end_array() {
        Node array = std::move(frames_.back().array);
        frames_.pop_back();
        return add(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        bool object = false;
        std::string key;
        std::vector<std::pair<std::string, Node>> members;
        Node array;
    };

    bool add(Node&& value) {
        if (frames_.empty()) {
            result_ = std::move(value);
        } else if (frames_.back().object) {
            frames_.back().members.emplace_back(std::move(frames_.back().key), std::move(value));
        } else {
            frames_.back().array.get_ref<Node::array_t&>().push_back(std::move(value));
        }
        return true;
    }

    std::vector<Frame> frames_;
    Node result_;
};

template <typename Int, typename Value>
Int saturate(Value value) {
    if (value >= static_cast<Value>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    if (value <= static_cast<Value>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(value);
}

int32_t truncateToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return saturate<int32_t>(std::trunc(value));
}

int32_t asInt32(const Node& member) {
    switch (member.type()) {
    case Node::value_t::number_integer:
        return saturate<int32_t>(member.get<int64_t>());
    case Node::value_t::number_unsigned:
        return member.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                   ? std::numeric_limits<int32_t>::max()
                   : static_cast<int32_t>(member.get<uint64_t>());
    case Node::value_t::number_float:
        return truncateToInt32(member.get<double>());
    case Node::value_t::string:
        return truncateToInt32(std::strtod(member.get_ref<const std::string&>().c_str(), nullptr));
    case Node::value_t::boolean:
        return member.get<bool>() ? 1 : 0;
    default:
        return 0;
    }
}

bool asBool(const Node& member) {
    if (member.is_boolean()) {
        return member.get<bool>();
    }
    if (member.is_number()) {
        return member.get<double>() != 0;
    }
    return false;
}

// A number's text: integers are held exactly, so their decimal form is the text they were written
// in; a number with a fraction or an exponent has only the form the library writes for it.
std::string asText(const Node& member) {
    switch (member.type()) {
    case Node::value_t::string:
        return member.get<std::string>();
    case Node::value_t::number_integer:
        return std::to_string(member.get<int64_t>());
    case Node::value_t::number_unsigned:
        return std::to_string(member.get<uint64_t>());
    case Node::value_t::number_float:
        return member.dump();
    default:
        return std::string();
    }
}

// An object with the members' values in order.
Node valuesAsArray(const Node& object) {
    Node array = Node::array();
    for (const auto& member : object.get_ref<const Node::object_t&>()) {
        array.push_back(member.second);
    }
    return array;
}

} // namespace

JSONHelper::Node JSONHelper::opt(const Node& node, const char* key) {
    const Node* member = findMember(node, key);
    if (member == nullptr) {
        return Node();
    }
    // An array stays an array: looping over it visits its elements, as over an object's members.
    return member->is_object() || member->is_array() ? *member : Node::object();
}

const JSONHelper::Node& JSONHelper::member(const Node& node, const char* key) {
    static const Node none;
    const Node* found = findMember(node, key);
    return found == nullptr ? none : *found;
}

JSONHelper::Node JSONHelper::optJSONArray(const Node& node, const char* key) {
    const Node* member = findMember(node, key);
    if (member == nullptr) {
        return Node();
    }
    if (member->is_array()) {
        return *member;
    }
    return member->is_object() ? valuesAsArray(*member) : Node::array();
}

bool JSONHelper::optBool(const Node& node, const char* key, bool fallback) {
    const Node* member = findMember(node, key);
    return member == nullptr ? fallback : asBool(*member);
}

int32_t JSONHelper::optInt(const Node& node, const char* key, int32_t fallback) {
    const Node* member = findMember(node, key);
    return member == nullptr ? fallback : asInt32(*member);
}

long JSONHelper::optLong(const Node& node, const char* key, long fallback) {
    const Node* member = findMember(node, key);
    return member == nullptr ? fallback : asInt32(*member);
}

int64_t JSONHelper::optInt64(const Node& node, const char* key, int64_t fallback) {
    const Node* member = findMember(node, key);
    return member == nullptr ? fallback : nodeToInt64(*member);
}

std::string JSONHelper::optString(const Node& node, const char* key) {
    const Node* member = findMember(node, key);
    return member == nullptr ? std::string() : asText(*member);
}

int64_t JSONHelper::nodeToInt64(const Node& node) {
    // Integers are held exactly; reading their decimal text would give the same value.
    if (node.is_number_integer()) {
        if (!node.is_number_unsigned()) {
            return node.get<int64_t>();
        }
        const uint64_t value = node.get<uint64_t>();
        return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                  : static_cast<int64_t>(value);
    }
    // The node keeps no spelling for a fraction or an exponent, so such a number is read by value:
    // truncated toward zero, saturated at the 64-bit limits (integers too long for 64 bits land here).
    if (node.is_number_float()) {
        const double value = node.get<double>();
        return std::isnan(value) ? 0 : saturate<int64_t>(std::trunc(value));
    }
    return StringConverter::toInt64(asText(node));
}

std::string JSONHelper::int64ToString(int64_t value) {
    return std::to_string(value);
}

bool JSONHelper::nestsTooDeep(const std::string& text, const char* what) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                engine::Log::print("%s nested deeper than %d levels, taken as broken", what, kMaxDepth);
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

JSONHelper::Node JSONHelper::parseBounded(const std::string& text, const char* what) {
    if (nestsTooDeep(text, what)) {
        return Node(nlohmann::detail::value_t::discarded);
    }
    TreeBuilder builder;
    if (!Node::sax_parse(text, &builder)) {
        return Node(nlohmann::detail::value_t::discarded);
    }
    return builder.takeResult();
}
