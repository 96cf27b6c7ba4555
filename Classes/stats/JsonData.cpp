/*
 * Each constructor fills one member and sets type_ to match, which tells readers which getter
 * applies.
 */
#include "stats/JsonData.h"

JsonData::JsonData(std::string text) : string_(std::move(text)), type_(TYPE_STRING) {}

JsonData::JsonData(int32_t value) : int_(value), type_(TYPE_INT) {}

JsonData::JsonData(nlohmann::ordered_json node) : node_(std::move(node)), type_(TYPE_NODE) {}
