#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace peer {
class PurchaseVerifier;
}

namespace localserver {

class CommandTable;
class LocalStore;

// What the local web service sells: the chip packs of the configuration, one daily special offer
// (renewed at midnight), the thirty-minute offer of a player's first half hour after it was first
// shown, the lobby's promotion, and the verification of purchases: a purchase token is credited once,
// kept in the store so that a restart does not credit it again.
class OfferService {
public:
    using Json = nlohmann::ordered_json;

    static constexpr int kThirtyMinutes = 1800;
    static constexpr int kPromotionDailyOffer = 4;
    static constexpr int kReceiptNotVerifiable = 50004;

    // Purchases verify against the billing key; without a key every one is refused.
    OfferService(LocalStore& store, const std::string& billingKey);
    ~OfferService();

    void addTo(CommandTable& table);

    // The table kinds' configuration rows for the chip packs.
    static Json purchaseRows();
    // The offers among the lobby load's "events".
    Json events(int uid);

private:
    Json dailyOffer() const;
    Json verify(const Json& args);
    // The chips of a token not credited before, added in one transaction with the token; the total.
    std::optional<int64_t> credit(const std::string& token, int uid, int64_t chips);

    LocalStore& store_;
    std::unique_ptr<peer::PurchaseVerifier> verifier_;
};

} // namespace localserver
