/*
 * Takes its texts by value and moves them into place, so a caller passing temporaries pays for no
 * copy.
 */
#include "net/UploadTask.h"

#include <utility>

UploadTask::UploadTask(std::string url, std::string filePath, std::string userID, std::string sessionID,
                       std::string client, std::string version)
    : url_(std::move(url)), filePath_(std::move(filePath)), userID_(std::move(userID)),
      sessionID_(std::move(sessionID)), client_(std::move(client)), version_(std::move(version))
{
}
