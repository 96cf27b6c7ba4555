/*
 * Carries a user's identity together with the state of a friend request. The constructor chosen
 * decides which of the two kinds a record starts as; the setters can change every field
 * afterwards.
 */
#pragma once

#include <string>
#include <utility>

// One incoming friend request, or one hit of a user search (which has no time and no flags).
class AddFriendData final {
public:
    // The time stays 0 and both flags stay false through the member defaults.
    AddFriendData(int userId, std::string name, std::string icon, std::string facebookId)
        : userId_(userId), name_(std::move(name)), icon_(std::move(icon)), facebookId_(std::move(facebookId))
    {
    }
    // Passing a time is what marks the record as new, even when that time is 0.
    AddFriendData(int userId, std::string name, std::string icon, std::string facebookId, int time)
        : userId_(userId), name_(std::move(name)), icon_(std::move(icon)), facebookId_(std::move(facebookId)),
          time_(time), isNew_(true)
    {
    }

    virtual int getUserID() const { return userId_; }
    virtual void setUserID(int value) { userId_ = value; }
    // The string getters return copies, so changing the result leaves the record untouched.
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual bool getHasDeal() const { return hasDeal_; }
    virtual void setHasDeal(bool value) { hasDeal_ = value; }
    virtual bool getIsNew() const { return isNew_; }
    virtual void setIsNew(bool value) { isNew_ = value; }

private:
    int userId_;
    std::string name_;
    std::string icon_;
    std::string facebookId_;
    int time_ = 0;
    // False from either constructor; only setHasDeal changes it.
    bool hasDeal_ = false;
    bool isNew_ = false;
};
