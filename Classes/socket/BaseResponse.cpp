#include "socket/BaseResponse.h"

void BaseResponse::doProcess(mina::IOSession* /*session*/) {
    // No main-thread delivery takes messages yet: one that is not taken is discarded at once.
    delete this;
}
