/*
 * Seats players in the one PlayerModel instance and checks what it works out about them: seat
 * mapping, lookup by id or seat, merging of repeated joins and handling of server replies. Players
 * enter through the base fixture's seat() and watcher(), and reply() feeds parsed results straight
 * to processResult, so no connection takes part. Client seats are derived data: the seat tests
 * call refreshClientSeats after a change and before they read them. GameDeskModel, UserModel and
 * BlacklistModel are shared instances too, and some tests prepare them first because the player
 * records depend on them.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/BlacklistModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/TableFixture.h"
#include "model/UserModel.h"
#include "resources/ServerInterfaces.h"

using modeltest::Json;
using modeltest::kUserId;

namespace {

class PlayerModelTest : public modeltest::TableTest {
protected:
    PlayerModel* model() { return PlayerModel::getInstance(); }

    void reply(const char* method, const Json& result)
    {
        model()->processResult(method, result, nullptr);
    }
};

// One table layout and the mapping expected for it. The user is at server seat userSeat, and the
// index into clientSeats is the server seat.
struct SeatCase {
    int seats;
    int userSeat;
    // Client seat of each server seat 0..seats-1.
    std::vector<int> clientSeats;
};

} // namespace

TEST_F(PlayerModelTest, SeatMappingPutsTheUserAtTheBottom)
{
    // The expected values all follow (s - userSeat + 2) mod 3, which puts the user at client seat
    // 2. With the user at server seat 1, seat 0 goes to 1, seat 1 to 2 and seat 2 to 0. Two-seat
    // desks also count modulo 3, not 2: with the user at 0, server seat 1 goes to client seat 0
    // and client seat 1 stays empty.
    const SeatCase cases[] = {
        {3, 0, {2, 0, 1}},
        {3, 1, {1, 2, 0}},
        {3, 2, {0, 1, 2}},
        {2, 0, {2, 0}},
        {2, 1, {1, 2}},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE("seats " + std::to_string(c.seats) + ", user at " + std::to_string(c.userSeat));
        // The model outlives each case, so players of the previous layout would otherwise still
        // hold seats here.
        model()->clearData();
        for (int s = 0; s < c.seats; ++s) {
            seat(s == c.userSeat ? kUserId : 2000 + s, s);
        }
        // The mapping depends on where the user sits, so it is refreshed once everybody has been
        // added.
        model()->refreshClientSeats();
        for (int s = 0; s < c.seats; ++s) {
            const int uid = s == c.userSeat ? kUserId : 2000 + s;
            EXPECT_EQ(model()->getPlayer(uid)->getClientSeat(), c.clientSeats[s]) << "server seat " << s;
            EXPECT_EQ(model()->getClientSeat(s), c.clientSeats[s]);
            EXPECT_EQ(model()->getPlayerByClientSeat(c.clientSeats[s])->getPlayerID(), uid);
        }
        EXPECT_EQ(model()->getPlayerNumInDesk(), c.seats);
        // Server seats run from 0 to 2, so -1 and 3 lie just outside and give -1, on two-seat
        // desks as well.
        EXPECT_EQ(model()->getClientSeat(-1), -1);
        EXPECT_EQ(model()->getClientSeat(3), -1);
    }
}

// Follows the mapping while the user watches, sits down and stands up again. A watcher has server
// seat -1, gets client seat -1 and does not count as a player in the desk.
TEST_F(PlayerModelTest, WatchersHaveNoSeatAndAreNeverFoundBySeat)
{
    // Without ever sitting the user watches with server seat = client seat for everybody else.
    watcher(kUserId);
    seat(2001, 1);
    watcher(2002);
    model()->refreshClientSeats();
    EXPECT_EQ(model()->getPlayer(2001)->getClientSeat(), 1);
    EXPECT_EQ(model()->getPlayer(2002)->getClientSeat(), -1);
    EXPECT_EQ(model()->getUser()->getClientSeat(), -1);
    EXPECT_EQ(model()->getPlayerNumInDesk(), 1);
    // Two watchers hold client seat -1 at this point, so a plain comparison of seats would return
    // one of them. The lookup has to reject -1 itself.
    EXPECT_EQ(model()->getPlayerByClientSeat(-1), nullptr);
    EXPECT_EQ(model()->getPlayerByClientSeat(3), nullptr);
    // This lookup goes by id, so it finds a watcher that the seat lookups leave out.
    EXPECT_TRUE(model()->deskHasPlayer(2002));

    // Seated at server seat 0, then standing: the others keep their places.
    Player* user = model()->getUser();
    // With the user at server seat 0, player 2001 at server seat 1 moves from client seat 1 to (1
    // - 0 + 2) mod 3 = 0.
    user->setSitDownData(0, 800, PLAYER_STATE_SEATED);
    model()->refreshClientSeats();
    EXPECT_EQ(model()->getPlayer(2001)->getClientSeat(), 0);
    // Standing up sets the user's own seat to -1, but the mapping keeps the last seat as its
    // reference. Server seat 2 therefore still goes to (2 - 0 + 2) mod 3 = 1, where the mapping of
    // a user who never sat would give 2.
    user->setStandUpData();
    model()->refreshClientSeats();
    EXPECT_EQ(model()->getPlayer(2001)->getClientSeat(), 0);
    EXPECT_EQ(user->getClientSeat(), -1);
    EXPECT_EQ(model()->getClientSeat(2), 1);
    EXPECT_EQ(model()->getPlayerNumInDesk(), 1);
}

// addPlayer with a known id copies seat, chips, state and the new-player flag into the existing
// record and returns that record. Name and hand result survive, and pointers obtained earlier keep
// referring to the player.
TEST_F(PlayerModelTest, AKnownIdJoiningAgainUpdatesTheOneRecord)
{
    Player* first = seat(2001, 1, PLAYER_STATE_SEATED, 500);
    first->setPlayerName("Ann");
    first->setGameResult(GameResultData(true, false, {}, {}, {}));

    // This object has no name and no result, so replacing the old record with it would lose both.
    auto again = std::make_unique<Player>(2001, 2, 900, PLAYER_STATE_WAITING);
    again->setIsNewPlayer(true);
    Player* kept = model()->addPlayer(std::move(again));

    EXPECT_EQ(kept, first);
    ASSERT_EQ(model()->getPlayers().size(), 1u);
    EXPECT_EQ(kept->getSeat(), 2);
    EXPECT_EQ(kept->getCoinNum(), 900);
    EXPECT_EQ(kept->getState(), PLAYER_STATE_WAITING);
    EXPECT_TRUE(kept->getIsNewPlayer());
    EXPECT_EQ(kept->getPlayerName(), "Ann");
    EXPECT_TRUE(kept->getGameResult().getIsFoul());

    model()->refreshClientSeats();
    EXPECT_EQ(model()->getPlayerNumInDesk(), 1);
    model()->playerQuit(2001);
    EXPECT_TRUE(model()->getPlayers().empty());
    // The id has already been removed, so a repeated quit has to pass without effect.
    model()->playerQuit(2001);
}

// Ids that are not at the desk, and a null player, are accepted and ignored. The mutators must
// change the addressed player alone.
TEST_F(PlayerModelTest, LookupsAndMutatorsByIdIgnoreUnknownPlayers)
{
    EXPECT_EQ(model()->getUser(), nullptr);
    EXPECT_FALSE(model()->isUser(nullptr));
    Player* other = seat(2001, 0);
    Player* user = seat(kUserId, 1);
    EXPECT_EQ(model()->getUser(), user);
    EXPECT_TRUE(model()->isUser(user));
    EXPECT_FALSE(model()->isUser(other));

    // Nobody has id 9999. The sizes of 1 checked below come from the two calls for 2001, which
    // shows that these calls added nothing to that record.
    model()->playerSubmitCards(9999, {Poker(0, 2, 0)});
    model()->addPokerAbandoned(9999, Poker(0, 3, -1));
    model()->playerSubmitCards(2001, {Poker(0, 2, 0)});
    model()->addPokerAbandoned(2001, Poker(0, 3, -1));
    EXPECT_TRUE(other->getHasSubmitted());
    EXPECT_EQ(other->getPokerCurrent().size(), 1u);
    EXPECT_EQ(other->getPokerAbandoned().size(), 1u);
    EXPECT_FALSE(user->getHasSubmitted());
}

// hasInFantasy answers for the whole desk, while isWinFantasy answers for one id and also depends
// on which desk is set.
TEST_F(PlayerModelTest, FantasylandFlagsAndLastHand)
{
    GameDeskModel* desk = GameDeskModel::getInstance();
    Player* other = seat(2001, 0);
    seat(kUserId, 1);
    EXPECT_FALSE(model()->hasInFantasy());
    other->setInFantasy(true);
    EXPECT_TRUE(model()->hasInFantasy());

    // Only the second argument differs between the two initBasicInfo calls. In the fixture's
    // configuration 11 is the id of a desk of type 1 and 21 that of a desk of type 2, and the same
    // player with the same flag gets true on the first and false on the second.
    desk->initBasicInfo(7, 11, 100, -1, 5, 8, 15, 60);
    EXPECT_TRUE(model()->isWinFantasy(2001));
    EXPECT_FALSE(model()->isWinFantasy(kUserId));
    EXPECT_FALSE(model()->isWinFantasy(9999));
    desk->initBasicInfo(7, 21, 100, -1, 5, 8, 15, 60);
    EXPECT_FALSE(model()->isWinFantasy(2001));

    other->setHasPlayLastHand(true);
    model()->resetHasPlayLastHand();
    EXPECT_FALSE(other->getHasPlayLastHand());
}

// initUserData copies the profile from UserModel's user into the user's record at the desk. Chips
// are left out, because the record holds the amount it was seated with.
TEST_F(PlayerModelTest, UserRecordTakesTheProfileButNotTheChips)
{
    User* user = UserModel::getInstance()->getUser();
    user->setUserInfoBase("Me", "12", 0, "ME1000");
    user->setFacebookID("fb-me");
    user->setUserInfoDetail(123456, 7, 70, 2, 9'000'000'000LL, {Poker(3, 14, -1)});
    user->setUserLevelInfo(5, 40, 100);
    // The user has no record yet, so this call finds nothing to fill and must be harmless. The
    // call after seating does the copying.
    model()->initUserData();

    Player* record = seat(kUserId, 0, PLAYER_STATE_SEATED, 800);
    model()->initUserData();
    EXPECT_EQ(record->getPlayerName(), "Me");
    EXPECT_EQ(record->getIcon(), "12");
    EXPECT_EQ(record->getIdCode(), "ME1000");
    EXPECT_EQ(record->getFacebookID(), "fb-me");
    EXPECT_EQ(record->getGender(), 0);
    EXPECT_EQ(record->getLevel(), 5);
    EXPECT_EQ(record->getExpToNext(), 100);
    EXPECT_EQ(record->getHand(), 70);
    EXPECT_EQ(record->getBiggestWin(), 9'000'000'000LL);
    EXPECT_EQ(record->getBestHand().size(), 1u);
    EXPECT_EQ(record->getCoinNum(), 800);
}

// Runs full, partial and malformed profiles through the reply handler. Members that are missing
// overwrite the record with an empty text or -1 instead of leaving the old value.
TEST_F(PlayerModelTest, ProfileReplies)
{
    struct Case {
        const char* name;
        Json info;
        std::string playerName;
        std::string icon;
        int gender;
        int level;
        int64_t biggestWin;
        std::size_t bestHandSize;
    };
    // The best hand arrives as a flat list of suit and rank pairs, so ten numbers make five cards.
    // Five numbers make two cards and the odd last one is dropped. One bad value discards the
    // whole list: in 0, 2, 1, 15 the first pair is valid, yet the result is empty.
    const Case cases[] = {
        {"full",
         {{"userid", 2001}, {"name", "Ann"}, {"facebookid", "fb1"}, {"icon", 7}, {"gender", 0}, {"level", 12},
          {"exp", 30}, {"exp2next", 90}, {"win", 4}, {"hand", 40}, {"fantasy", 2},
          {"biggestwin", 6'000'000'000LL}, {"besthand", {3, 14, 3, 13, 3, 12, 3, 11, 3, 10}}, {"idcode", "A1"}},
         "Ann", "7", 0, 12, 6'000'000'000LL, 5},
        {"members missing", {{"userid", 2001}}, "", "-1", -1, -1, -1, 0},
        {"trailing number ignored", {{"userid", 2001}, {"besthand", {0, 2, 1, 3, 2}}}, "", "-1", -1, -1, -1, 2},
        {"rank out of range", {{"userid", 2001}, {"besthand", {0, 2, 1, 15}}}, "", "-1", -1, -1, -1, 0},
        {"suit out of range", {{"userid", 2001}, {"besthand", {4, 2}}}, "", "-1", -1, -1, -1, 0},
        {"not a number", {{"userid", 2001}, {"besthand", {"0", 2}}}, "", "-1", -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a new record in each case keeps the previous case's values from passing
        // for this reply's.
        model()->clearData();
        Player* player = seat(2001, 0);
        reply(ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS, Json::array({c.info}));
        EXPECT_EQ(player->getPlayerName(), c.playerName);
        EXPECT_EQ(player->getIcon(), c.icon);
        EXPECT_EQ(player->getGender(), c.gender);
        EXPECT_EQ(player->getLevel(), c.level);
        EXPECT_EQ(player->getBiggestWin(), c.biggestWin);
        EXPECT_EQ(player->getBestHand().size(), c.bestHandSize);
    }
}

TEST_F(PlayerModelTest, ProfileReplySkipsPlayersNotAtTheDeskAndSurvivesJunk)
{
    Player* player = seat(2001, 0);
    player->setPlayerName("Old");
    // The list mixes an id that is not at the desk with entries that are no objects. Each is
    // skipped, and 3003 must not be added as a player.
    reply(ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS,
          Json::array({{{"userid", 3003}, {"name", "Gone"}}, 17, "x", nullptr}));
    EXPECT_EQ(player->getPlayerName(), "Old");
    EXPECT_EQ(model()->getPlayers().size(), 1u);

    // Replies that are an empty list or no list at all go to both handlers and must leave the
    // records alone.
    for (const Json& junk : {Json::array(), Json(), Json::object(), Json("text"), Json(5)}) {
        reply(ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS, junk);
        reply(ServerInterfaces::Functions::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS, junk);
    }
    // The payload would rename the player under the right method, so only the unknown method name
    // keeps "New" out.
    reply("someOtherMethod", Json::array({{{"userid", 2001}, {"name", "New"}}}));
    EXPECT_EQ(player->getPlayerName(), "Old");
}

// Once a player is reported the avatar becomes "99", the icon a new record starts with. A later
// profile reply still updates the name but cannot bring the icon back.
TEST_F(PlayerModelTest, AReportedAvatarStaysTheDefaultOne)
{
    Player* player = seat(2001, 0);
    player->setIcon("7");
    BlacklistModel::getInstance()->reportPlayer(2001);
    model()->reportPlayerIcon(2001);
    EXPECT_EQ(player->getIcon(), "99");

    reply(ServerInterfaces::Functions::FUNCTION_LOAD_PLAYER_INFOS,
          Json::array({{{"userid", 2001}, {"name", "Ann"}, {"icon", 7}}}));
    EXPECT_EQ(player->getIcon(), "99");
    EXPECT_EQ(player->getPlayerName(), "Ann");
}

// The simple reply updates statistics and ignores a name. For the user's own id the values also go
// on to UserModel's user, the opposite direction to initUserData.
TEST_F(PlayerModelTest, SimpleRepliesUpdateStatisticsAndTheUsersOwnRecord)
{
    Player* other = seat(2001, 0);
    other->setPlayerName("Ann");
    Player* me = seat(kUserId, 1, PLAYER_STATE_SEATED, 4321);
    User* user = UserModel::getInstance()->getUser();
    // Any value other than the record's 4321 will do here. The reply carries no chips, so the 4321
    // expected below can only come from the record at the desk.
    user->setCoin(1);

    reply(ServerInterfaces::Functions::FUNCTION_LOAD_SIMPLE_PLAYER_INFOS,
          Json::array({{{"userid", 2001}, {"level", 3}, {"win", 9}, {"name", "ignored"}},
                       {{"userid", kUserId}, {"level", 6}, {"exp", 11}, {"exp2next", 50}, {"win", 2},
                        {"hand", 8}, {"fantasy", 1}, {"biggestwin", 5'000'000'000LL}, {"besthand", {2, 9, 2, 8}}}}));

    EXPECT_EQ(other->getLevel(), 3);
    EXPECT_EQ(other->getWin(), 9);
    EXPECT_EQ(other->getPlayerName(), "Ann");
    EXPECT_EQ(me->getLevel(), 6);
    EXPECT_EQ(user->getCoin(), 4321);
    EXPECT_EQ(user->getLevel(), 6);
    EXPECT_EQ(user->getExp(), 11);
    EXPECT_EQ(user->getExpToNext(), 50);
    EXPECT_EQ(user->getHand(), 8);
    EXPECT_EQ(user->getBiggestWin(), 5'000'000'000LL);
    EXPECT_EQ(user->getBestHand().size(), 2u);
}
