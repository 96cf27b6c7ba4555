/*
 * Gives the transfer tests their storage, picture server, log record and frame stepping. A global
 * environment sets up a temporary storage root before the first test, and each test's SetUp() then
 * empties the cache folders, shortens the time limits and listens for the managers' notifications.
 * Workers run on their own, but results reach the test's lists only through frame(). The settle
 * helpers queue a sentinel job and wait for its result, which relies on jobs being finished in the
 * order they were queued.
 */
#include "transfers/TransferTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/DownLoadManager.h"
#include "net/DownLoadTask.h"
#include "net/RedirectManager.h"
#include "net/RedirectTask.h"
#include "net/UploadManager.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "utils/VespraUtil.h"
#include "support/FramePump.h"
#include "support/TemporaryFolder.h"

namespace transfertest {

namespace {

// Guards `lines`, since the sink can be called from a worker while the test reads the log.
std::mutex logMutex;
std::vector<std::string> lines;

// The cache folders, created once for the run and then emptied before each test.
const char* const kFolders[] = {
    Constants::FOLDER_MESSAGE, Constants::FOLDER_TASKICON, Constants::FOLDER_GIFT, Constants::FOLDER_FB,
    Constants::FOLDER_CUSTOM,  Constants::FOLDER_POST,     Constants::FOLDER_PREDOWNLOAD,
};

// The storage root exists before anything asks for the external path, which is fixed once made.
class StorageEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_FALSE(folder_.path().empty());
        // Must come before the first externalPath() call in the loop below, or the path would be
        // fixed to another root.
        engine::FileUtils::getInstance()->setWritablePath(folder_.path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        for (const char* folder : kFolders) {
            std::filesystem::create_directories(externalPath() + folder);
        }
    }

private:
    testsupport::TemporaryFolder folder_{"quintara-transfers"};
};

// Registered while globals are initialised, so it is in place before the tests start. GoogleTest
// owns the object and deletes it, which also ends the life of the temporary folder member.
const ::testing::Environment* const storage = ::testing::AddGlobalTestEnvironment(new StorageEnvironment);

// Only its address is used, as the key under which TearDown() removes all four observers at once.
int observerTag;

// Works on a copy and changes just the two time limits; the other settings stay as the manager had
// them.
TransferSettings fastSettings(TransferSettings settings)
{
    settings.connectTimeoutSeconds = 2;
    settings.transferTimeoutMs = 5000;
    return settings;
}

} // namespace

// One server for the whole run, made on first use. Its replies and request record therefore
// outlive a test, and SetUp() has to reset it.
peer::PicturePeer& picturePeer()
{
    static peer::PicturePeer instance;
    return instance;
}

std::string externalPath()
{
    return VespraUtil::getExternalPath();
}

// Returns a copy made under the lock, so callers can search it while workers go on logging.
std::vector<std::string> logLines()
{
    std::lock_guard<std::mutex> lock(logMutex);
    return lines;
}

// Looks for the text anywhere in a line, among the lines logged since this test's SetUp().
bool logged(const std::string& text)
{
    for (const std::string& line : logLines()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A file that cannot be opened reads as an empty string, so use fileExists() where missing and
// empty must be told apart.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces existing content but creates no folders; the parent folder must already be there.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// Goes through one scratch file that each call overwrites, and returns its bytes for use as a
// reply body or a picture file.
std::string pngBytes(int width, int height)
{
    engine::Image image;
    image.initWithSize(width, height, engine::Color4B(200, 40, 40, 255));
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "made.png";
    EXPECT_TRUE(image.saveToPNG(path));
    return readFile(path);
}

void TransferTest::SetUp()
{
    // The sink is installed before the old lines are cleared, so what is logged during the rest of
    // the setup is kept.
    engine::Log::setSink([](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        lines.push_back(line);
    });
    {
        std::lock_guard<std::mutex> lock(logMutex);
        lines.clear();
    }
    DownLoadManager* download = DownLoadManager::getInstance();
    RedirectManager* redirect = RedirectManager::getInstance();
    UploadManager* upload = UploadManager::getInstance();
    download->setTransferSettings(fastSettings(download->getTransferSettings()));
    redirect->setTransferSettings(fastSettings(redirect->getTransferSettings()));
    upload->setTransferSettings(fastSettings(upload->getTransferSettings()));
    frame(); // nobody listens yet: leftovers of an earlier test go unheard

    picturePeer().reset();
    for (const char* folder : kFolders) {
        const std::string path = externalPath() + folder;
        // A file left by an earlier test would count as cached and suppress the download that the
        // next test expects.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }

    auto* center = engine::NotificationCenter::getInstance();
    using Payload = engine::NotificationCenter::Payload;
    using Object = engine::NotificationCenter::Object;
    center->addObserver(&observerTag, [this](const Payload& payload) {
        const Object* object = std::get_if<Object>(&payload);
        const DownLoadTask* task = object ? object->as<DownLoadTask>() : nullptr;
        // ASSERT leaves only this callback, which is enough to keep a wrong payload from being
        // read below.
        ASSERT_NE(task, nullptr);
        // The fields are copied out because the list is read long after the callback, when the
        // task may be gone.
        downloads.push_back({task->getImgID(), task->getImgType(), task->getLocalPath(), task->getUrl()});
    }, Messages::ICON_DOWNLOAD_SUCCESS);
    center->addObserver(&observerTag, [this](const Payload& payload) {
        const Object* object = std::get_if<Object>(&payload);
        const RedirectTask* task = object ? object->as<RedirectTask>() : nullptr;
        ASSERT_NE(task, nullptr);
        redirects.push_back({task->getImgID(), task->getUrl(), task->getUrlAfterRedirect()});
    }, Messages::ICON_REDIRECT_SUCCESS);
    center->addObserver(&observerTag, [this](const Payload&) { uploadNotes.push_back("success"); },
                        Messages::ICON_UPLOAD_SUCCESS);
    center->addObserver(&observerTag, [this](const Payload&) { uploadNotes.push_back("failed"); },
                        Messages::ICON_UPLOAD_FAILED);
}

void TransferTest::TearDown()
{
    // The callbacks hold `this`, so they must be gone before the fixture object is destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observerTag);
    engine::Log::setSink({});
}

// Stands in for one frame of the game: each manager hands over its finished results on the calling
// thread.
void TransferTest::frame()
{
    DownLoadManager::getInstance()->handleResponseInGLThread();
    RedirectManager::getInstance()->handleResponseInGLThread();
    UploadManager::getInstance()->handleResponseInGLThread();
}

bool TransferTest::framesUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Runs at least one frame even if done() already holds.
    frame();
    return testsupport::pumpUntil(frame, done, std::chrono::milliseconds(timeoutMs), std::chrono::milliseconds(2));
}

// Steps no frames, so it suits conditions a worker fulfils alone, such as a file appearing.
// Waiting here for a notification would time out.
bool TransferTest::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::waitUntil(done, std::chrono::milliseconds(timeoutMs), std::chrono::milliseconds(2));
}

// Waits until the jobs queued before this call are over, including those that fail silently. A
// failed ASSERT ends only this helper, not the calling test.
void TransferTest::settleDownloads()
{
    picturePeer().setReply("/sentinel.png", {200, "sentinel", "", peer::PicturePeer::Mode::Normal});
    const std::string target = externalPath() + Constants::FOLDER_TASKICON + "sentinel";
    DownLoadManager::getInstance()->addDownloadTask(
        new DownLoadTask(picturePeer().url("/sentinel.png"), target, 1, kSentinelId));
    // The 15 seconds leave room for earlier jobs that run into their own 5 second limit.
    ASSERT_TRUE(framesUntil([this] { return !downloads.empty() && downloads.back().imgID == kSentinelId; }, 15000));
    // Removes the sentinel, so the list holds only the test's own results. Its request stays in
    // the server's record, where tests have to expect "/sentinel.png".
    downloads.pop_back();
}

void TransferTest::settleRedirects()
{
    // The sentinel has to be a real redirect, since a reply without a target is not announced and
    // the wait would not end.
    picturePeer().setReply("/sentinel", {302, "", "http://pictures.example/final.jpg", peer::PicturePeer::Mode::Normal});
    RedirectManager::getInstance()->addRedirectTask(new RedirectTask(picturePeer().url("/sentinel"), nullptr, kSentinelId));
    ASSERT_TRUE(framesUntil([this] { return !redirects.empty() && redirects.back().imgID == kSentinelId; }, 15000));
    redirects.pop_back();
}

} // namespace transfertest
