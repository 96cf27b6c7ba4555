#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One chip-store catalogue row.
class ProductItemData {
public:
    ProductItemData(std::string productId, int price, int64_t coin, int64_t extra, int type, int64_t reward)
        : productId_(std::move(productId)), price_(price), coin_(coin), extra_(extra), type_(type), reward_(reward)
    {
    }

    const std::string& getProductId() const { return productId_; }
    int getPrice() const { return price_; }
    int64_t getCoin() const { return coin_; }
    int64_t getExtra() const { return extra_; }
    int getType() const { return type_; }
    int64_t getReward() const { return reward_; }

private:
    std::string productId_;
    int price_;
    int64_t coin_;
    int64_t extra_;
    int type_;
    int64_t reward_;
};
