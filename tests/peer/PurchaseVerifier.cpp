/*
 * Checks a signed purchase and credits its chips through a callback that the caller supplies. The
 * signature is tested over the raw text before that text is parsed, then the product is looked up,
 * and only then is the token claimed and the user credited. The set of credited tokens, guarded by
 * the mutex, makes repeats harmless.
 */
#include "peer/PurchaseVerifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <utility>
#include <vector>

namespace peer {

PurchaseVerifier::PurchaseVerifier(std::string key, std::map<std::string, Product> catalogue)
    : key_(std::move(key)), catalogue_(std::move(catalogue))
{
}

std::string PurchaseVerifier::sign(const std::string& key, const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest, &length);
    // Base64 turns every 3 bytes, or a last partial group, into 4 characters, plus a closing NUL:
    // a 32-byte digest needs 4 * 11 + 1 = 45 bytes, of which 44 are returned.
    std::vector<unsigned char> text(4 * ((length + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(text.data(), digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(written));
}

PurchaseVerifier::Json PurchaseVerifier::verify(const Json& args, const Credit& credit)
{
    const std::string data = args.value("originalData", "");
    const std::string signature = args.value("signature", "");
    const std::string expected = sign(key_, data);
    // An empty key refuses every purchase. Sizes are compared first because CRYPTO_memcmp reads
    // the same number of bytes from both sides.
    if (key_.empty() || signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
        return {{"errorcode", kBadSignature}};
    }
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const Json purchase = Json::parse(data, nullptr, false);
    if (!purchase.is_object()) {
        return {{"errorcode", kBadSignature}};
    }
    const std::string productId = purchase.value("productId", "");
    const std::string token = purchase.value("purchaseToken", "");
    const int userId = std::atoi(purchase.value("userId", "").c_str());
    const auto product = catalogue_.find(productId);
    if (product == catalogue_.end()) {
        return {{"errorcode", kUnknownProduct}};
    }
    std::optional<int64_t> total;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The lock is held through the credit call, so two requests with one token can't both
        // count as fresh; the callback must therefore not call back into this verifier. A repeat
        // adds 0 chips and so just fetches the total.
        const bool fresh = creditedTokens_.insert(token).second;
        total = credit(userId, fresh ? product->second.chips : 0);
        if (!total && fresh) {
            // Nothing was credited, so the token is released and can still be credited later.
            creditedTokens_.erase(token);
        }
    }
    if (!total) {
        return {{"errorcode", kUnknownUser}};
    }
    return {{"errorcode", 0},      {"productid", productId}, {"token", token},
            {"userid", userId},    {"coin", *total},         {"price", product->second.price}};
}

int PurchaseVerifier::credited() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(creditedTokens_.size());
}

} // namespace peer
