/*
 * Collects event texts in the store and turns them into one signed envelope. sendEventCached()
 * gathers the cached texts into a JSON array, wraps it with the device and app facts, signs the
 * result, stores it in the send list and only then removes the texts from the cache. The signature
 * comes from sign(), which joins the values gathered by getSignedStr() with the signing key and
 * hashes them with MD5.
 */
#include "stats/EventController.h"

#include "engine/Log.h"
#include "stats/Event.h"
#include "stats/EventStore.h"
#include "stats/JsonData.h"
#include "utils/MD5.h"

#include <limits>
#include <map>

using Json = nlohmann::ordered_json;

const std::string EventController::SEP = "#";

namespace {

const char* const kUnknownAdId = "-1";

// Numbers are signed as 32-bit integers; a fraction is dropped and a value out of range is held at
// the nearest bound.
int32_t asInt32(const Json& number)
{
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Unsigned is tested first because is_number_integer() is true for it as well, and a value
    // above the int64 range would turn negative there. 3000000000 becomes 2147483647 here.
    if (number.is_number_unsigned()) {
        const uint64_t value = number.get<uint64_t>();
        return value > static_cast<uint64_t>(high) ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(value);
    }
    if (number.is_number_integer()) {
        const int64_t value = number.get<int64_t>();
        return value < low ? std::numeric_limits<int32_t>::min()
                           : value > high ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(value);
    }
    const double value = number.get<double>();
    return value <= low ? std::numeric_limits<int32_t>::min()
                        : value >= high ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(value);
}

} // namespace

EventController::EventController(std::string signingKey, EventStore& store, std::string packageName,
                                 std::string deviceId, std::string deviceInfo, int32_t versionCode,
                                 std::string versionName)
    : signingKey_(std::move(signingKey)), store_(store), packageName_(std::move(packageName)),
      deviceId_(std::move(deviceId)), deviceInfo_(std::move(deviceInfo)), versionName_(std::move(versionName)),
      versionCode_(versionCode)
{
}

void EventController::cacheEvent(const std::string& event)
{
    store_.addEventCached(event);
}

void EventController::sendEvent(const std::string& envelope)
{
    store_.addEventToSend(envelope);
}

void EventController::setAdID(const std::string& adId)
{
    adId_ = adId;
}

bool EventController::hasAdID() const
{
    // adId_ starts as "-1", so this stays false until setAdID() gives another value.
    return adId_ != kUnknownAdId;
}

void EventController::sendEventCached()
{
    const std::vector<std::string> cached = store_.getEventsCached();
    if (cached.empty()) {
        return;
    }
    Json data = Json::array();
    for (const std::string& text : cached) {
        // A text that does not parse becomes null instead of throwing, so one bad entry cannot
        // stop the batch; null adds no value to the signed string.
        Json event = Json::parse(text, nullptr, false);
        data.push_back(event.is_discarded() ? Json() : std::move(event));
    }
    Json envelope = Json::object();
    envelope["version_code"] = versionCode_;
    envelope["version_number"] = versionName_;
    envelope["uuid"] = deviceId_;
    envelope["adid"] = adId_;
    envelope["game"] = packageName_;
    envelope["device_info"] = deviceInfo_;
    envelope["data"] = std::move(data);
    // Signed as it will be read: broken UTF-8 from the platform is replaced when written.
    envelope = Json::parse(Event::writeCompact(envelope));
    // The signature is computed before "sign" is added, so it does not cover itself. sign() also
    // reorders the envelope, which then begins with adid instead of version_code.
    const std::string signature = sign(envelope, signingKey_);
    envelope["sign"] = signature;
    // The envelope is stored before its events leave the cache: a kill in between sends them
    // twice rather than never.
    sendEvent(Event::writeCompact(envelope));
    store_.removeEventsCached(cached);
}

std::string EventController::sign(Json& object, const std::string& signingKey)
{
    // For {"b":2,"a":"x"} the hashed text is "x#2#" followed by the key.
    const std::string signature = md5(getSignedStr(object) + SEP + signingKey);
    engine::Log::print("signed str = %s", signature.c_str());
    return signature;
}

std::string EventController::getSignedStr(Json& node)
{
    if (!node.is_structured()) {
        return "";
    }
    if (node.is_object()) {
        sortJsonNode(node);
    }
    std::string result;
    std::string prefix;
    for (const Json& child : node) {
        if (child.is_structured()) {
            // Sorting happens in a copy, so nested objects contribute their values in name order
            // while the envelope keeps their own order.
            Json copy = child;
            result += prefix + getSignedStr(copy);
        } else if (child.is_string()) {
            result += prefix + child.get<std::string>();
        } else if (child.is_number()) {
            result += prefix + std::to_string(asInt32(child));
        }
        // Set after each child, even one that added nothing: [1,null,2] gives "1#2", while
        // [null,2] gives "#2".
        prefix = SEP;
    }
    return result;
}

void EventController::sortJsonNode(Json& object)
{
    // The map sorts the members by name. Booleans and nulls match no branch and are left out of
    // the rebuilt object, and numbers are replaced by their 32-bit form.
    std::map<std::string, JsonData> sorted;
    for (auto member = object.begin(); member != object.end(); ++member) {
        const Json& value = member.value();
        if (value.is_string()) {
            sorted.emplace(member.key(), JsonData(value.get<std::string>()));
        } else if (value.is_number()) {
            sorted.emplace(member.key(), JsonData(asInt32(value)));
        } else if (value.is_structured()) {
            sorted.emplace(member.key(), JsonData(value));
        }
    }
    Json result = Json::object();
    for (const auto& [name, value] : sorted) {
        switch (value.type()) {
        case JsonData::TYPE_STRING:
            result[name] = value.getString();
            break;
        case JsonData::TYPE_INT:
            result[name] = value.getInt();
            break;
        default:
            result[name] = value.getJsonNode();
            break;
        }
    }
    object = std::move(result);
}
