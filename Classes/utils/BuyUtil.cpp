#include "utils/BuyUtil.h"

#include "model/StoreModel.h"
#include "platform/AndroidLog.h"
#include "platform/JavaCall.h"
#include "platform/Jni.h"

namespace {

const char* const kBuyUtilClass = "com/tarnwick/jni/BuyUtil";
const char* const kTag = "BuyUtil";
const char* const kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

// The purchase token lets anyone finish the purchase: only its first characters reach the log.
std::string maskToken(const std::string& token)
{
    return token.size() <= 4 ? std::string("****") : token.substr(0, 4) + "****";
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

void BuyUtil::verifyIosPurchase(const std::string&)
{
    platform::AndroidLog::print(platform::AndroidLog::Verbose, kTag, "verifyIosPurchase");
}

extern "C" JNIEXPORT void JNICALL Java_com_tarnwick_jni_BuyUtil_verifyPurchase(JNIEnv* env, jclass,
                                                                               jstring purchaseData, jstring signature)
{
    const std::string data = platform::Jni::toString(env, purchaseData);
    const std::string sign = platform::Jni::toString(env, signature);
    StoreModel::getInstance()->verifyPurchaseAndroid(data, sign);
}
