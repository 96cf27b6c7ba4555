/*
 * Maps the id the decoder took from a frame to a new message object of the matching class. The
 * decoder then calls read on that object to fill it, so a class listed here needs a constructor
 * without arguments. Nothing is kept between calls: each message gets an object of its own, and
 * the caller owns it.
 */
#include "socket/ResponseFactory.h"

#include "socket/ClientChatMsgBroadcast.h"
#include "socket/ClientUserSubmitResponse.h"
#include "socket/DefaultResponse.h"
#include "socket/ServerDeskStartBroadcast.h"
#include "socket/ServerErrorResponse.h"
#include "socket/ServerHandResultBroadcast.h"
#include "socket/ServerNewPlayerBroadcast.h"
#include "socket/ServerRawCardsResponse.h"
#include "socket/ServerSnapshotResponse.h"
#include "socket/ServerUserAddFriendResponse.h"
#include "socket/ServerUserFantasyCardBroadcast.h"
#include "socket/ServerUserGiftBroadcast.h"
#include "socket/ServerUserHangonBroadcast.h"
#include "socket/ServerUserInDeskResponse.h"
#include "socket/ServerUserQuitDeskBroadcast.h"
#include "socket/ServerUserReadyBroadcast.h"
#include "socket/ServerUserReconnectBroadcast.h"
#include "socket/ServerUserSitDownBroadcast.h"
#include "socket/ServerUserStandByBroadcast.h"
#include "socket/ServerUserSubmitBroadcast.h"
#include "socket/ServerUserSubmitFantasyBroadcast.h"
#include "socket/UserPingResponse.h"
#include "socket/UserSyncResponse.h"

// The result is never null, and the decoder relies on that when it calls read without a check. A
// new message class needs its include and a case here; without the case the code still compiles,
// and the id quietly becomes a DefaultResponse.
std::unique_ptr<BaseResponse> createResponse(int type) {
    switch (type) {
    case 10001: return std::make_unique<UserPingResponse>();
    case 11001: return std::make_unique<UserSyncResponse>();
    case 12001: return std::make_unique<ServerSnapshotResponse>();
    case 13002: return std::make_unique<ServerNewPlayerBroadcast>();
    case 14001: return std::make_unique<ServerRawCardsResponse>();
    case 15001: return std::make_unique<ClientUserSubmitResponse>();
    case 15002: return std::make_unique<ServerUserSubmitBroadcast>();
    case 17002: return std::make_unique<ServerHandResultBroadcast>();
    case 18002: return std::make_unique<ServerUserQuitDeskBroadcast>();
    case 18004: return std::make_unique<ServerUserStandByBroadcast>();
    case 18006: return std::make_unique<ServerUserSitDownBroadcast>();
    case 18007: return std::make_unique<ServerUserHangonBroadcast>();
    case 18008: return std::make_unique<ServerUserReconnectBroadcast>();
    case 18016: return std::make_unique<ServerUserInDeskResponse>();
    case 19002: return std::make_unique<ServerUserReadyBroadcast>();
    case 20002: return std::make_unique<ServerDeskStartBroadcast>();
    case 21002: return std::make_unique<ServerUserSubmitFantasyBroadcast>();
    case 22002: return std::make_unique<ServerUserFantasyCardBroadcast>();
    case 23002: return std::make_unique<ClientChatMsgBroadcast>();
    case 24002: return std::make_unique<ServerUserGiftBroadcast>();
    case 25001: return std::make_unique<ServerUserAddFriendResponse>();
    case 990001: return std::make_unique<ServerErrorResponse>();
    // One class serves all the remaining ids, so it has to be told which one it stands for; 10002,
    // for example, ends up here.
    default: return std::make_unique<DefaultResponse>(type);
    }
}
