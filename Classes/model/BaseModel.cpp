/*
 * Passes a reply on under its command's method name, ignoring flags and server time.
 */
#include "model/BaseModel.h"

#include "net/Command.h"

void BaseModel::requestResponsed(const Command* command, const nlohmann::ordered_json& result, int, int)
{
    processResult(command->getMethod(), result, command);
}
