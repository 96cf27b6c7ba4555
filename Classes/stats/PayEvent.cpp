/*
 * Builds the "xpay" event by copying the purchase values at construction and adding them to the
 * object from fetchJson() in a fixed order.
 */
#include "stats/PayEvent.h"

PayEvent::PayEvent(const std::string& orderid, const std::string& productId, int32_t price, int32_t time,
                   int32_t modifyType, int32_t modifyAmount, int32_t stageId, int32_t level)
    : orderid_(orderid), productId_(productId), price_(price), time_(time), modifyType_(modifyType),
      modifyAmount_(modifyAmount), stageId_(stageId), level_(level)
{
}

std::string PayEvent::getMethodName() const
{
    return "xpay";
}

nlohmann::ordered_json PayEvent::getJsonData() const
{
    nlohmann::ordered_json json = fetchJson();
    // This key has no underscore, unlike "product_id" below; the spelling is part of the data sent
    // out.
    json["orderid"] = orderid_;
    json["product_id"] = productId_;
    json["price"] = price_;
    json["time"] = time_;
    json["modify_type"] = modifyType_;
    json["modify_amount"] = modifyAmount_;
    json["stage_id"] = stageId_;
    json["level"] = level_;
    return json;
}
