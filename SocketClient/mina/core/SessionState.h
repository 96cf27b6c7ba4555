/*
 * Stages of a session; its threads loop only while CONNECTED.
 */
#pragma once

namespace mina {

struct SessionState {
    enum EnumSessionState : int { NEW = 0, CONNECTED = 1, CLOSING = 2, CLOSED = 3 };
};

} // namespace mina
