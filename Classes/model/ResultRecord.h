#pragma once

#include <memory>
#include <vector>

#include "model/AccountData.h"
#include "model/PlayerResultData.h"

// One finished hand: the dealer, the transfers in settlement order and each player's entry.
// The record owns its entries alone, so it cannot be copied (a copy would share them).
class ResultRecord final {
public:
    using PlayerResults = std::vector<std::unique_ptr<PlayerResultData>>;

    ResultRecord(int dealer, PlayerResults playerResults);
    ResultRecord(int dealer, std::vector<AccountData> accountOrder, PlayerResults playerResults);
    ResultRecord(const ResultRecord&) = delete;
    ResultRecord& operator=(const ResultRecord&) = delete;
    ~ResultRecord() = default;

    virtual int getDealer() const { return dealer_; }
    virtual void setDealer(int value) { dealer_ = value; }
    virtual std::vector<AccountData> getAccountOrder() const { return accountOrder_; }
    virtual void setAccountOrder(std::vector<AccountData> value) { accountOrder_ = std::move(value); }
    // The entries stay owned by the record.
    virtual std::vector<PlayerResultData*> getPlayerResults() const;
    // Takes the new entries over and deletes the old ones.
    virtual void setPlayerResults(PlayerResults value) { playerResults_ = std::move(value); }

private:
    int dealer_;
    std::vector<AccountData> accountOrder_;
    PlayerResults playerResults_;
};
