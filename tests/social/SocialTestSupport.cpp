/*
 * Prepares and takes down the state the social tests share, and offers shortcuts for replies and
 * message files. Calls on the two dialogs and the watched notifications end up as text in one
 * event list, in the order they happen, so a test can compare them as a single sequence. The order
 * of steps in SetUp and TearDown matters, since the models and the manager are singletons that
 * outlive a test.
 */
#include "social/SocialTestSupport.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/NotificationCenter.h"
#include "manager/FriendManager.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "resources/Messages.h"
#include "utils/VespraUtil.h"

namespace socialtest {

namespace {

// Just its address is used, as the key under which the observers are added and later removed
// together.
int noteTag;

const char* const kNotes[] = {
    Messages::LOAD_FRIEND_FINISH, Messages::LOAD_FRIEND_REQUEST_FINISH, Messages::LOAD_MESSAGE_FINISH,
    Messages::LOAD_HAND_RESULT_FINISH, Messages::REMOVE_NOT_FRIEND_MSG,
};

void record(const std::string& event)
{
    nettest::events().add(event);
}

} // namespace

// These overrides record and do not call the base class, so no real dialog work runs. An id or tab
// number goes last, as in friends:refresh:2.
void RecordingFriendDialog::refreshListTab(int index) { record("friends:refresh:" + std::to_string(index)); }
void RecordingFriendDialog::startSendGift(int uid) { record("friends:startSendGift:" + std::to_string(uid)); }
void RecordingFriendDialog::sendGiftSuccess(int uid) { record("friends:sendGiftSuccess:" + std::to_string(uid)); }
void RecordingFriendDialog::sendGiftFailed(int uid) { record("friends:sendGiftFailed:" + std::to_string(uid)); }
void RecordingFriendDialog::openGiftSuccess(int uid) { record("friends:openGiftSuccess:" + std::to_string(uid)); }
void RecordingFriendDialog::openGiftFailed(int uid) { record("friends:openGiftFailed:" + std::to_string(uid)); }
void RecordingFriendDialog::searchFriendSuccess() { record("friends:searchSuccess"); }
void RecordingFriendDialog::searchFriendFailed() { record("friends:searchFailed"); }
void RecordingFriendDialog::selectFriendToDelete() { record("friends:selectFriend"); }
void RecordingFriendDialog::selectMessageToDelete() { record("friends:selectMessage"); }

void RecordingMessageDialog::show() { record("message:show"); }
void RecordingMessageDialog::setData(int kind, int uid)
{
    record("message:setData:" + std::to_string(kind) + ":" + std::to_string(uid));
}
void RecordingMessageDialog::refreshMessages() { record("message:refresh"); }
// The text comes last and unescaped, so a colon in it does not disturb the fields before it.
void RecordingMessageDialog::sendMessagesFailed(int uid, const std::string& text)
{
    record("message:sendFailed:" + std::to_string(uid) + ":" + text);
}

void SocialTest::SetUp()
{
    NetTest::SetUp();
    UserModel::getInstance()->initUser(kUser, "social-session");
    std::error_code ignored;
    // Removes the folders of all users, as a test may switch to another one. With the error code
    // this overload does not throw, so a failed removal does not stop the test.
    std::filesystem::remove_all(VespraUtil::getExternalPath() + "Messages", ignored);
    FriendModel::getInstance()->clearData();
    MessageModel::getInstance()->clearData();
    friendDialog_ = new RecordingFriendDialog();
    messageDialog_ = new RecordingMessageDialog();
    FriendManager::getInstance()->initFriendDialog(friendDialog_, messageDialog_);
    // The observers come last, so clearing the models above leaves no notes in the event list.
    for (const char* name : kNotes) {
        // Captured by value below, because the observer is called after this loop variable is
        // gone.
        const std::string note = name;
        engine::NotificationCenter::getInstance()->addObserver(
            &noteTag, [note](const engine::NotificationCenter::Payload&) { record("note:" + note); }, name);
    }
}

void SocialTest::TearDown()
{
    // The observers go first, so the clearing below records no notes. The manager then quits while
    // both dialogs still exist, and the fixture's own references are released after that.
    engine::NotificationCenter::getInstance()->removeAllObservers(&noteTag);
    FriendManager::getInstance()->quit();
    friendDialog_->release();
    messageDialog_->release();
    FriendModel::getInstance()->clearData();
    MessageModel::getInstance()->clearData();
    UserModel::getInstance()->clearData();
    NetTest::TearDown();
}

void SocialTest::reply(BaseModel* model, const char* className, const char* method, const Json& arguments,
                       const Json& result)
{
    // The command lives on the stack, so its pointer is valid just until processResult returns.
    Command command(model, className, method, arguments);
    model->processResult(method, result, &command);
}

std::string SocialTest::userFolder(int userId)
{
    return VespraUtil::getExternalPath() + "Messages/" + std::to_string(userId);
}

std::string SocialTest::readFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file, so absence
    // has to be checked with exists.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SocialTest::writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string SocialTest::fileBytes(const std::string& json)
{
    // The length counts the closing zero byte but not itself: for [] it is 3 and the result has 7
    // bytes. The copy keeps the machine's own byte order.
    const uint32_t length = static_cast<uint32_t>(json.size() + 1);
    std::string bytes(sizeof(length), '\0');
    std::memcpy(&bytes[0], &length, sizeof(length));
    return bytes + json + std::string(1, '\0');
}

bool SocialTest::exists(const std::string& path)
{
    struct stat info {};
    // True for folders as well as files.
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace socialtest
