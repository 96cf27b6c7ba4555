/*
 * Reads the result of a hand, works out what each pair of players won or lost in chips, and
 * carries that into the desk, player and record models. read keeps the values as sent, with server
 * seats; deriveRecords turns them into results_ and accountOrder_, which use client seats, and the
 * later steps work on those. The final transfers come either from the server's list or from the
 * client's own pair results. The order in dealInGLThread matters, since later steps read what
 * earlier ones wrote.
 */
#include "socket/ServerHandResultBroadcast.h"

#include "engine/Log.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/ResultRecord.h"
#include "model/ResultRecordModel.h"
#include "socket/BodyReader.h"
#include "utils/PokerUtil.h"

namespace {

// These must match the reads below: 1 + 4 + 1 + 1 + 1 = 8 for a result without its comparisons,
// and 1 + 4 + 4 * 4 = 21 for one comparison.
constexpr int kResultBytes = 8;   // seat, uid, two flags, compare count
constexpr int kCompareBytes = 21; // seat, uid, four scores
// Paying uid, receiving uid and chips, 4 bytes each.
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

// The score is widened first, so the product is formed in 64 bits. With stake 100 and fee 5, a
// score of 6 gives 600 - 30 = 570, and a score of -6 gives -600.
int64_t ServerHandResultBroadcast::pairChips(int score, int stake, int fee) {
    return afterFee(static_cast<int64_t>(score) * stake, fee);
}

// The fee is a percentage taken only from a gain; zero and losses come back unchanged. For 250
// chips at fee 5, 250 / 100 * 5 = 10 and 50 * 5 / 100 = 2, so 238 remain.
int64_t ServerHandResultBroadcast::afterFee(int64_t chips, int fee) {
    if (chips >= 1) {
        // chips * fee / 100 without forming chips * fee, which could leave 64 bits.
        chips -= chips / 100 * fee + chips % 100 * fee / 100;
    }
    return chips;
}

// Both lists are cleared first, so a second call rebuilds them. A result needs only its seat
// converted, but a transfer needs both players in the model, because its client seats come from
// their Player objects.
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
        } else {
            engine::Log::print("ServerHandResultBroadcast: transfer of %d chips from %d to %d names a player not at "
                               "the table, skipped", transfer.coinNum, transfer.fromUid, transfer.toUid);
        }
    }
}

void ServerHandResultBroadcast::dealInGLThread() {
    if (!atTable()) {
        return;
    }
    deriveRecords();
    // From here on the field holds the final choice, no longer just the server's flag. It is made
    // before setAccountCoinData, which may discard the server's list, and before setPlayerData
    // changes the balances it looks at.
    needAccordServerToAccount_ = needAccordServerToAccount();
    setAccountCoinData();
    // Has to come before setPlayerData and setResultRecordData, which both pass the result on with
    // its hand types.
    setPokerTypeData();
    setDeskData();
    setPlayerData();
    setResultRecordData();
    MainGameManager::getInstance()->resultReceived();
}

// Chips won (positive) or lost against the opponent at that client seat; 0 when the two were not
// compared.
int64_t ServerHandResultBroadcast::compareCoin(const HandResultData* result, int opponentSeat) {
    const SingleCompareResuleData* compare = result->getGameResult()->getSingleCompareResult(opponentSeat);
    return compare != nullptr ? compare->getCoinNum() : 0;
}

// Plays the user's two comparisons through the balances, one after the other, and asks for the
// server's list as soon as either side drops below zero. If the user holds 500 and loses 600 to
// seat 0, the running balance is -100 and the answer is true, even if a win against seat 1 would
// have made up for it.
bool ServerHandResultBroadcast::needAccordServerToAccount() const {
    if (needAccordServerToAccount_) {
        return true;
    }
    // With two results or fewer, only the server's flag can select its list.
    if (results_.size() <= 2) {
        return false;
    }
    const PlayerModel* players = PlayerModel::getInstance();
    int64_t running[3] = {};
    for (int seat = 0; seat < 3; ++seat) {
        const Player* player = players->getPlayerByClientSeat(seat);
        if (player == nullptr) {
            return false;
        }
        running[seat] = player->getCoinNum();
    }
    const HandResultData* user = getGameResult(2);
    if (user == nullptr) {
        return false;
    }
    // The user's two comparisons in seat order; the pair 0-1 never forces the server's list.
    for (int seat = 0; seat < 2; ++seat) {
        const HandResultData* opponent = getGameResult(seat);
        if (opponent == nullptr || user->getGameResult()->getSingleCompareResult(seat) == nullptr ||
            opponent->getGameResult()->getSingleCompareResult(2) == nullptr) {
            continue;
        }
        // The user's balance carries over: 100 plus a win of 570 from seat 0 leaves 670, enough
        // for a loss of 600 to seat 1.
        running[2] += compareCoin(user, seat);
        running[seat] += compareCoin(opponent, 2);
        if (running[2] < 0 || running[seat] < 0) {
            return true;
        }
    }
    return false;
}

void ServerHandResultBroadcast::setAccountCoinData() {
    if (needAccordServerToAccount_) {
        applyServerList();
    } else {
        buildClientList();
    }
}

// Overwrites the chips worked out from the scores with the amounts the server moved. A transfer of
// 400 from seat 2 to seat 0 at fee 5 puts -400 in seat 2's comparison with 0 and 380 in seat 0's
// comparison with 2. A pair without a transfer keeps its earlier chips.
void ServerHandResultBroadcast::applyServerList() {
    const int fee = GameDeskModel::getInstance()->getFee();
    for (const AccountData& account : accountOrder_) {
        for (const auto& result : results_) {
            GameResultData* game = result->getGameResult();
            SingleCompareResuleData* compare = nullptr;
            int64_t coin = 0;
            if (result->getSeat() == account.getFromSeat()) {
                compare = game->getSingleCompareResult(account.getToSeat());
                coin = -account.getCoinNum();
            } else if (result->getSeat() == account.getToSeat()) {
                compare = game->getSingleCompareResult(account.getFromSeat());
                coin = afterFee(account.getCoinNum(), fee);
            }
            if (compare != nullptr) {
                compare->setCoinNum(coin);
                game->resetCoinNum();
            }
        }
    }
}

// Replaces the server's transfers with one for each compared pair, the user's two first, in the
// seat order needAccordServerToAccount uses.
void ServerHandResultBroadcast::buildClientList() {
    accountOrder_.clear();
    addClientTransfer(2, 0);
    addClientTransfer(2, 1);
    addClientTransfer(0, 1);
}

// The sign of the first seat's chips gives the direction, so the stored amount is never negative.
// For seats 2 and 0, -600 becomes 600 from 2 to 0, and 570 becomes 570 from 0 to 2.
void ServerHandResultBroadcast::addClientTransfer(int firstSeat, int secondSeat) {
    const HandResultData* first = getGameResult(firstSeat);
    if (first == nullptr || getGameResult(secondSeat) == nullptr ||
        first->getGameResult()->getSingleCompareResult(secondSeat) == nullptr) {
        return;
    }
    // A tie still gets its 0-chip transfer, so the comparison is shown.
    const int64_t coin = compareCoin(first, secondSeat);
    if (coin < 0) {
        accountOrder_.emplace_back(firstSeat, secondSeat, -coin);
    } else {
        accountOrder_.emplace_back(secondSeat, firstSeat, coin);
    }
}

// The message carries no hand types, so they are computed from the cards each Player holds. A
// result whose player is not in the model is left as it was.
void ServerHandResultBroadcast::setPokerTypeData() {
    const PlayerModel* players = PlayerModel::getInstance();
    for (const auto& result : results_) {
        const Player* player = players->getPlayer(result->getUID());
        if (player == nullptr) {
            continue;
        }
        const std::vector<Poker> board = player->getPokerCurrent();
        result->getGameResult()->setPokerType(PokerUtil::getPokerType(board));
        result->getGameResult()->setTypeScore(PokerUtil::getPokerTypeScore(board));
    }
}

void ServerHandResultBroadcast::setDeskData() {
    GameDeskModel* desk = GameDeskModel::getInstance();
    desk->setDeskState(DESK_STATE_IDLE);
    // The next ServerDeskStartBroadcast stops this countdown.
    desk->startNextCountdown(desk->getPrepareTimeTotal());
}

void ServerHandResultBroadcast::setPlayerData() {
    const int gameType = GameDeskModel::getInstance()->getGameType();
    PlayerModel* players = PlayerModel::getInstance();
    // Reset first, so the marks set below belong to the players of this hand.
    players->resetHasPlayLastHand();
    bool toFantasy = false;
    for (const auto& result : results_) {
        const GameResultData* game = result->getGameResult();
        // Taken before the player lookup, so a fantasy result counts even if its player is not in
        // the model. In game type 2 it never counts.
        toFantasy = toFantasy || (game->getIsFantasy() && gameType != 2);
        Player* player = players->getPlayer(result->getUID());
        if (player == nullptr) {
            continue;
        }
        player->setHasPlayLastHand(true);
        player->setGameResult(*game);
        player->setInFantasy(game->getIsFantasy());
        player->setCoinNum(player->getCoinNum() + game->getCoinNum());
        player->addDeskHands();
        if (game->getScore() > 0) {
            player->addDeskWin();
        }
        if (player->isPlaying()) {
            player->setState(PLAYER_STATE_SEATED);
        }
    }
    // Waiting players become seated only if no result led to fantasy; otherwise their state stays
    // as it is.
    if (!toFantasy) {
        for (int seat = 0; seat < 3; ++seat) {
            Player* player = players->getPlayerByClientSeat(seat);
            if (player != nullptr && player->getState() == PLAYER_STATE_WAITING) {
                player->setState(PLAYER_STATE_SEATED);
            }
        }
    }
    players->loadSimplePlayerInfos();
}

// Stores the hand with its final chips and hand types. The board is a copy, so sorting it leaves
// the player's own cards in their order. Results without a player in the model are left out, so
// there may be fewer entries than results.
void ServerHandResultBroadcast::setResultRecordData() {
    const PlayerModel* players = PlayerModel::getInstance();
    ResultRecord::PlayerResults entries;
    for (const auto& result : results_) {
        const Player* player = players->getPlayer(result->getUID());
        if (player == nullptr) {
            continue;
        }
        std::vector<Poker> board = player->getPokerCurrent();
        PokerUtil::sortPokerByPos(board);
        entries.push_back(std::make_unique<PlayerResultData>(player->getPlayerName(), player->getIcon(),
                                                             player->getFacebookID(), result->getSeat(),
                                                             std::move(board), *result->getGameResult()));
    }
    const int dealer = players->getClientSeat(GameDeskModel::getInstance()->getDealerPos());
    ResultRecordModel::getInstance()->addResultRecord(
        std::make_unique<ResultRecord>(dealer, accountOrder_, std::move(entries)));
}

// Null when no result has that client seat, as for at least one seat in a two-player hand, so
// callers check. The object stays owned by results_ and is gone once deriveRecords clears it.
HandResultData* ServerHandResultBroadcast::getGameResult(int clientSeat) const {
    for (const auto& result : results_) {
        if (result->getSeat() == clientSeat) {
            return result.get();
        }
    }
    return nullptr;
}

// Works from the values as sent: the seats are server seats, and coinNum is a fixed 0 because
// chips are derived only later.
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

// The response thread logs a message before passing it on, when accountOrder_ is still empty, so
// that line shows the transfer count but no transfers.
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
