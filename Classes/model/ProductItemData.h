/*
 * Holds one catalogue row as plain values and derives the bonus percentage once, at construction,
 * from the extra and the base chips. Each setter stores its own field alone, so after setCoinNum
 * or setExtraNum the percentage keeps its old value until setExtraRatio is called.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One chip-store catalogue row.
class ProductItemData {
public:
    ProductItemData(std::string productId, int price, int64_t coinNum, int64_t extraNum, int type, int64_t reward)
        : productId_(std::move(productId)), price_(price), coinNum_(coinNum), extraNum_(extraNum),
          extraRatio_(ratio(extraNum, coinNum)), type_(type), reward_(reward)
    {
    }

    const std::string& getProductId() const { return productId_; }
    void setProductId(const std::string& value) { productId_ = value; }
    int getPrice() const { return price_; }
    void setPrice(int value) { price_ = value; }
    int64_t getCoinNum() const { return coinNum_; }
    void setCoinNum(int64_t value) { coinNum_ = value; }
    int64_t getExtraNum() const { return extraNum_; }
    void setExtraNum(int64_t value) { extraNum_ = value; }
    int getExtraRatio() const { return extraRatio_; }
    void setExtraRatio(int value) { extraRatio_ = value; }
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }
    int64_t getReward() const { return reward_; }
    void setReward(int64_t value) { reward_ = value; }

private:
    // Extra chips in whole percent of the pack, truncated; a pack without chips has no ratio.
    static int ratio(int64_t extra, int64_t coin)
    {
        // An extra of 50 on a pack of 300 gives 5000.0 / 300.0 = 16.67, kept as 16. Multiplying in
        // double avoids an int64_t overflow for huge extras; the percentage itself must still fit
        // in an int.
        return coin > 0 ? static_cast<int>(static_cast<double>(extra) * 100.0 / static_cast<double>(coin)) : 0;
    }

    std::string productId_;
    int price_;
    int64_t coinNum_;
    int64_t extraNum_;
    int extraRatio_;
    int type_;
    int64_t reward_;
};
