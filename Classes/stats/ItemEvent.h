/*
 * Declares the event for a used item, whose values are copied at construction and turned into JSON
 * on request.
 */
#pragma once

#include <cstdint>
#include <string>

#include "stats/Event.h"

// One use of an item.
class ItemEvent : public Event {
public:
    ItemEvent(const std::string& item, int32_t amount, int32_t firstUse);

    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;

private:
    std::string item_;
    int32_t amount_;
    int32_t firstUse_;
};
