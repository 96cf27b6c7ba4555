/*
 * Fills and resets the record of the logged-in user. The grouped methods pass their values on to
 * the single setters, while clear writes the fields directly and also gives a new object its
 * starting state.
 */
#include "model/User.h"

#include "resources/Constants.h"

User::User()
{
    clear();
}

User::~User() = default;

void User::userLoginSuccess(int userId, std::string sessionId)
{
    setUserID(userId);
    setSessionID(std::move(sessionId));
}

void User::setUserInfoBase(std::string name, std::string icon, int gender, std::string idCode)
{
    setUserName(std::move(name));
    setIcon(std::move(icon));
    setGender(gender);
    setIdCode(std::move(idCode));
}

// The values replace the old ones and are not added to them, so pass totals.
void User::setUserInfoDetail(int64_t coin, int wins, int hands, int fantasies, int64_t biggestWin,
                             std::vector<Poker> bestHand)
{
    setCoin(coin);
    setWin(wins);
    setHand(hands);
    setFantasy(fantasies);
    setBiggestWin(biggestWin);
    setBestHand(std::move(bestHand));
}

void User::setUserLevelInfo(int level, int exp, int expToNext)
{
    setLevel(level);
    setExp(exp);
    setExpToNext(expToNext);
}

void User::setBankruptcyInfo(int left, int amount)
{
    setBankruptcyLeftCount(left);
    setBankruptcyReward(amount);
}

// Not through the virtual setters: the constructor calls it.
void User::clear()
{
    // StoreModel credits no purchase to an ID below 1, so a cleared user receives none.
    userId_ = -1;
    idCode_.clear();
    sessionId_.clear();
    userName_.clear();
    // The icon falls back to a default instead of becoming empty like the other texts.
    icon_ = Constants::DEFAULT_ICON;
    gender_ = 1;
    facebookId_.clear();
    coin_ = 0;
    level_ = 0;
    exp_ = 0;
    expToNext_ = 0;
    win_ = 0;
    hand_ = 0;
    fantasy_ = 0;
    biggestWin_ = 0;
    friendCapacity_ = 0;
    bestHand_.clear();
    bankruptcyLeftCount_ = 0;
    bankruptcyReward_ = 0;
}
