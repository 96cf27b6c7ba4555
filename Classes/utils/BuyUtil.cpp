#include "utils/BuyUtil.h"

#include "engine/Log.h"
#include "platform/JavaCall.h"

namespace {

constexpr const char* kBillingClass = "com/tarnwick/jni/BuyUtil";

} // namespace

void BuyUtil::initBilling()
{
    platform::JavaCall::callVoid(kBillingClass, "initPurchase", "()V");
}

void BuyUtil::buyItemInMainThread(const std::string& productId, const std::string& userId)
{
    engine::Log::print("buy item: %s, userId: %s", productId.c_str(), userId.c_str());
    const bool found = platform::JavaCall::tryCallVoid(kBillingClass, "buyItem", "(Ljava/lang/String;Ljava/lang/String;)V",
                                                       {productId, userId});
    engine::Log::print("Have this method: %d", found ? 1 : 0);
}
