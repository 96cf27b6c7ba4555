#pragma once

#include "socket/BaseResponse.h"

#include <memory>

// A new message object of the class for the id, with its default state; DefaultResponse for an id
// outside the catalogue (the client's own ids included).
std::unique_ptr<BaseResponse> createResponse(int type);
