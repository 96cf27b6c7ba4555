#include "model/BlacklistModel.h"

#include <algorithm>

BlacklistModel* BlacklistModel::getInstance()
{
    static BlacklistModel instance;
    return &instance;
}

void BlacklistModel::reportPlayer(int32_t id)
{
    if (!isPlayerReported(id)) {
        reportedPlayers_.push_back(id);
    }
}

bool BlacklistModel::isPlayerReported(int32_t id) const
{
    return std::find(reportedPlayers_.begin(), reportedPlayers_.end(), id) != reportedPlayers_.end();
}

void BlacklistModel::blockPlayerChat(int64_t id)
{
    if (!isPlayerChatBlocked(id)) {
        chatBlockedPlayers_.push_back(id);
    }
}

bool BlacklistModel::isPlayerChatBlocked(int64_t id) const
{
    return std::find(chatBlockedPlayers_.begin(), chatBlockedPlayers_.end(), id) != chatBlockedPlayers_.end();
}
