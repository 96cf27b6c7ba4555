/*
 * Carries one invitation as a set of independent values. The constructor moves the strings in and
 * works out from the password whether one is needed; after that each setter changes a single
 * field. Two invitations are matched with isSimple, which reads the current values, so a setter
 * call can change the outcome.
 */
#pragma once

#include <string>
#include <utility>

// One invitation to a friend's private table. It carries the table's password, so the invited
// user never types it.
class PrivateInviteData final {
public:
    PrivateInviteData(int fromUid, std::string name, std::string icon, std::string facebookId, std::string serverHost,
                      int serverPort, int deskConfigId, int deskId, int stake, std::string cipher)
        : fromUid_(fromUid), name_(std::move(name)), icon_(std::move(icon)), facebookId_(std::move(facebookId)),
          serverHost_(std::move(serverHost)), serverPort_(serverPort), deskConfigId_(deskConfigId), deskId_(deskId),
          stake_(stake), needCipher_(!cipher.empty()), cipher_(std::move(cipher))
    {
    }

    virtual int getFromUid() const { return fromUid_; }
    virtual void setFromUid(int value) { fromUid_ = value; }
    // Returns a copy, as the other string getters do, so the caller's string is unaffected by a
    // later set.
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string value) { name_ = std::move(value); }
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual std::string getServerHost() const { return serverHost_; }
    virtual void setServerHost(std::string value) { serverHost_ = std::move(value); }
    virtual int getServerPort() const { return serverPort_; }
    virtual void setServerPort(int value) { serverPort_ = value; }
    virtual int getDeskConfigId() const { return deskConfigId_; }
    virtual void setDeskConfigId(int value) { deskConfigId_ = value; }
    virtual int getDeskId() const { return deskId_; }
    virtual void setDeskId(int value) { deskId_ = value; }
    virtual int getStake() const { return stake_; }
    virtual void setStake(int value) { stake_ = value; }
    virtual bool getNeedCipher() const { return needCipher_; }
    virtual void setNeedCipher(bool value) { needCipher_ = value; }
    virtual std::string getCipher() const { return cipher_; }
    // Leaves needCipher_ as it was: an invitation built with an empty password and given one here
    // still answers false from getNeedCipher until setNeedCipher(true) is called.
    virtual void setCipher(std::string value) { cipher_ = std::move(value); }

    // The same invitation: sender, server, desk, stake and password; name, icon and Facebook id
    // do not count.
    bool isSimple(const PrivateInviteData& other) const;

private:
    int fromUid_;
    std::string name_;
    std::string icon_;
    std::string facebookId_;
    std::string serverHost_;
    int serverPort_;
    int deskConfigId_;
    int deskId_;
    int stake_;
    // Must stay declared before cipher_. Members are initialised in declaration order, and the
    // constructor reads cipher.empty() for this flag before it moves the same parameter into
    // cipher_; the other way round, the flag would be taken from a moved-from string.
    bool needCipher_;
    std::string cipher_;
};
