#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peer/PicturePeer.h"

namespace transfertest {

// What the observers saw of each announced job, read during the post.
struct SeenDownload {
    int imgID;
    int imgType;
    std::string localPath;
    std::string url;
};
struct SeenRedirect {
    int imgID;
    std::string url;
    std::string urlAfterRedirect;
};

peer::PicturePeer& picturePeer();
// The app folder on the temporary external storage (ends with "/"), with its seven folders.
std::string externalPath();
std::vector<std::string> logLines();
bool logged(const std::string& text);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
// The bytes of a PNG picture of one colour.
std::string pngBytes(int width, int height);

// Fast limits on every worker, an empty script, empty cache folders and observers that record
// every announcement.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the pump's transfer steps, in its order.
    static void frame();
    // Frames until done (true) or the time-out (false).
    static bool framesUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Waits without running frames.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

    // Queues a download known to succeed and runs frames until it is announced: every job queued
    // before it on that worker has then been dealt with.
    void settleDownloads();
    void settleRedirects();

    std::vector<SeenDownload> downloads;
    std::vector<SeenRedirect> redirects;
    std::vector<std::string> uploadNotes;

    static constexpr int kSentinelId = 999999;
};

} // namespace transfertest
