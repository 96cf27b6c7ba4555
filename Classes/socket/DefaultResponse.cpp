/*
 * Stands in for unknown messages: leaves the body unread and logs the id.
 */
#include "socket/DefaultResponse.h"

void DefaultResponse::read(int /*bodyLength*/, mina::IOBuffer* /*buffer*/) {}

std::string DefaultResponse::toString() {
    return "DefaultResponse [type" + std::to_string(type_) + "]";
}

void DefaultResponse::dealInGLThread() {}
