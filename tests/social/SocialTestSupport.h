#pragma once

#include <string>

#include "friend/FriendDialog.h"
#include "friend/MessageDialog.h"
#include "model/BaseModel.h"
#include "net/NetTestSupport.h"

namespace socialtest {

using nettest::Json;

constexpr int kUser = 4242;

// The two lobby dialogs as the friend manager sees them: every call it forwards becomes an event.
class RecordingFriendDialog : public FriendDialog {
public:
    void refreshListTab(int index) override;
    void startSendGift(int uid) override;
    void sendGiftSuccess(int uid) override;
    void sendGiftFailed(int uid) override;
    void openGiftSuccess(int uid) override;
    void openGiftFailed(int uid) override;
    void searchFriendSuccess() override;
    void searchFriendFailed() override;
    void selectFriendToDelete() override;
    void selectMessageToDelete() override;
};

class RecordingMessageDialog : public MessageDialog {
public:
    void show() override;
    void setData(int kind, int uid) override;
    void refreshMessages() override;
    void sendMessagesFailed(int uid, const std::string& text) override;
};

// A logged-in user with an empty message folder, empty friend and message models, both dialogs
// registered and the models' notifications recorded as events.
class SocialTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Hands the model a reply to a command of these arguments, as the pipeline would.
    static void reply(BaseModel* model, const char* className, const char* method, const Json& arguments,
                      const Json& result);
    static std::string userFolder(int userId = kUser);
    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& bytes);
    // A message file as the model writes it: length word, compact JSON, zero byte.
    static std::string fileBytes(const std::string& json);
    static bool exists(const std::string& path);

    RecordingFriendDialog* friendDialog_ = nullptr;
    RecordingMessageDialog* messageDialog_ = nullptr;
};

} // namespace socialtest
