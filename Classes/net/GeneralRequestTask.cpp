/*
 * Collects commands for one batch request and owns each one.
 */
#include "net/GeneralRequestTask.h"

GeneralRequestTask::GeneralRequestTask(const std::string& uri) : RequestTask(uri) {}

void GeneralRequestTask::addCommand(Command* command)
{
    commands_.emplace_back(command);
}
