/*
 * A plain value that can be copied and moved freely and refers to nothing outside itself.
 */
#pragma once

#include <cstdint>

// One chip transfer of a settlement, between client seats.
class AccountData final {
public:
    // Being the only way to build one from scratch, it ensures that no transfer starts with unset
    // fields.
    AccountData(int fromSeat, int toSeat, int64_t coinNum);
    AccountData(const AccountData&) = default;
    AccountData(AccountData&&) = default;
    AccountData& operator=(const AccountData&) = default;
    AccountData& operator=(AccountData&&) = default;
    ~AccountData() = default;

    virtual int getFromSeat() const { return fromSeat_; }
    virtual void setFromSeat(int value) { fromSeat_ = value; }
    virtual int getToSeat() const { return toSeat_; }
    virtual void setToSeat(int value) { toSeat_ = value; }
    virtual int64_t getCoinNum() const { return coinNum_; }
    virtual void setCoinNum(int64_t value) { coinNum_ = value; }

private:
    int32_t fromSeat_;
    int32_t toSeat_;
    // 64 bits wide, so amounts above 2,147,483,647 fit.
    int64_t coinNum_;
};
