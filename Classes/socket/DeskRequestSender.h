#pragma once

#include "model/DeskRequests.h"

// Builds the desk and game models' requests and queues them on RequestResponseManager, which is
// made at the first of them as before. Stateless; lives for the whole process.
class DeskRequestSender : public DeskRequests {
public:
    // Registers the one sender with the models.
    static void install();

    void setServer(const std::string& host, unsigned short port) override;
    void joinDesk() override;
    void createDesk(int stake, const std::string& cipher, const std::vector<int>& inviteIds) override;
    void joinSpDesk(int deskId, const std::string& cipher) override;
    void ready(bool isAutoReady) override;
    void submitCards(bool isTimeOut, const std::vector<Poker>& cards) override;
    void chatMsg(const std::string& message) override;
    void addFriend(int toUid) override;
    void gift(int toUid, int giftId) override;
    void sitDown() override;
    void standBy() override;
    void quitDesk() override;
    void invite(int deskId, const std::vector<int>& uids) override;
};
