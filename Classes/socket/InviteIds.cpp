/*
 * Writes and describes a list of user ids. Two ids take 4 + 2 * 4 = 12 bytes; an empty list still
 * sends its zero count.
 */
#include "socket/InviteIds.h"

#include "SocketClient/mina/core/IOBuffer.h"

void InviteIds::write(mina::IOBuffer* buffer, const std::vector<int>& ids) {
    buffer->putInt(static_cast<int>(ids.size()));
    for (int id : ids) {
        buffer->putInt(id);
    }
}

std::string InviteIds::describe(const std::vector<int>& ids) {
    std::string text = "inviteIds size : " + std::to_string(ids.size()) + ", inviteIds [";
    for (int id : ids) {
        text += std::to_string(id) + ", ";
    }
    return text + "]]";
}
