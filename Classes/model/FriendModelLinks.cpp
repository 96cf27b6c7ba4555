/*
 * Default bodies for the two calls: each logs its own name through one helper and touches no
 * conversation.
 */
#include "model/FriendModelLinks.h"

#include "engine/Log.h"

namespace {

void unregistered(const char* call)
{
    engine::Log::print("FriendModelLinks: no model links registered; %s ignored", call);
}

} // namespace

void FriendModelLinks::removeNotFriMsg()
{
    unregistered("removeNotFriMsg");
}

void FriendModelLinks::deleteMsgByUid(int)
{
    unregistered("deleteMsgByUid");
}
