/*
 * Keeps a gift's id, level, order, price and image id as plain values; nothing is range-checked,
 * so readers get exactly what was stored.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One table gift.
class GiftConfig {
public:
    // Leaves the numbers at 0 and the image id empty until the setters run.
    GiftConfig() = default;
    GiftConfig(int giftId, int level, int order, int price, std::string imgId);
    // Virtual so that a derived gift can be deleted through a GiftConfig pointer.
    virtual ~GiftConfig() = default;

    virtual int getGiftID() const { return giftId_; }
    virtual void setGiftID(int value) { giftId_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getOrder() const { return order_; }
    virtual void setOrder(int value) { order_ = value; }
    virtual int getPrice() const { return price_; }
    virtual void setPrice(int value) { price_ = value; }
    virtual std::string getImgID() const { return imgId_; }
    virtual void setImgID(std::string value) { imgId_ = std::move(value); }

private:
    int giftId_ = 0;
    int level_ = 0;
    int order_ = 0;
    int price_ = 0;
    std::string imgId_;
};
