#pragma once

#include "model/AccountData.h"
#include "socket/BaseResponse.h"
#include "socket/HandResultData.h"

#include <cstdint>
#include <memory>
#include <vector>

// Message 17002, the end of a hand: each player's foul and Fantasyland flags, the row scores against
// every opponent, and the server's transfer list. The reader thread only takes the fields off the
// wire; the chips, client seats and transfers are derived on the main thread, where the table
// models live.
class ServerHandResultBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

    // Chips a pair moves: score times stake, less the table fee (percent) for the winner. 64-bit, the
    // fee taken in whole chips rounded toward zero.
    static int64_t pairChips(int score, int stake, int fee);

    // The derived records (complete after the main-thread step has begun).
    HandResultData* getGameResult(int clientSeat) const;
    const std::vector<std::unique_ptr<HandResultData>>& getResults() const { return results_; }
    bool getNeedAccordServerToAccount() const { return needAccordServerToAccount_; }
    int getAccountCount() const { return accountCount_; }
    const std::vector<AccountData>& getAccountOrder() const { return accountOrder_; }

    // The main-thread derivation alone (the step runs it after the desk guard).
    void deriveRecords();

    // The settlement steps, in the order the main-thread step runs them after deriveRecords.
    bool needAccordServerToAccount() const;
    void setAccountCoinData();
    void setPokerTypeData();
    void setDeskData();
    void setPlayerData();
    void setResultRecordData();

private:
    // The winner's share of chips >= 1 after the fee (percent); losses pass unchanged.
    static int64_t afterFee(int64_t chips, int fee);
    static int64_t compareCoin(const HandResultData* result, int opponentSeat);
    void applyServerList();
    void buildClientList();
    void addClientTransfer(int firstSeat, int secondSeat);

    struct Compare {
        int seat = 0;
        int uid = 0;
        int top = 0;
        int middle = 0;
        int bottom = 0;
        int allWin = 0;
        // Wraps like the server's int32 sum instead of overflowing.
        int score() const {
            return static_cast<int32_t>(static_cast<uint32_t>(
                static_cast<int64_t>(top) + middle + bottom + allWin));
        }
    };
    struct Result {
        int seat = 0;
        int uid = 0;
        bool isFoul = false;
        bool isFantasy = false;
        std::vector<Compare> compares;
    };
    struct Transfer {
        int fromUid = 0;
        int toUid = 0;
        int coinNum = 0;
    };

    std::string describe(const Result& result) const;

    int playerCount_ = 0;
    std::vector<Result> wireResults_;
    std::vector<Transfer> wireTransfers_;
    std::vector<std::unique_ptr<HandResultData>> results_;
    bool needAccordServerToAccount_ = false;
    int accountCount_ = 0;
    std::vector<AccountData> accountOrder_;
};
