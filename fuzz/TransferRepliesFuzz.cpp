// What the transfer workers and the analytics sender bring back from outside, each through the
// code that reads it: downloaded picture and avatar bytes through the image decoder, the target a
// picture address redirects to through the avatar that asked, the upload service's reply and the
// analytics collector's reply. The first byte picks the input; the rest is its bytes. No worker
// runs, so nothing is fetched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "fuzz/FuzzFiles.h"
#include "net/DownLoadManager.h"
#include "net/DynamicImage.h"
#include "net/RedirectManager.h"
#include "net/RedirectTask.h"
#include "net/UploadManager.h"
#include "resources/Messages.h"
#include "stats/EventProcessor.h"

namespace {

struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        folder = fuzzfiles::makeFolder();
        engine::FileUtils::getInstance()->setWritablePath(folder + "/");
        DownLoadManager::getInstance()->stopWorker();
        RedirectManager::getInstance()->stopWorker();
        avatar = DynamicImage::createDynamicImage();
        avatar->retain();
        avatar->onEnter();
        avatar->setUrlToRedirect("http://127.0.0.1/avatar");
        // The image library keeps its error text in storage it makes once and never frees: made
        // here, before any input is watched for leaks.
        engine::Image missing;
        (void)missing.initWithFile(folder + "/missing");
    }

    std::string folder;
    DynamicImage* avatar = nullptr;
};

void decodePicture(const Setup& setup, const std::string& bytes)
{
    const std::string path = setup.folder + "/picture";
    fuzzfiles::writeFile(path, bytes);
    engine::Image image;
    if (image.initWithFile(path) && (image.getWidth() < 1 || image.getHeight() < 1)) {
        std::abort(); // a decoded picture has pixels
    }
}

void redirectTo(const Setup& setup, const std::string& target)
{
    RedirectTask task(setup.avatar->getUrlToRedirect(), setup.avatar, setup.avatar->getImageId());
    task.setUrlAfterRedirect(target);
    RedirectManager::getInstance()->dealResult(&task);
}

Setup& setup()
{
    static Setup made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: decodePicture(setup(), bytes); break;
    case 1: redirectTo(setup(), bytes); break;
    case 2: (void)UploadManager::readIconId(bytes); break;
    default: (void)EventProcessor::verdictOf(bytes); break;
    }
    return 0;
}
