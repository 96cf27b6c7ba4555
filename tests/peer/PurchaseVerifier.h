#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace peer {

// The server's side of a purchase from the billing stand-in: the purchase data must carry the
// stand-in's signature (base64 of HMAC-SHA256 under the shared key); each purchase token is credited
// once, and a repeated verification of a credited token answers the total without crediting again.
class PurchaseVerifier {
public:
    using Json = nlohmann::ordered_json;

    static constexpr int kBadSignature = 50001;
    static constexpr int kUnknownProduct = 50002;
    static constexpr int kUnknownUser = 50003;

    struct Product {
        int price = 0;
        int64_t chips = 0;
    };
    // Adds chips to the user and gives the new total, or nothing for an unknown user.
    using Credit = std::function<std::optional<int64_t>(int userId, int64_t chips)>;

    PurchaseVerifier(std::string key, std::map<std::string, Product> catalogue);

    static std::string sign(const std::string& key, const std::string& data);

    // The "verifyPurchase" result for {"originalData", "signature"}.
    Json verify(const Json& args, const Credit& credit);
    int credited() const;

private:
    std::string key_;
    std::map<std::string, Product> catalogue_;
    mutable std::mutex mutex_;
    std::set<std::string> creditedTokens_;
};

} // namespace peer
