/*
 * Turns the models' desk calls into request objects and puts them on RequestResponseManager's
 * queue, from which the connecting thread takes them one per pass. The calls return at once and
 * report no result, so a queued request may still be dropped by a failed connect, a pause or a
 * reset. setServer() is the exception: it changes the connection instead of building a request.
 */
#include "socket/DeskRequestSender.h"

#include <memory>

#include "socket/ClientUserAddFriendRequest.h"
#include "socket/ClientUserChatMsgRequest.h"
#include "socket/ClientUserCreateDeskRequest.h"
#include "socket/ClientUserGiftRequest.h"
#include "socket/ClientUserInviteRequest.h"
#include "socket/ClientUserJoinDeskRequest.h"
#include "socket/ClientUserJoinSpDeskRequest.h"
#include "socket/ClientUserQuitDeskRequest.h"
#include "socket/ClientUserReadyRequest.h"
#include "socket/ClientUserSitDownRequest.h"
#include "socket/ClientUserStandByRequest.h"
#include "socket/ClientUserSubmitCardRequest.h"
#include "socket/RequestResponseManager.h"

namespace {

// The queue owns the request from here on.
void queue(std::unique_ptr<mina::IRequest> request)
{
    RequestResponseManager::getInstance()->addRequest(request.release());
}

} // namespace

void DeskRequestSender::install()
{
    // The models keep a pointer to this object, so it has to outlive the call; a repeated
    // install() registers the same one again.
    static DeskRequestSender sender;
    DeskRequests::set(&sender);
}

void DeskRequestSender::setServer(const std::string& host, unsigned short port)
{
    // The connecting thread looks at the reconnect wish before it sends what it polled, so a join
    // queued right after this call waits until the connect to the new address has been tried.
    RequestResponseManager::getInstance()->setServer(host, port);
}

void DeskRequestSender::joinDesk()
{
    queue(std::make_unique<ClientUserJoinDeskRequest>());
}

void DeskRequestSender::createDesk(int stake, const std::string& cipher, const std::vector<int>& inviteIds)
{
    queue(std::make_unique<ClientUserCreateDeskRequest>(stake, cipher, inviteIds));
}

void DeskRequestSender::joinSpDesk(int deskId, const std::string& cipher)
{
    queue(std::make_unique<ClientUserJoinSpDeskRequest>(deskId, cipher));
}

void DeskRequestSender::ready(bool isAutoReady)
{
    queue(std::make_unique<ClientUserReadyRequest>(isAutoReady));
}

void DeskRequestSender::submitCards(bool isTimeOut, const std::vector<Poker>& cards)
{
    // The request takes its own copy of the cards, so the caller may change its list while the
    // request is still queued.
    queue(std::make_unique<ClientUserSubmitCardRequest>(isTimeOut, cards));
}

void DeskRequestSender::chatMsg(const std::string& message)
{
    queue(std::make_unique<ClientUserChatMsgRequest>(message));
}

void DeskRequestSender::addFriend(int toUid)
{
    queue(std::make_unique<ClientUserAddFriendRequest>(toUid));
}

void DeskRequestSender::gift(int toUid, int giftId)
{
    queue(std::make_unique<ClientUserGiftRequest>(toUid, giftId));
}

void DeskRequestSender::sitDown()
{
    queue(std::make_unique<ClientUserSitDownRequest>());
}

void DeskRequestSender::standBy()
{
    queue(std::make_unique<ClientUserStandByRequest>());
}

void DeskRequestSender::quitDesk()
{
    queue(std::make_unique<ClientUserQuitDeskRequest>());
}

void DeskRequestSender::invite(int deskId, const std::vector<int>& uids)
{
    queue(std::make_unique<ClientUserInviteRequest>(deskId, uids));
}
