/*
 * Builds a redirect job; the target URL stays empty at first.
 */
#include "net/RedirectTask.h"

#include <utility>

RedirectTask::RedirectTask(std::string url, DynamicImage* dynamicImage, int imgID)
    : url_(std::move(url)), dynamicImage_(dynamicImage), imgID_(imgID)
{
}
