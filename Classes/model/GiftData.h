/*
 * Carries a received gift's type, sender details, coins, send time and opened flag as plain
 * values, each with a getter and a setter. The constructor takes everything known on arrival,
 * while the opened flag is left for setIsOpen() to change later.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One gift another player sent the user.
class GiftData final {
public:
    // There is no default constructor, so the numeric fields declared without an initializer still
    // get a value here.
    GiftData(int type, int fromId, int64_t coin, std::string name, int sendTime, std::string icon,
             std::string facebookId)
        : type_(type), fromId_(fromId), coin_(coin), name_(std::move(name)), sendTime_(sendTime),
          icon_(std::move(icon)), facebookId_(std::move(facebookId))
    {
    }

    virtual int getType() const { return type_; }
    virtual void setType(int value) { type_ = value; }
    virtual int getFromId() const { return fromId_; }
    virtual void setFromId(int value) { fromId_ = value; }
    // 64 bits wide, so an amount above 2,147,483,647 still fits.
    virtual int64_t getCoin() const { return coin_; }
    virtual void setCoin(int64_t value) { coin_ = value; }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual int getSendTime() const { return sendTime_; }
    virtual void setSendTime(int value) { sendTime_ = value; }
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual bool getIsOpen() const { return isOpen_; }
    virtual void setIsOpen(bool value) { isOpen_ = value; }

private:
    int type_;
    int fromId_;
    int64_t coin_;
    std::string name_;
    int sendTime_;
    std::string icon_;
    std::string facebookId_;
    // Not a constructor argument: a newly built gift counts as unopened.
    bool isOpen_ = false;
};
