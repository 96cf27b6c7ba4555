/*
 * Drives the real DownLoadManager against a picture server inside the test process and checks both
 * the files on disk and the announced results. A test scripts a reply, queues a job with add(),
 * and then either steps frames until the result is heard or calls settleDownloads(), which queues
 * a sentinel job and waits for it. Bytes go first to the target name plus ".temp" and reach the
 * target only on success, so many tests plant an "old copy" to show that a failure leaves it
 * alone. Results land in the fixture's `downloads` list, which fills only while frames run.
 */
#include <filesystem>

#include "net/DownLoadManager.h"
#include "net/DownLoadTask.h"
#include "peer/WebServicePeer.h"
#include "resources/Constants.h"
#include "transfers/TransferTestSupport.h"
#include "utils/MD5.h"

namespace transfertest {
namespace {

using Mode = peer::PicturePeer::Mode;

class DownLoadManagerTest : public TransferTest {
protected:
    std::string iconPath(const std::string& name) const { return externalPath() + Constants::FOLDER_TASKICON + name; }
    // The manager gets the bare pointer and the test keeps none, so a queued task must not be
    // touched again from here.
    static void add(const std::string& url, const std::string& target, int kind, int id)
    {
        DownLoadManager::getInstance()->addDownloadTask(new DownLoadTask(url, target, kind, id));
    }
};

TEST_F(DownLoadManagerTest, FileArrivesThroughTempAndIsAnnouncedOnALaterFrame)
{
    const std::string picture = pngBytes(4, 4);
    picturePeer().setReply("/mission/a.png", {200, picture, "", Mode::Normal});
    const std::string target = iconPath("a");
    // With a file already at the target, the test proves that a finished download replaces it, not
    // just that it creates one.
    writeFile(target, "old copy");

    add(picturePeer().url("/mission/a.png"), target, 1, 42);
    // The worker finishes on its own; only a frame announces it.
    ASSERT_TRUE(waitFor([&] { return readFile(target) == picture; }));
    // waitFor() steps no frames, so the list is still empty although the new bytes are already
    // under the final name.
    EXPECT_TRUE(downloads.empty());
    ASSERT_TRUE(framesUntil([&] { return !downloads.empty(); }));
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].imgID, 42);
    EXPECT_EQ(downloads[0].imgType, 1);
    EXPECT_EQ(downloads[0].localPath, target);
    EXPECT_FALSE(fileExists(target + ".temp"));
    EXPECT_TRUE(logged("download localPath = " + target));

    // One more frame would repeat the announcement if the job were still queued for it.
    frame();
    EXPECT_EQ(downloads.size(), 1u) << "a job is announced once";
}

TEST_F(DownLoadManagerTest, AStalledTransferWritesOnlyTheTempFileAndTimesOut)
{
    picturePeer().setReply("/stall.png", {200, "", "", Mode::Stall});
    const std::string target = iconPath("stall");
    writeFile(target, "old copy");
    // Read, change one field, write back: this keeps the shorter connect limit from SetUp().
    // SetUp() sets the transfer limit to 5000 ms again for the next test.
    TransferSettings settings = DownLoadManager::getInstance()->getTransferSettings();
    settings.transferTimeoutMs = 300;
    DownLoadManager::getInstance()->setTransferSettings(settings);

    add(picturePeer().url("/stall.png"), target, 1, 5);
    // Once the server has seen the request, the transfer is under way, so the two checks below
    // look at a running download.
    ASSERT_TRUE(picturePeer().waitForRequests(1, 3000));
    EXPECT_TRUE(fileExists(target + ".temp")) << "bytes go to the temporary name while the transfer runs";
    EXPECT_EQ(readFile(target), "old copy");

    settleDownloads();
    EXPECT_TRUE(downloads.empty());
    EXPECT_EQ(readFile(target), "old copy");
    EXPECT_TRUE(logged("V/: curl failed, code: 28")); // time-out
}

TEST_F(DownLoadManagerTest, FailedDownloadsAnnounceNothingAndKeepTheOldFile)
{
    struct Case {
        const char* name;
        peer::PicturePeer::Reply reply;
        bool refused;
        const char* logLine;
        // Whether ".temp" is still there afterwards: it stays when curl itself fails and is gone
        // when a complete reply carries a bad status.
        bool tempRemains;
    };
    const std::vector<Case> cases = {
        {"refused", {}, true, "V/: curl failed, code: 7 (Failed to connect to 127.0.0.1 port", true},
        {"not found", {404, "<html>missing</html>", "", Mode::Normal}, false, "W/: error: http status 404", false},
        {"server error", {500, "<html>oops</html>", "", Mode::Normal}, false, "W/: error: http status 500", false},
        {"redirect", {302, "", "http://elsewhere.example/a.png", Mode::Normal}, false, "W/: error: http status 302", false},
        {"endless body", {200, "", "", Mode::Endless}, false, "V/: curl failed, code: 23", true},
    };
    TransferSettings settings = DownLoadManager::getInstance()->getTransferSettings();
    // 256 shifted left by 10 is 262144 bytes. The endless body passes that limit, and curl then
    // stops with code 23, its error for a write that was not accepted.
    settings.maxBytes = 256u << 10;
    DownLoadManager::getInstance()->setTransferSettings(settings);
    const int closedPort = peer::closedLocalPort();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hash turns case names with spaces, such as "not found", into text that works both as
        // a file name and as a request path.
        const std::string target = iconPath(md5(c.name));
        writeFile(target, "old copy");
        const std::string url = c.refused ? "http://127.0.0.1:" + std::to_string(closedPort) + "/a.png"
                                          : picturePeer().url(std::string("/") + md5(c.name));
        if (!c.refused) {
            picturePeer().setReply(std::string("/") + md5(c.name), c.reply);
        }
        add(url, target, 1, 7);
        // Settling inside the loop ties the files and the empty list to this case. The log is not
        // cleared between cases, which works because each case expects a different text.
        settleDownloads();
        EXPECT_TRUE(downloads.empty());
        EXPECT_EQ(readFile(target), "old copy");
        EXPECT_EQ(fileExists(target + ".temp"), c.tempRemains);
        EXPECT_TRUE(logged(c.logLine));
    }
}

TEST_F(DownLoadManagerTest, OnlyWebAddressesAreFetched)
{
    const std::string secret = externalPath() + "secret.txt";
    // The source file really exists, so the failure below comes from the kind of address and not
    // from a missing file.
    writeFile(secret, "local secret");
    const std::string target = iconPath(md5("file"));

    add("file://" + secret, target, 1, 7);
    settleDownloads();
    EXPECT_TRUE(downloads.empty());
    EXPECT_FALSE(fileExists(target));
    // The space after the 1 matters: without it the search would also accept codes such as 16 or
    // 18.
    EXPECT_TRUE(logged("V/: curl failed, code: 1 ")); // unsupported protocol
}

TEST_F(DownLoadManagerTest, LocalFileProblemsAnnounceNothing)
{
    picturePeer().setReply("/b.png", {200, "picture", "", Mode::Normal});
    // No folder to write the temporary file in.
    const std::string missingFolder = externalPath() + "NoSuchFolder/b";
    add(picturePeer().url("/b.png"), missingFolder, 1, 8);
    // A target that cannot be replaced: a folder with a file in it.
    const std::string folderTarget = iconPath("taken");
    std::filesystem::create_directories(folderTarget);
    // The file inside lets the last check show that the failed rename left the folder's content as
    // it was.
    writeFile(folderTarget + "/keep", "kept");
    add(picturePeer().url("/b.png"), folderTarget, 1, 9);

    settleDownloads();
    EXPECT_TRUE(downloads.empty());
    EXPECT_TRUE(logged("W/: error: cannot open file for write, " + missingFolder + ".temp"));
    EXPECT_TRUE(logged("W/: error: rename file failed, " + folderTarget));
    EXPECT_EQ(readFile(folderTarget + "/keep"), "kept");
}

TEST_F(DownLoadManagerTest, PreDownloadSkipsCachedFilesAndQueuesEachCallOtherwise)
{
    const std::string url = picturePeer().url("/offer.png");
    picturePeer().setReply("/offer.png", {200, "offer picture", "", Mode::Normal});
    const std::string target = externalPath() + Constants::FOLDER_PREDOWNLOAD + md5(url);

    // Neither call is expected to find the file yet, so both queue a job for the same target and
    // both are announced.
    DownLoadManager::getInstance()->addPreDownloadTask(url);
    DownLoadManager::getInstance()->addPreDownloadTask(url);
    settleDownloads();
    ASSERT_EQ(downloads.size(), 2u) << "the cache test is made when the job is queued";
    for (const SeenDownload& seen : downloads) {
        // addPreDownloadTask() takes only an address; the id -1 and the kind 5 are filled in by
        // the manager.
        EXPECT_EQ(seen.imgID, -1);
        EXPECT_EQ(seen.imgType, 5);
        EXPECT_EQ(seen.localPath, target);
    }
    EXPECT_EQ(readFile(target), "offer picture");

    downloads.clear();
    // Starts a new request record, so the check below sees only what is asked for from here on.
    // The file on disk stays and is what makes the next call a cache hit.
    picturePeer().reset();
    DownLoadManager::getInstance()->addPreDownloadTask(url);
    DownLoadManager::getInstance()->addPreDownloadTask(""); // an offer without a picture
    settleDownloads();
    EXPECT_TRUE(downloads.empty());
    // The sentinel from settleDownloads() is the only request, so neither the cached address nor
    // the empty one reached the server.
    EXPECT_EQ(picturePeer().requestedPaths(), std::vector<std::string>{"/sentinel.png"});
    EXPECT_FALSE(logged("curl failed")) << "an empty address is never handed to the transfer";
}

} // namespace
} // namespace transfertest
