/*
 * Builds the log text of a request that adds no fields.
 */
#include "socket/ClientUserStandByRequest.h"

std::string ClientUserStandByRequest::toString() {
    return logHead("ClientUserStandByRequest") + "]";
}
