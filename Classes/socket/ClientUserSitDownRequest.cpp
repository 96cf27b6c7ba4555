/*
 * Builds the log text of a request that adds no fields.
 */
#include "socket/ClientUserSitDownRequest.h"

std::string ClientUserSitDownRequest::toString() {
    return logHead("ClientUserSitDownRequest") + "]";
}
