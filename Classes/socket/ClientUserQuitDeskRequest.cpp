/*
 * Builds the log text of a request that adds no fields.
 */
#include "socket/ClientUserQuitDeskRequest.h"

std::string ClientUserQuitDeskRequest::toString() {
    return logHead("ClientUserQuitDeskRequest") + "]";
}
