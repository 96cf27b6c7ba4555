#pragma once

#include <string>
#include <vector>

namespace mina {
class IOBuffer;
}

// The invited-user list of the create-table and invite requests: an int32 count, then the ids.
class InviteIds {
public:
    static void write(mina::IOBuffer* buffer, const std::vector<int>& ids);
    // "inviteIds size : <n>, inviteIds [<id>, <id>, ]]"
    static std::string describe(const std::vector<int>& ids);
};
