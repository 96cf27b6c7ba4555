#include "socket/ServerHandResultBroadcast.h"

#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "socket/BodyReader.h"

namespace {

constexpr int kResultBytes = 8;   // seat, uid, two flags, compare count
constexpr int kCompareBytes = 21; // seat, uid, four scores
constexpr int kTransferBytes = 12;

} // namespace

void ServerHandResultBroadcast::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    playerCount_ = body.count8(kResultBytes);
    for (int i = 0; i < playerCount_ && body.ok(); ++i) {
        Result result;
        result.seat = body.int8();
        result.uid = body.int32();
        result.isFoul = body.flag();
        result.isFantasy = body.flag();
        const int compareCount = body.count8(kCompareBytes);
        for (int j = 0; j < compareCount && body.ok(); ++j) {
            Compare compare;
            compare.seat = body.int8();
            compare.uid = body.int32();
            compare.top = body.int32();
            compare.middle = body.int32();
            compare.bottom = body.int32();
            compare.allWin = body.int32();
            result.compares.push_back(compare);
        }
        wireResults_.push_back(std::move(result));
    }
    needAccordServerToAccount_ = body.flag();
    accountCount_ = body.count8(kTransferBytes);
    for (int i = 0; i < accountCount_ && body.ok(); ++i) {
        Transfer transfer;
        transfer.fromUid = body.int32();
        transfer.toUid = body.int32();
        transfer.coinNum = body.int32();
        wireTransfers_.push_back(transfer);
    }
    finishRead(body);
}

int64_t ServerHandResultBroadcast::pairChips(int score, int stake, int fee) {
    int64_t chips = static_cast<int64_t>(score) * stake;
    if (chips >= 1) {
        // chips * fee / 100 without forming chips * fee, which could leave 64 bits.
        chips -= chips / 100 * fee + chips % 100 * fee / 100;
    }
    return chips;
}

void ServerHandResultBroadcast::deriveRecords() {
    const GameDeskModel* desk = GameDeskModel::getInstance();
    const PlayerModel* players = PlayerModel::getInstance();
    results_.clear();
    for (const Result& result : wireResults_) {
        std::vector<SingleCompareResuleData> pairs;
        for (const Compare& compare : result.compares) {
            pairs.emplace_back(compare.uid, players->getClientSeat(compare.seat), compare.score(), compare.top,
                               compare.middle, compare.bottom, compare.allWin,
                               pairChips(compare.score(), desk->getStake(), desk->getFee()));
        }
        results_.push_back(std::make_unique<HandResultData>(
            players->getClientSeat(result.seat), result.uid,
            std::make_unique<GameResultData>(result.isFoul, result.isFantasy, std::vector<int>(), std::vector<int>(),
                                             std::move(pairs))));
    }
    accountOrder_.clear();
    for (const Transfer& transfer : wireTransfers_) {
        const Player* from = players->getPlayer(transfer.fromUid);
        const Player* to = players->getPlayer(transfer.toUid);
        if (from != nullptr && to != nullptr) {
            accountOrder_.emplace_back(from->getClientSeat(), to->getClientSeat(), transfer.coinNum);
        }
    }
}

void ServerHandResultBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    deriveRecords();
    MainGameManager::getInstance()->resultReceived();
}

HandResultData* ServerHandResultBroadcast::getGameResult(int clientSeat) const {
    for (const auto& result : results_) {
        if (result->getSeat() == clientSeat) {
            return result.get();
        }
    }
    return nullptr;
}

std::string ServerHandResultBroadcast::describe(const Result& result) const {
    int64_t total = 0;
    for (const Compare& compare : result.compares) {
        total += compare.score();
    }
    std::string text = " [ seat = " + std::to_string(result.seat) + ", uid = " + std::to_string(result.uid) +
                       ", isFantasy = " + (result.isFantasy ? "1" : "0") + ", isFoul = " +
                       (result.isFoul ? "1" : "0") + ", score = " + std::to_string(total) +
                       ", pokerType : [], typeScore : [], singleCompare : [";
    for (const Compare& compare : result.compares) {
        text += "[ compareuid = " + std::to_string(compare.uid) + ", compareseat = " + std::to_string(compare.seat) +
                ", topscore = " + std::to_string(compare.top) + ", middlescore = " + std::to_string(compare.middle) +
                ", bottomscore = " + std::to_string(compare.bottom) + ", allwinscore = " +
                std::to_string(compare.allWin) + ", score = " + std::to_string(compare.score()) +
                ", coinNum = 0] ";
    }
    return text;
}

std::string ServerHandResultBroadcast::toString() {
    std::string text = "ServerHandResultBroadcast : [playerCount=" + std::to_string(playerCount_) + " results=[";
    for (const Result& result : wireResults_) {
        text += describe(result);
    }
    text += " needAccordServerToAccount = " + std::string(needAccordServerToAccount_ ? "1" : "0") +
            ", accountCount = " + std::to_string(accountCount_) + ", accountOrder : [";
    for (const AccountData& account : accountOrder_) {
        text += "[fromSeat = " + std::to_string(account.getFromSeat()) + ", toSeat = " +
                std::to_string(account.getToSeat()) + ", coinNum = " + std::to_string(account.getCoinNum()) + "]";
    }
    return text + "]]";
}
