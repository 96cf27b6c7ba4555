#include "socket/ResponseFactory.h"

#include "socket/DefaultResponse.h"
#include "socket/UserSyncResponse.h"

std::unique_ptr<mina::IResponse> createResponse(int type) {
    switch (type) {
    case 11001:
        return std::make_unique<UserSyncResponse>();
    default:
        return std::make_unique<DefaultResponse>(type);
    }
}
