#include "utils/BuyUtil.h"

#include "platform/JavaCall.h"

void BuyUtil::initBilling()
{
    platform::JavaCall::callVoid("com/tarnwick/jni/BuyUtil", "initPurchase", "()V");
}
