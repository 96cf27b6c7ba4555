/*
 * Holds one offer as plain values, set at construction or through the setters, with no checks or
 * conversion. The string getters return references into the object, so these end with it and show
 * later changes made by the setters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The daily special offer: its store product, price and regular price in cents, chips and picture.
class DailySpecialOfferData {
public:
    DailySpecialOfferData() = default;
    // Both strings are taken by value and moved in, so a temporary argument is not copied again.
    DailySpecialOfferData(std::string productId, int price, int64_t coinNum, int oprice, std::string image)
        : productId_(std::move(productId)), price_(price), coinNum_(coinNum), oprice_(oprice), image_(std::move(image))
    {
    }

    const std::string& getProductId() const { return productId_; }
    void setProductId(const std::string& value) { productId_ = value; }
    int getPrice() const { return price_; }
    void setPrice(int value) { price_ = value; }
    int64_t getCoinNum() const { return coinNum_; }
    void setCoinNum(int64_t value) { coinNum_ = value; }
    int getOprice() const { return oprice_; }
    void setOprice(int value) { oprice_ = value; }
    const std::string& getImage() const { return image_; }
    void setImage(const std::string& value) { image_ = value; }

private:
    std::string productId_;
    int price_ = 0;
    int64_t coinNum_ = 0;
    int oprice_ = 0;
    std::string image_;
};
