#pragma once

#include "SocketClient/mina/core/IResponse.h"

#include <memory>

// A new message object of the class for the id, with its default state; DefaultResponse for an id
// outside the catalogue.
std::unique_ptr<mina::IResponse> createResponse(int type);
