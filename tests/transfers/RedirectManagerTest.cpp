/*
 * Checks that RedirectManager asks an address once, reads the redirect target from the reply and
 * announces that target without fetching it. A test queues tasks, steps frames through the fixture
 * and reads the `redirects` list. Replies that are not redirects, and failed connections, must
 * announce nothing; settleRedirects() shows this by waiting for a sentinel queued after them.
 */
#include <gtest/gtest.h>

#include "net/RedirectManager.h"
#include "net/RedirectTask.h"
#include "peer/WebServicePeer.h"
#include "transfers/TransferTestSupport.h"

namespace transfertest {
namespace {

using Mode = peer::PicturePeer::Mode;

class RedirectManagerTest : public TransferTest {};

TEST_F(RedirectManagerTest, ARedirectGivesItsTargetWithoutFollowingIt)
{
    const std::string target = picturePeer().url("/final/avatar.jpg");
    picturePeer().setReply("/123/picture", {302, "REDIRECT-BODY-MARKER", target, Mode::Normal});
    const std::string url = picturePeer().url("/123/picture");

    ::testing::internal::CaptureStdout();
    // Standard output is captured around the transfer because libcurl prints a reply body there
    // when nobody else takes it.
    RedirectManager::getInstance()->addRedirectTask(new RedirectTask(url, nullptr, 11));
    // The outcome is kept and asserted only after the capture has ended; a failing ASSERT here
    // would leave the test with output still captured.
    const bool announced = framesUntil([&] { return !redirects.empty(); });
    const std::string printed = ::testing::internal::GetCapturedStdout();

    ASSERT_TRUE(announced);
    ASSERT_EQ(redirects.size(), 1u);
    EXPECT_EQ(redirects[0].imgID, 11);
    EXPECT_EQ(redirects[0].url, url);
    EXPECT_EQ(redirects[0].urlAfterRedirect, target);
    EXPECT_EQ(printed.find("REDIRECT-BODY-MARKER"), std::string::npos) << "the reply body is discarded";
    // A followed redirect would add "/final/avatar.jpg" to this list.
    EXPECT_EQ(picturePeer().requestedPaths(), std::vector<std::string>{"/123/picture"});
    EXPECT_TRUE(logged("processRedirectRequest url = " + url));
    EXPECT_TRUE(logged("V/: redirected: " + target));
}

TEST_F(RedirectManagerTest, RepliesWithoutATargetAnnounceNothing)
{
    struct Case {
        const char* path;
        peer::PicturePeer::Reply reply;
    };
    const std::vector<Case> cases = {
        {"/plain", {200, "a picture", "", Mode::Normal}},
        {"/created", {201, "", "http://elsewhere.example/x.jpg", Mode::Normal}},
        {"/missing", {404, "", "", Mode::Normal}},
    };
    for (const Case& c : cases) {
        picturePeer().setReply(c.path, c.reply);
        RedirectManager::getInstance()->addRedirectTask(new RedirectTask(picturePeer().url(c.path), nullptr, 12));
    }
    const std::string refused = "http://127.0.0.1:" + std::to_string(peer::closedLocalPort()) + "/1/picture";
    RedirectManager::getInstance()->addRedirectTask(new RedirectTask(refused, nullptr, 12));

    // All four tasks share id 12, and an announcement from any of them would remain in the list
    // once the sentinel is removed.
    settleRedirects();
    EXPECT_TRUE(redirects.empty());
    EXPECT_TRUE(logged("V/: connect error: 7 (Failed to connect to 127.0.0.1 port")) << "with libcurl's own words";
}

} // namespace
} // namespace transfertest
