/*
 * Links the game to the Java billing class in both directions. Requests go out as static Java
 * calls whose success is only logged. Purchases come in through the exported JNI function, which
 * hands them to the verifier or, until one is set, queues them; setPurchaseVerifier then delivers
 * the queue. One mutex guards the verifier and the queue.
 */
#include "utils/BuyUtil.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/AndroidLog.h"
#include "platform/JavaCall.h"
#include "platform/Jni.h"

namespace {

// The exported function at the end of the file carries the same package and class in its name, so
// a rename in Java has to change both.
const char* const kBuyUtilClass = "com/tarnwick/jni/BuyUtil";
const char* const kTag = "BuyUtil";
const char* const kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

// The purchase token lets anyone finish the purchase: only its first characters reach the log.
std::string maskToken(const std::string& token)
{
    // A token of four characters or fewer is hidden whole; "abcdefgh" is logged as "abcd****".
    return token.size() <= 4 ? std::string("****") : token.substr(0, 4) + "****";
}

struct Delivered {
    std::string data;
    std::string signature;
};

// The billing side delivers on its own thread, possibly before the store model exists.
struct Verification {
    std::mutex mutex;
    BuyUtil::Verifier verifier;
    std::vector<Delivered> early;
};

// Built on first use, which C++ makes thread-safe, so a delivery from the billing thread may be
// the first to get here.
Verification& verification()
{
    static Verification instance;
    return instance;
}

void logFound(bool found)
{
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "Have this method: %d", found ? 1 : 0);
}

} // namespace

void BuyUtil::buyItemInMainThread(const std::string& productId, const std::string& userId)
{
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "buy item: %s, userId: %s", productId.c_str(),
                                userId.c_str());
    logFound(platform::JavaCall::tryCallVoid(kBuyUtilClass, "buyItem", kTwoTexts, {productId, userId}));
}

void BuyUtil::initBilling()
{
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "initBilling");
    logFound(platform::JavaCall::tryCallVoid(kBuyUtilClass, "initPurchase", "()V"));
}

void BuyUtil::confirmPurchase(const std::string& productId, const std::string& token)
{
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "confirmPurchase, sku: %s, token: %s",
                                productId.c_str(), maskToken(token).c_str());
    logFound(platform::JavaCall::tryCallVoid(kBuyUtilClass, "confirmPurchaseOnline", kTwoTexts, {productId, token}));
}

// Setting the verifier and taking the queue happen under one lock, so a purchase is either in the
// queue taken here or meets the new verifier, never both or neither. Queued purchases are verified
// on the caller's thread.
void BuyUtil::setPurchaseVerifier(Verifier verifier)
{
    std::vector<Delivered> early;
    {
        std::lock_guard<std::mutex> lock(verification().mutex);
        verification().verifier = verifier;
        early.swap(verification().early);
    }
    // Runs after the lock is released, so a verifier that comes back into this class does not
    // deadlock.
    for (const Delivered& purchase : early) {
        verifier(purchase.data, purchase.signature);
    }
}

void BuyUtil::verifyIosPurchase(const std::string&)
{
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "verifyIosPurchase");
}

// The Java runtime finds this function by its exact name, which is why it needs C linkage.
extern "C" JNIEXPORT void JNICALL Java_com_tarnwick_jni_BuyUtil_verifyPurchase(JNIEnv* env, jclass,
                                                                               jstring purchaseData, jstring signature)
{
    const std::string data = platform::Jni::toString(env, purchaseData);
    const std::string sign = platform::Jni::toString(env, signature);
    Verification& state = verification();
    BuyUtil::Verifier verifier;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.verifier) {
            state.early.push_back({data, sign});
            return;
        }
        // Copied so the call below can run without the lock, even if another thread replaces the
        // verifier meanwhile.
        verifier = state.verifier;
    }
    verifier(data, sign);
}
