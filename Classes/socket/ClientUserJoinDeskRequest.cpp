/*
 * Supplies the log text, which is the common head closed by a bracket.
 */
#include "socket/ClientUserJoinDeskRequest.h"

std::string ClientUserJoinDeskRequest::toString() {
    return logHead("ClientUserJoinDeskRequest") + "]";
}
