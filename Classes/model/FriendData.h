/*
 * Holds one friend's profile, statistics and state flags as plain values, filled from a reply row
 * and changed afterwards through the setters. FriendModel owns the records, finds them by
 * getUserID, selects by getOnline and clears the gift flag once a gift was sent. No setter checks
 * its value or notifies a listener, so a change shows only when the record is read again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Poker.h"

// One friend as the friend list reply describes him.
class FriendData final {
public:
    // The parameters follow another order than the members: facebookId comes after biggestWin
    // here, but its member sits next to gender_. Level, exp, expToNext, win, hand and fantasy are
    // neighbouring ints, so swapped arguments compile without complaint. The strings and the hand
    // are taken by value and moved into place.
    FriendData(int userId, std::string idCode, std::string name, std::string icon, int gender, int64_t coin,
               int level, int exp, int expToNext, int win, int hand, int fantasy, int64_t biggestWin,
               std::string facebookId, bool giftFlag, bool online, bool isNew, std::vector<Poker> bestHand)
        : userId_(userId), idCode_(std::move(idCode)), name_(std::move(name)), icon_(std::move(icon)),
          gender_(gender), facebookId_(std::move(facebookId)), coin_(coin), level_(level), exp_(exp),
          expToNext_(expToNext), win_(win), hand_(hand), fantasy_(fantasy), biggestWin_(biggestWin),
          giftFlag_(giftFlag), online_(online), isNew_(isNew), bestHand_(std::move(bestHand))
    {
    }

    virtual int getUserID() const { return userId_; }
    virtual void setUserID(int value) { userId_ = value; }
    virtual std::string getIdCode() const { return idCode_; }
    virtual void setIdCode(std::string value) { idCode_ = std::move(value); }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    // The icon is a number kept as text; readFriend stores "-1" when the row has none.
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual int getGender() const { return gender_; }
    virtual void setGender(int value) { gender_ = value; }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    // Chips are 64-bit, unlike the level and the counters. A -1 from readFriend means the row held
    // no amount.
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
    virtual bool getGiftFlag() const { return giftFlag_; }
    // FriendModel sets this to false when the server accepts a gift to this friend, without
    // waiting for a new friend list.
    virtual void setGiftFlag(bool value) { giftFlag_ = value; }
    virtual bool getOnline() const { return online_; }
    virtual void setOnline(bool value) { online_ = value; }
    virtual bool getIsNew() const { return isNew_; }
    virtual void setIsNew(bool value) { isNew_ = value; }
    // The stored hand itself: thirteen cards, or none when the reply held no valid board.
    std::vector<Poker>& getBestHand() { return bestHand_; }

private:
    // The plain members have no default values, so a new one has to be added to the constructor's
    // initialiser list too.
    int userId_;
    std::string idCode_;
    std::string name_;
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
    bool giftFlag_;
    bool online_;
    bool isNew_;
    std::vector<Poker> bestHand_;
};
