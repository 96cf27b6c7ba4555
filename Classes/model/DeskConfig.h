/*
 * Carries one desk row as plain numbers, without checks. ConfigModel builds these objects, sorts
 * them by stake and finds them by id or by type, stake and seats. A number missing from the
 * server's row is -1, while a default-made object holds 0.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One table kind: stakes, seats, buy-ins and the private-room fee.
class DeskConfig {
public:
    DeskConfig() = default;
    DeskConfig(int deskId, int type, int seat, int level, int stake, int64_t minCoin, int64_t maxCoin, int fee);
    virtual ~DeskConfig() = default;

    virtual int getDeskId() const { return deskId_; }
    virtual void setDeskId(int value) { deskId_ = value; }
    virtual int getType() const { return type_; }
    virtual void setType(int value) { type_ = value; }
    virtual int getSeat() const { return seat_; }
    virtual void setSeat(int value) { seat_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getStake() const { return stake_; }
    // ConfigModel sorts only while loading, so changing the stake of a desk it holds leaves the
    // desk at its old position.
    virtual void setStake(int value) { stake_ = value; }
    virtual int64_t getMinCoin() const { return minCoin_; }
    virtual void setMinCoin(int64_t value) { minCoin_ = value; }
    virtual int64_t getMaxCoin() const { return maxCoin_; }
    virtual void setMaxCoin(int64_t value) { maxCoin_ = value; }
    virtual int getFee() const { return fee_; }
    virtual void setFee(int value) { fee_ = value; }

private:
    int deskId_ = 0;
    int type_ = 0;
    int seat_ = 0;
    int level_ = 0;
    int stake_ = 0;
    int64_t minCoin_ = 0;
    int64_t maxCoin_ = 0;
    // ConfigModel passes 0 for types that are not private.
    int fee_ = 0;
};
