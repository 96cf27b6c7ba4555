/*
 * Builds the login request, keeping a copy of its fields.
 */
#include "net/LoginRequestTask.h"

LoginRequestTask::LoginRequestTask(const std::string& uri, const nlohmann::ordered_json& arguments)
    : RequestTask(uri), arguments_(arguments)
{
}
