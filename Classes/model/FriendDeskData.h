/*
 * Carries what a list of friends' tables needs for one row: who the friend is, where the table's
 * server is, and which table it is. The values are independent copies set by the constructor or
 * the setters; nothing here checks them against each other or contacts the server.
 */
#pragma once

#include <string>
#include <utility>

// One friend's private table as the friends' tables reply lists it, with the kind and seat count
// of its desk configuration.
class FriendDeskData final {
public:
    // Six ints stand in a row from serverPort to playerCount, and needCipher would accept an int
    // as well, so a swapped argument compiles silently. Check the order at each call: the
    // configuration id comes before the kind and seat count, and the table's own id only after
    // them. Unlike in FriendData, facebookId directly follows gender.
    FriendDeskData(int userId, std::string name, std::string icon, int gender, std::string facebookId,
                   std::string serverHost, int serverPort, int deskConfigId, int deskType, int seat, int deskId,
                   int playerCount, bool needCipher, int stake)
        : userId_(userId), name_(std::move(name)), icon_(std::move(icon)), gender_(gender),
          facebookId_(std::move(facebookId)), serverHost_(std::move(serverHost)), serverPort_(serverPort),
          deskConfigId_(deskConfigId), deskType_(deskType), seat_(seat), deskId_(deskId), playerCount_(playerCount),
          needCipher_(needCipher), stake_(stake)
    {
    }

    virtual int getUserId() const { return userId_; }
    virtual void setUserId(int value) { userId_ = value; }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual int getGender() const { return gender_; }
    virtual void setGender(int value) { gender_ = value; }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual std::string getServerHost() const { return serverHost_; }
    virtual void setServerHost(std::string value) { serverHost_ = std::move(value); }
    virtual int getServerPort() const { return serverPort_; }
    virtual void setServerPort(int value) { serverPort_ = value; }
    virtual int getDeskConfigId() const { return deskConfigId_; }
    // Changes the id alone: deskType_ and seat_ were taken from the old configuration and have to
    // be set along with it to stay in step.
    virtual void setDeskConfigId(int value) { deskConfigId_ = value; }
    virtual int getDeskType() const { return deskType_; }
    virtual void setDeskType(int value) { deskType_ = value; }
    virtual int getSeat() const { return seat_; }
    virtual void setSeat(int value) { seat_ = value; }
    virtual int getDeskId() const { return deskId_; }
    virtual void setDeskId(int value) { deskId_ = value; }
    virtual int getPlayerCount() const { return playerCount_; }
    virtual void setPlayerCount(int value) { playerCount_ = value; }
    virtual bool getNeedCipher() const { return needCipher_; }
    virtual void setNeedCipher(bool value) { needCipher_ = value; }
    virtual int getStake() const { return stake_; }
    virtual void setStake(int value) { stake_ = value; }

private:
    // The id of the friend, not of the table, which is deskId_. The plain members have no defaults
    // and rely on the constructor.
    int userId_;
    std::string name_;
    std::string icon_;
    int gender_;
    std::string facebookId_;
    std::string serverHost_;
    int serverPort_;
    int deskConfigId_;
    int deskType_;
    int seat_;
    int deskId_;
    int playerCount_;
    bool needCipher_;
    int stake_;
};
