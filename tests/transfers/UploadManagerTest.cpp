/*
 * Sends one upload at a time from the upload manager to a local web peer and checks what comes
 * out: the announced note, the user's icon, the log and the form parts the peer received. A test
 * first sets the peer's reply, then calls upload(), which queues a task and runs frames until a
 * note arrives. The fixture starts with a user whose icon is "7" and a small PNG in the custom
 * folder, so an icon still reading "7" shows that a failed upload changed nothing.
 */
#include <gtest/gtest.h>

#include "model/User.h"
#include "model/UserModel.h"
#include "net/UploadManager.h"
#include "net/UploadTask.h"
#include "peer/WebServicePeer.h"
#include "resources/Constants.h"
#include "transfers/TransferTestSupport.h"

namespace transfertest {
namespace {

class UploadManagerTest : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        UserModel::getInstance()->initUser(321, "secret-session");
        UserModel::getInstance()->getUser()->setIcon("7");
        photo = externalPath() + Constants::FOLDER_CUSTOM + Constants::USER_CUSTOM_ICON_NAME;
        photoBytes = pngBytes(8, 6);
        writeFile(photo, photoBytes);
    }

    UploadTask* task(const std::string& url) const
    {
        return new UploadTask(url, photo, "321", "secret-session", "1", "12");
    }

    // Clears the notes first, so that the wait ends on this upload's note and not on an older one.
    // After a time-out it returns an empty string, which fails the caller's comparison instead of
    // indexing an empty vector.
    std::string upload(const std::string& url)
    {
        uploadNotes.clear();
        UploadManager::getInstance()->addUploadTask(task(url));
        EXPECT_TRUE(framesUntil([this] { return !uploadNotes.empty(); }));
        return uploadNotes.empty() ? "" : uploadNotes[0];
    }

    std::string icon() const { return UserModel::getInstance()->getUser()->getIcon(); }

    std::string photo;
    std::string photoBytes;
};

TEST_F(UploadManagerTest, TheFormCarriesTheFieldsInOrderAndThePhoto)
{
    picturePeer().setUploadReply(R"([0,"123"])");
    EXPECT_EQ(upload(picturePeer().url(peer::PicturePeer::UPLOAD_PATH)), "success");
    EXPECT_EQ(icon(), "123");
    EXPECT_TRUE(logged("resStr = 123"));

    const auto uploads = picturePeer().uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const auto& parts = uploads[0];
    ASSERT_EQ(parts.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"client", "1"}, {"version", "12"}, {"userid", "321"}, {"sessionid", "secret-session"}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(parts[i].name, fields[i].first);
        EXPECT_EQ(parts[i].content, fields[i].second);
        EXPECT_TRUE(parts[i].filename.empty());
    }
    EXPECT_EQ(parts[4].name, "file");
    EXPECT_EQ(parts[4].filename, Constants::USER_CUSTOM_ICON_NAME);
    EXPECT_EQ(parts[4].content, photoBytes);
    // The session id has to travel in the form, as checked above, but must not reach the log.
    EXPECT_FALSE(logged("secret-session"));
}

TEST_F(UploadManagerTest, EveryUnusableReplyIsAFailureAndKeepsTheIcon)
{
    struct Case {
        std::string reply;
        const char* logLine;
    };
    // Well-formed JSON can still be unusable: [0,"1"] has the code 0 and is refused for its icon
    // id, and a code given as the string "0" is logged as -1.
    const std::vector<Case> cases = {
        {R"([1,"x"])", "upload error code = 1"},
        {R"([0])", "array size less than 2"},
        {R"({"code":0,"icon":"123"})", "array size less than 2"},
        {"<html>Fatal error</html>", ""},
        {R"([0,"1"])", "iconID = 1"},
        {R"(["0","123"])", "upload error code = -1"},
        {"[0,\"" + std::string(70000, '9') + "\"]", "res = 23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 40));
        picturePeer().setUploadReply(c.reply);
        EXPECT_EQ(upload(picturePeer().url(peer::PicturePeer::UPLOAD_PATH)), "failed");
        // The user is set up once per test, not per case, so a case that changed the icon would
        // also fail the ones after it.
        EXPECT_EQ(icon(), "7");
        EXPECT_TRUE(logged(c.logLine));
    }
}

TEST_F(UploadManagerTest, TransferFailuresAreReportedOnce)
{
    // The peer would answer with success, so the failures below come from the closed port and the
    // missing photo, not from the reply.
    picturePeer().setUploadReply(R"([0,"123"])");
    const std::string refused = "http://127.0.0.1:" + std::to_string(peer::closedLocalPort()) +
                                peer::PicturePeer::UPLOAD_PATH;
    EXPECT_EQ(upload(refused), "failed");
    EXPECT_TRUE(logged("res = 7"));

    photo = externalPath() + Constants::FOLDER_CUSTOM + "no_such_photo.jpg";
    EXPECT_EQ(upload(picturePeer().url(peer::PicturePeer::UPLOAD_PATH)), "failed");
    EXPECT_EQ(icon(), "7");
    // upload() emptied the notes before the second failure, so a repeated announcement in this
    // extra frame would raise the count to 2.
    frame();
    EXPECT_EQ(uploadNotes.size(), 1u);
}

} // namespace
} // namespace transfertest
