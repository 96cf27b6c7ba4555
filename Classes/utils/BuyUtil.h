#pragma once

#include <jni.h>

#include <functional>
#include <string>

// The native half of the platform billing bridge. Every call runs on the main thread and returns
// at once; the Java side reports a completed purchase through the native below.
class BuyUtil {
public:
    static void buyItemInMainThread(const std::string& productId, const std::string& userId);
    static void initBilling();
    static void confirmPurchase(const std::string& productId, const std::string& token);
    static void verifyIosPurchase(const std::string& receipt);

    // Queues the verification of a purchase the billing side delivered (purchase data, signature).
    using Verifier = std::function<void(const std::string&, const std::string&)>;
    // Set once by the store model when it is made; purchases delivered before are handed to it then.
    static void setPurchaseVerifier(Verifier verifier);
};

extern "C" {
// Runs on the billing side's thread: copies both texts and queues the verification, nothing more.
JNIEXPORT void JNICALL Java_com_tarnwick_jni_BuyUtil_verifyPurchase(JNIEnv* env, jclass clazz, jstring purchaseData,
                                                                    jstring signature);
}
