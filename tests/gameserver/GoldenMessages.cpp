/*
 * Builds a list of server messages as raw wire bytes, each paired with the log line it must read
 * as after decoding. Numbers are appended in wire order, each with its own width, so one changed
 * width or position shifts everything behind it. Times go out in milliseconds and read back in
 * seconds, as 1500 becomes 1.5. The two longest bodies are built first, the snapshot with a helper
 * for its player entries, and the others are written inline in the list.
 */
#include "gameserver/GoldenMessages.h"

#include "model/TableFixture.h"

using modeltest::kUserId;
using peer::WireBytes;

namespace gstest {

// A user's in-hand snapshot entry: board cards, then the submit or the dealt cards, then discards.
WireBytes& playingEntry(WireBytes& w, int uid, int seat, bool submitted) {
    // After uid and seat come 900 chips, 4 hands, 1 win and state 5, then the takeover flag 0 and
    // the fantasy flag 1. The golden log shows them in this order.
    w.int32(uid).int8(seat).int64(900).int32(4).int32(1).int32(5).int8(0).int8(1);
    // The submit time left, 1.5 s, then the flag that tells which card list follows in the user's
    // entry.
    w.int32(1500).int8(submitted ? 1 : 0);
    // A count of one, then type 3, number 14, cell 0, which the log shows as [3, 14, 0].
    w.int8(1).int8(3).int8(14).int8(0); // board
    // Only the user's entry goes on with private cards. Another player's entry ends after the
    // board, even with the submitted flag at 1, so extra bytes here would be read as the start of
    // the next entry.
    if (uid == kUserId) {
        if (submitted) {
            // A submitted card has its cell as a third byte: type 2, number 13, cell 3.
            w.int8(1).int8(2).int8(13).int8(3);
        } else {
            // Dealt cards have no cell yet and take two bytes each: type 0 number 9, then type 1
            // number 10.
            w.int8(2).int8(0).int8(9).int8(1).int8(10);
        }
        w.int8(1).int8(2).int8(5); // discards
    }
    return w;
}

std::vector<Golden> goldenMessages() {
    // Desk 8, config 11, hand 3, stage 2 and stake 100, then one byte each for dealer 1 and
    // current position 2.
    WireBytes snapshot;
    snapshot.int32(8).int32(11).int32(3).int32(2).int32(100).int8(1).int8(2);
    // Five times, 1.5 s, 0, 20 s, 60 s and 0, then a player count of 2 that must match the entries
    // appended next.
    snapshot.int32(1500).int32(0).int32(20000).int32(60000).int32(0).int8(2);
    playingEntry(snapshot, kUserId, 0, false);
    playingEntry(snapshot, 2000, 1, true);
    // The watchers' count takes four bytes, unlike the one-byte player count, and each watcher is
    // just an id.
    snapshot.int32(1).int32(3000);

    WireBytes fantasy;
    fantasy.int8(2).int32(2000);
    // No count precedes the thirteen board cards, so a reader has to know their number. Cell 0
    // gives type 0 number 2, cell 5 gives type 1 number 7, and cell 12 gives type 0 number 14.
    for (int cell = 0; cell < 13; ++cell) {
        fantasy.int8(cell % 4).int8(2 + cell);
    }
    // The discard follows the last board card directly, again without a count.
    fantasy.int8(3).int8(14);

    // In 17002 the score 6 is the sum 1 + 1 + 1 + 3, while coinNum is 0 and accountOrder is empty
    // although the body holds one transfer: decoding alone does not derive them. Its flag byte 2
    // reads as 0. Chat message 23002 logs the length of its text in place of the text. The last
    // two ids, 30000 and 12000, lie outside the catalogue and come out as DefaultResponse.
    return {
        {10001, WireBytes().int64(5).int64(6).int8(1).bytes(),
         "UserPingResponse : [request_time=5, response_time=6 , isInDesk = 1]"},
        {11001, WireBytes().int8(2).bytes(), "UserSyncResponse"},
        {12001, snapshot.bytes(),
         "ServerSnapshotResponse : [deskInfo: deskId=8, deskConfigId = 11, hand = 3, deskStage = 2, stake = 100, "
         "dealerPos = 1, currentPos = 2, shortPrepareTimeTotal = 1.5, prepareTimeTotal = 0, norActionTimeTotal = 20, "
         "fantasyActionTimeTotal = 60, startNextLeftTime = 0, playerCount = 2, playerInfo: ["
         "[uid = 1000, seat = 0, coinnum = 900, deskHands = 4, deskWin = 1, state = 5, inTakeOver = 0, "
         "inFantasy = 1, hasSubmitted = 0, submitLeftTime = 1.5, pokerCurrent:[[3, 14, 0]] , pokerDealy:[ type = 0 "
         "num = 9 type = 1 num = 10] , pokerSubmitted:[] , poker abandoned:[ type = 2 num = 5]] "
         "[uid = 2000, seat = 1, coinnum = 900, deskHands = 4, deskWin = 1, state = 5, inTakeOver = 0, "
         "inFantasy = 1, hasSubmitted = 1, submitLeftTime = 1.5, pokerCurrent:[[3, 14, 0]] , pokerDealy:[] , "
         "pokerSubmitted:[] , poker abandoned:[]] ], observerPlayerCount = 1, observerPlayerId:[, 3000]]"},
        {13002, WireBytes().int32(8).int8(1).int32(2000).int64(-5).int32(3).bytes(),
         "ServerNewPlayerBroadcast : [deskId = 8, seat = 1, playerId = 2000, coin = -5, state = 3]"},
        {14001, WireBytes().int8(0).int32(1000).int32(2).int8(2).int8(0).int8(2).int8(3).int8(14).bytes(),
         "ServerRawCardsResponse : [seat:0 playerId:1000 deskState:2 cardsCount:2 Poker:[[0, 2][3, 14]]]"},
        {15001, WireBytes().int8(1).int8(1).int8(7).int8(4).int8(1).int8(2).int8(8).bytes(),
         "ClientUserSubmitResponse : [ submitted = [ type = 1 num = 7 pos = 4] hasAbandoned = 1 abandoned type = 2 "
         "abandoned num = 8]"},
        {15002, WireBytes().int8(1).int32(2000).int8(1).int8(1).int8(7).int8(4).int8(0).bytes(),
         "ServerUserSubmitBroadcast : [seat=1, _playerId = 2000, _cardCount = 1, cards = [, type = 1, num = 7, "
         "pos = 4], _hasAbandoned = 0, _abandonedType = 0, _abandonedNum = 0]"},
        {17002,
         WireBytes().int8(1).int8(0).int32(1000).int8(0).int8(1).int8(1).int8(1).int32(2000).int32(1).int32(1)
             .int32(1).int32(3).int8(2).int8(1).int32(2000).int32(1000).int32(60).bytes(),
         "ServerHandResultBroadcast : [playerCount=1 results=[ [ seat = 0, uid = 1000, isFantasy = 1, isFoul = 0, "
         "score = 6, pokerType : [], typeScore : [], singleCompare : [[ compareuid = 2000, compareseat = 1, "
         "topscore = 1, middlescore = 1, bottomscore = 1, allwinscore = 3, score = 6, coinNum = 0]  "
         "needAccordServerToAccount = 0, accountCount = 1, accountOrder : []]"},
        {18002, WireBytes().int8(2).int32(2000).int32(1).bytes(),
         "ServerUserQuitDeskBroadcast : [seat=2, playerId = 2000, reason = 1]"},
        {18004, WireBytes().int32(2000).int32(3).bytes(), "ServerUserStandByBroadcast : [uid = 2000, reason = 3]"},
        {18006, WireBytes().int32(8).int8(2).int32(2000).int64(77).int32(3).bytes(),
         "ServerUserSitDownBroadcast : [deskId = 8, seat = 2, playerId = 2000, coin = 77, state = 3]"},
        {18007, WireBytes().int8(1).int32(2000).bytes(), "ServerUserHangonBroadcast : [seat = 1, playerId = 2000]"},
        {18008, WireBytes().int8(1).int32(2000).bytes(),
         "ServerUserReconnectBroadcast : [seat = 1, playerId = 2000]"},
        {18016, WireBytes().text("10.0.0.2").int32(9100).bytes(),
         "ServerUserInDeskResponse : [serverHost = 10.0.0.2, serverPort = 9100 ]"},
        {19002, WireBytes().int8(1).int32(2000).bytes(), "ServerUserReadyBroadcast : [seat = 1, playerId = 2000]"},
        {20002, WireBytes().int32(4).int32(100).int8(0).int8(1).int8(1).int32(2000).int8(1).int64(50).int32(5)
             .int8(1).bytes(),
         "ServerDeskStartBroadcast : [hand=4, stake = 100, dealerPos = 0, currentPos = 1, _playerCount = 1"
         "playersInDesk: [[playerId: 2000 seat: 1 coinNum: 50 state: 5 inFantasy: 1]]"},
        {21002, WireBytes().int8(1).int32(2000).bytes(),
         "ServerUserSubmitFantasyBroadcast : [_seat = 1, _playerId = 2000]"},
        {22002, fantasy.bytes(),
         "ServerUserFantasyCardBroadcast : [_seat = 2, _playerId = 2000, pokers = [ type = 0 num = 2 type = 1 num = 3"
         " type = 2 num = 4 type = 3 num = 5 type = 0 num = 6 type = 1 num = 7 type = 2 num = 8 type = 3 num = 9 "
         "type = 0 num = 10 type = 1 num = 11 type = 2 num = 12 type = 3 num = 13 type = 0 num = 14], "
         "abondoned poker : [ 3, 14]]"},
        {23002, WireBytes().int8(1).int32(2000).text("gg").bytes(),
         "ClientChatMsgBroadcast : [_seat = 1, _playerId = 2000chatMsg = \"(2 bytes)\"]"},
        {24002, WireBytes().int8(0).int32(1000).int64(4000).int8(1).int32(2000).int32(6).bytes(),
         "ServerUserGiftBroadcast : [sendSeat = 0, sendUid = 1000, sendCoin = 4000, toSeat = 1, toUid = 2000, "
         "giftId = 6 ]"},
        {25001, WireBytes().int8(1).int32(2000).bytes(), "ServerUserAddFriendResponse : [sendSeat = 1, sendUid = 2000 ]"},
        {990001, WireBytes().int32(3006).bytes(), "ServerErrorResponse : [ _errorCode = 3006]"},
        {30000, WireBytes().int32(1).int32(2).bytes(), "DefaultResponse [type30000]"},
        {12000, WireBytes().int32(1).bytes(), "DefaultResponse [type12000]"},
    };
}

} // namespace gstest
