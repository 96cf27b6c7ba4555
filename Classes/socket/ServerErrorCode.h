#pragma once

// The error codes of the game server's message 990001.
namespace ServerErrorCode {
inline constexpr int NETWORK_ERROR = 1001;
inline constexpr int SESSION_INVALID = 1002;
inline constexpr int CIPHER_WRONG = 1005;
inline constexpr int RECHOOSE_GAME_SERVER = 2001;
inline constexpr int SERVER_INVALID = 2002;
inline constexpr int DESK_NOT_EXIST = 3005;
inline constexpr int DESK_FULL = 3006;
inline constexpr int MONEY_NOT_ENOUGH = 40001;
} // namespace ServerErrorCode
