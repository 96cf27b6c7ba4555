/*
 * Builds one picture download job, moving both strings into it.
 */
#include "net/DownLoadTask.h"

#include <utility>

DownLoadTask::DownLoadTask(std::string url, std::string localPath, int imgType, int imgID)
    : url_(std::move(url)), localPath_(std::move(localPath)), imgType_(imgType), imgID_(imgID)
{
}
