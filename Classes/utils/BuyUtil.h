#pragma once

// The bridge to the platform's billing, as far as login needs it.
class BuyUtil {
public:
    static void initBilling();
};
