/*
 * Declares the purchase event, which holds copies of its values until its JSON is asked for.
 */
#pragma once

#include <cstdint>
#include <string>

#include "stats/Event.h"

// One purchase.
class PayEvent : public Event {
public:
    // Six integers follow each other, so the compiler does not notice two swapped arguments.
    PayEvent(const std::string& orderid, const std::string& productId, int32_t price, int32_t time, int32_t modifyType,
             int32_t modifyAmount, int32_t stageId, int32_t level);

    std::string getMethodName() const override;
    nlohmann::ordered_json getJsonData() const override;

private:
    std::string orderid_;
    std::string productId_;
    int32_t price_;
    int32_t time_;
    int32_t modifyType_;
    int32_t modifyAmount_;
    int32_t stageId_;
    int32_t level_;
};
