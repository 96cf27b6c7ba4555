#pragma once

// Codes of the web service's reply envelope and login reply.
namespace WebErrorCode {
constexpr int SUCCESS = 0;
constexpr int SESSION_INVALID = 3;
constexpr int SERVER_INVALID = 4;
constexpr int FORCE_UPGRADE = 5;
constexpr int BIND_FACEBOOK_CONFIRM = 10003;
} // namespace WebErrorCode
