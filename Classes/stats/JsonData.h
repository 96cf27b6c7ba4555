#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// One member value while an object's members are put in name order: a text, an integer or a copy
// of a JSON object or array.
class JsonData {
public:
    static constexpr int TYPE_STRING = 0;
    static constexpr int TYPE_INT = 1;
    static constexpr int TYPE_NODE = 2;

    explicit JsonData(std::string text);
    explicit JsonData(int32_t value);
    explicit JsonData(nlohmann::ordered_json node);

    int type() const { return type_; }
    const std::string& getString() const { return string_; }
    int32_t getInt() const { return int_; }
    const nlohmann::ordered_json& getJsonNode() const { return node_; }

private:
    nlohmann::ordered_json node_;
    std::string string_;
    int32_t int_ = 0;
    int type_;
};
