// Message files as the login reads them: whatever bytes a conversation file or the results file
// holds, reading stays inside them, keeps the caps and never names a partner below 1.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/MessageModel.h"
#include "model/UserModel.h"
#include "utils/VespraUtil.h"

namespace {

// Used both to log the user in and to name the message folder, so the two must agree.
constexpr int kUser = 1000;

std::string& root()
{
    static std::string path;
    return path;
}

// Runs at exit; the error code overload keeps a failed removal from throwing there.
void removeRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(root(), ignored);
}

// The lambda runs on the first call only, so one folder serves the whole run. The writable path
// and the user are set before the first read, which depends on them to place the folder.
std::string userFolder()
{
    static const std::string folder = [] {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/quintara-message-fuzz-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            std::abort();
        }
        // Calling root() before atexit finishes building its static string first, so at exit
        // removeRoot runs before that string is destroyed.
        root() = pattern;
        std::atexit(removeRoot);
        engine::Log::setSink([](const std::string&) {});
        engine::FileUtils::getInstance()->setWritablePath(root() + "/");
        UserModel::getInstance()->initUser(kUser, "fuzz");
        // Reading makes the folder.
        MessageModel::getInstance()->readMsgFromLocal();
        return VespraUtil::getExternalPath() + "Messages/" + std::to_string(kUser) + "/";
    }();
    return folder;
}

// Sizes equal to a cap pass; only going over it aborts.
void checkModel()
{
    MessageModel* model = MessageModel::getInstance();
    for (const MessageData* message : model->getMessageList()) {
        if (message->getUid() < 1 || message->getSingleMsgs().size() > MessageData::MAX_MSG_NUM) {
            std::abort();
        }
    }
    if (model->getNoFinishHandResult()->getNoFinishHandResults().size() > AllNoFinishHandResult::MAX_RESULT_NUM) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = userFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Null and an array, even an empty one, are the only accepted outcomes for any bytes.
    const nlohmann::ordered_json parsed = MessageModel::parseMsgFile(bytes);
    if (!parsed.is_null() && !parsed.is_array()) {
        std::abort();
    }
    for (const char* name : {"5", "0"}) {
        // The temporary stream closes at the end of the statement, so the bytes are flushed before
        // the model reads the file.
        std::ofstream(folder + name, std::ios::binary | std::ios::trunc) << bytes;
    }
    MessageModel::getInstance()->readMsgFromLocal();
    checkModel();
    return 0;
}
