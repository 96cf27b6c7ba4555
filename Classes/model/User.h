/*
 * Holds one player's values in memory behind virtual getters and setters; those with a body here
 * neither check a range nor take a lock. UserModel owns the live record and fills it through the
 * grouped setters, which take related values of a login or a server reply in one call. Strings and
 * the card vector are returned by value, so what a caller holds does not change when the record is
 * updated.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Poker.h"

// The logged-in player's record: identity, session, profile and statistics.
class User {
public:
    User();
    virtual ~User();
    // A copy has its own strings and card vector, so changing it leaves the source record as it
    // was.
    User(const User&) = default;
    User& operator=(const User&) = default;

    virtual int getUserID() const { return userId_; }
    // Takes no lock, while UserModel::getLoginIdentity may read the id on another thread; a live
    // record gets its identity through UserModel::userLoginSuccess.
    virtual void setUserID(int value) { userId_ = value; }
    virtual std::string getIdCode() const { return idCode_; }
    virtual void setIdCode(std::string value) { idCode_ = std::move(value); }
    virtual std::string getSessionID() const { return sessionId_; }
    virtual void setSessionID(std::string value) { sessionId_ = std::move(value); }
    virtual std::string getUserName() const { return userName_; }
    virtual void setUserName(std::string value) { userName_ = std::move(value); }
    virtual std::string getIcon() const { return icon_; }
    // Holds either a number as text, as when a reply's icon 7 is stored as "7", or the string an
    // icon upload hands over.
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual int getGender() const { return gender_; }
    virtual void setGender(int value) { gender_ = value; }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual int64_t getCoin() const { return coin_; }
    virtual void setCoin(int64_t value) { coin_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getExp() const { return exp_; }
    virtual void setExp(int value) { exp_ = value; }
    virtual int getExpToNext() const { return expToNext_; }
    virtual void setExpToNext(int value) { expToNext_ = value; }
    virtual int getWin() const { return win_; }
    virtual void setWin(int value) { win_ = value; }
    virtual int getHand() const { return hand_; }
    virtual void setHand(int value) { hand_ = value; }
    virtual int getFantasy() const { return fantasy_; }
    virtual void setFantasy(int value) { fantasy_ = value; }
    virtual int64_t getBiggestWin() const { return biggestWin_; }
    virtual void setBiggestWin(int64_t value) { biggestWin_ = value; }
    virtual int getFriendCapacity() const { return friendCapacity_; }
    virtual void setFriendCapacity(int value) { friendCapacity_ = value; }
    virtual std::vector<Poker> getBestHand() const { return bestHand_; }
    virtual void setBestHand(std::vector<Poker> value) { bestHand_ = std::move(value); }
    virtual int getBankruptcyLeftCount() const { return bankruptcyLeftCount_; }
    virtual void setBankruptcyLeftCount(int value) { bankruptcyLeftCount_ = value; }
    virtual int getBankruptcyReward() const { return bankruptcyReward_; }
    virtual void setBankruptcyReward(int value) { bankruptcyReward_ = value; }

    // Takes the id and session together, so UserModel can write both under one lock and no reader
    // pairs a new id with an old session.
    void userLoginSuccess(int userId, std::string sessionId);
    void setUserInfoBase(std::string name, std::string icon, int gender, std::string idCode);
    // UserModel passes -1 for a number the reply lacks and an empty vector for cards it cannot
    // use.
    void setUserInfoDetail(int64_t coin, int wins, int hands, int fantasies, int64_t biggestWin,
                           std::vector<Poker> bestHand);
    // Three ints in a row: swapped arguments still compile, so keep the order level, exp,
    // expToNext.
    void setUserLevelInfo(int level, int exp, int expToNext);
    void setBankruptcyInfo(int left, int amount);
    void clear();

private:
    int userId_;
    std::string idCode_;
    std::string sessionId_;
    std::string userName_;
    std::string icon_;
    int gender_;
    std::string facebookId_;
    int64_t coin_;
    int level_;
    int exp_;
    int expToNext_;
    int win_;
    int hand_;
    int fantasy_;
    int64_t biggestWin_;
    int friendCapacity_;
    std::vector<Poker> bestHand_;
    int bankruptcyLeftCount_;
    int bankruptcyReward_;
};
