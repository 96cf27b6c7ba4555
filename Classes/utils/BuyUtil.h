#pragma once

#include <string>

// The bridge to the platform's billing.
class BuyUtil {
public:
    static void initBilling();
    // Starts the platform purchase of a product for that user; the outcome, if any, comes back
    // through the purchase callback.
    static void buyItemInMainThread(const std::string& productId, const std::string& userId);
};
