#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class EventStore;

// Holds the facts of the device and the app, caches event texts and packs the cache into one
// signed envelope for the send list. Entered only under the analytics front's lock.
class EventController {
public:
    static const std::string SEP;

    EventController(std::string signingKey, EventStore& store, std::string packageName, std::string deviceId,
                    std::string deviceInfo, int32_t versionCode, std::string versionName);

    void cacheEvent(const std::string& event);
    void sendEvent(const std::string& envelope);
    void setAdID(const std::string& adId);
    bool hasAdID() const;
    void sendEventCached();

    // The signature of the object under the key; leaves the object's members in name order.
    static std::string sign(nlohmann::ordered_json& object, const std::string& signingKey);
    static std::string getSignedStr(nlohmann::ordered_json& node);
    static void sortJsonNode(nlohmann::ordered_json& object);

private:
    std::string signingKey_;
    EventStore& store_;
    std::string packageName_;
    std::string deviceId_;
    std::string deviceInfo_;
    std::string adId_ = "-1";
    std::string versionName_;
    int32_t versionCode_;
};
