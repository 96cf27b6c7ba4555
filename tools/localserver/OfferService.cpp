/*
 * Serves the shop side of the local web service from one fixed table of three chip packs. That
 * table feeds both the prices shown to the client and the catalogue given to the purchase
 * verifier, so the two agree. The constructor creates the tables that later queries rely on, and
 * addTo binds commands to this object, which therefore has to live as long as they can be called.
 * A purchase goes from verify to the verifier, which calls back into credit, where the token and
 * the chips are written together.
 */
#include "OfferService.h"

#include <cstdio>
#include <map>

#include "CommandTable.h"
#include "LocalStore.h"
#include "SqlStatement.h"
#include "WebArgs.h"
#include "peer/PurchaseVerifier.h"

namespace localserver {

namespace {

using Json = OfferService::Json;

struct LocalPack {
    const char* productId;
    int price;
    int64_t chips;
    int64_t extra;
};
constexpr LocalPack kPacks[] = {{"chips_1", 99, 10000, 0}, {"chips_5", 499, 60000, 10000},
                                {"chips_20", 1999, 300000, 60000}};
// The daily offer sells the middle pack at a price it crosses out.
constexpr int kDailyOfferOldPrice = 999;

constexpr int kPosterDailyOffer = 4;
constexpr int kPoster30MinOffer = 5;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS purchase_token (token TEXT PRIMARY KEY, uid INTEGER NOT NULL, chips INTEGER NOT NULL,"
    " at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS offer_shown (uid INTEGER PRIMARY KEY, thirty_start INTEGER NOT NULL);";

// Keyed by product id, with the extra chips already added: chips_20 is listed at 1999 for 300000 +
// 60000 = 360000 chips.
std::map<std::string, peer::PurchaseVerifier::Product> catalogue()
{
    std::map<std::string, peer::PurchaseVerifier::Product> products;
    for (const LocalPack& pack : kPacks) {
        products[pack.productId] = {pack.price, pack.chips + pack.extra};
    }
    return products;
}

} // namespace

OfferService::OfferService(LocalStore& store, const std::string& billingKey)
    : store_(store), verifier_(std::make_unique<peer::PurchaseVerifier>(billingKey, catalogue()))
{
    // IF NOT EXISTS leaves tokens stored by an earlier run in place when the service starts again.
    store_.run([](sqlite3* db) { return sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK; }, false);
}

// Defined here, where PurchaseVerifier is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
OfferService::~OfferService() = default;

void OfferService::addTo(CommandTable& table)
{
    table.add("User/loadSpecialOffer", [this](int, const Json&) { return dailyOffer(); });
    table.add("User/loadPackShow", [](int, const Json&) {
        return Json{{"errorcode", 0}, {"type", kPromotionDailyOffer}};
    });
    // The half hour runs from the first time the client shows the offer.
    table.add("User/show30mOffer", [this](int uid, const Json&) {
        store_.run(
            [&](sqlite3* db) {
                // uid is the primary key, so OR IGNORE drops a second insert and the first start
                // time stays.
                SqlStatement start(db, "INSERT OR IGNORE INTO offer_shown(uid, thirty_start) VALUES (?1, ?2)");
                start.bind(1, int64_t(uid)).bind(2, WebArgs::nowSeconds());
                return start.step() == SQLITE_DONE;
            },
            false);
        return WebArgs::ok();
    });
    table.add("Purchase/verifyPurchase", [this](int, const Json& args) { return verify(args); });
    // A store receipt would have to be checked with the store, which the local service cannot reach:
    // it credits nothing it cannot check.
    table.add("Purchase/verifyPurchaseIOS", [](int uid, const Json&) {
        std::fprintf(stderr, "local web service: a store receipt from player %d cannot be checked here; refused\n", uid);
        return WebArgs::failure(kReceiptNotVerifiable);
    });
}

Json OfferService::purchaseRows()
{
    Json purchases = Json::array();
    for (const LocalPack& pack : kPacks) {
        purchases.push_back({{"productid", pack.productId}, {"price", pack.price}, {"coin", pack.chips},
                             {"extra", pack.extra}, {"type", 1}, {"validate", 1}});
    }
    return purchases;
}

Json OfferService::dailyOffer() const
{
    const LocalPack& pack = kPacks[1];
    // The offer carries the pack's own product id and price: 499 for 60000 + 10000 = 70000 chips.
    // nexttime is the start of the next day in seconds; for day 20000 it is 20001 * 86400 =
    // 1728086400.
    return {{"errorcode", 0},
            {"show", 1},
            {"nexttime", (WebArgs::today() + 1) * 86400},
            {"interval", 86400},
            {"poster", ""},
            {"priority", 1},
            {"productid", pack.productId},
            {"price", pack.price},
            {"coin", pack.chips + pack.extra},
            {"oprice", kDailyOfferOldPrice},
            {"image", ""}};
}

Json OfferService::events(int uid)
{
    Json daily = dailyOffer();
    daily.erase("errorcode");
    daily["type"] = kPosterDailyOffer;
    Json events = Json::array({daily});
    int64_t started = -1;
    store_.run(
        [&](sqlite3* db) {
            SqlStatement query(db, "SELECT thirty_start FROM offer_shown WHERE uid = ?1");
            query.bind(1, int64_t(uid));
            started = query.step() == SQLITE_ROW ? query.integer(0) : -1;
            return true;
        },
        false);
    // A player without a row has not been shown the offer yet and gets the full 1800 seconds. With
    // a start 600 seconds ago 1200 are left; once 1800 have passed the result is zero or less and
    // the offer is left out.
    const int64_t left = started < 0 ? kThirtyMinutes : kThirtyMinutes - (WebArgs::nowSeconds() - started);
    if (left > 0) {
        events.push_back({{"type", kPoster30MinOffer}, {"length", left}, {"poster", ""}, {"priority", 2}});
    }
    return events;
}

Json OfferService::verify(const Json& args)
{
    // With exceptions turned off, text that does not parse gives a value that is not an object, so
    // the token becomes empty instead of the request throwing.
    const Json purchase = Json::parse(WebArgs::text(args, "originalData"), nullptr, false);
    const std::string token = purchase.is_object() ? WebArgs::text(purchase, "purchaseToken") : "";
    // Only the two texts the verifier reads, so that a value of another type cannot throw in it.
    const Json texts = {{"originalData", WebArgs::text(args, "originalData")}, {"signature", WebArgs::text(args, "signature")}};
    // The player and the amount come from the verifier. The lambda holds token by reference, so it
    // may run only during this call.
    return verifier_->verify(texts, [this, &token](int userId, int64_t chips) { return credit(token, userId, chips); });
}

std::optional<int64_t> OfferService::credit(const std::string& token, int uid, int64_t chips)
{
    std::optional<int64_t> total;
    store_.run(
        [&](sqlite3* db) {
            // An unknown player ends here, before the token is stored, and total stays empty.
            SqlStatement known(db, "SELECT 1 FROM account WHERE uid = ?1");
            known.bind(1, int64_t(uid));
            if (known.step() != SQLITE_ROW) {
                return false;
            }
            SqlStatement keep(db, "INSERT OR IGNORE INTO purchase_token(token, uid, chips, at) VALUES (?1, ?2, ?3, ?4)");
            keep.bind(1, token).bind(2, int64_t(uid)).bind(3, chips).bind(4, WebArgs::nowSeconds());
            if (keep.step() != SQLITE_DONE) {
                return false;
            }
            // The count is 0 when the token was already there, and must be read before the UPDATE
            // replaces it. A repeated token adds 0 chips, so the caller still gets the current
            // total rather than a failure.
            const bool fresh = sqlite3_changes(db) == 1 && chips != 0;
            SqlStatement credit(db, "UPDATE account SET chips = chips + ?1 WHERE uid = ?2 RETURNING chips");
            credit.bind(1, fresh ? chips : 0).bind(2, int64_t(uid));
            if (credit.step() != SQLITE_ROW) {
                return false;
            }
            total = credit.integer(0);
            // RETURNING leaves the statement open at its row; this step runs it to the end.
            credit.step();
            return true;
        },
        true);
    return total;
}

} // namespace localserver
