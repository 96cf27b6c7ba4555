/*
 * Keeps conversations, system messages and unfinished-hand results in memory and mirrors the
 * conversations and results to the logged-in user's folder. Requests go out as commands;
 * processResult hands a reply by its method name to a response function, which changes the lists,
 * saves what changed and then tells the listeners. Saves end in saveJsons, which writes temporary
 * files, syncs them, renames them and flushes the folder, so an interrupted save leaves the old
 * file in place. readMsgFromLocal is the way back and needs the user to be known first, because
 * the folder is named by the user id.
 */
#include "model/MessageModel.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/FriendEvents.h"
#include "model/FriendModel.h"
#include "model/LobbyEvents.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/ServerInterfaces.h"
#include "utils/JSONHelper.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"

using nlohmann::ordered_json;
namespace Classes = ServerInterfaces::Classes;
namespace Functions = ServerInterfaces::Functions;

namespace {

// Cannot collide with a conversation file, whose name starts with a digit from 1 to 9.
constexpr const char* kResultsFileName = "0";
// The letters keep a leftover from passing as a partner id; readMsgFromLocal deletes names that
// end this way.
constexpr const char* kTempSuffix = "_temp";
// Compared with "type" in a loaded row; a row with another value, or with none, is taken as a line
// from a partner.
constexpr int kTypeSystem = 1;
// Stored with each line to tell the two sides apart; addMsgToList also derives the new mark from
// it.
constexpr int kFromUser = 0;
constexpr int kFromPartner = 1;
// The folder and its files hold private conversations.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
// Thirty lines or results are far below this; a bigger file is not read into memory.
constexpr off_t kMaxFileBytes = 16 << 20;

// Lets callers loop over a reply without checking its type: an object, a string or null yields no
// rows. The reference is the argument itself or the static empty array, so it must not outlive the
// argument.
const ordered_json& elements(const ordered_json& result)
{
    static const ordered_json empty = ordered_json::array();
    return result.is_array() ? result : empty;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The partner a conversation file is named by: a whole decimal id of at least 1 as this model
// writes it; 0 for any other name.
int partnerOfFileName(const std::string& name)
{
    // Ten digits are the length of the largest 32-bit id, 2147483647. A leading zero is refused so
    // that "07" cannot become a second file for partner 7.
    if (name.empty() || name.size() > 10 || name[0] < '1' || name[0] > '9') {
        return 0;
    }
    // Ten digits can exceed 32 bits but not 64, so the range is checked once at the end: "42" goes
    // 4, then 42, while "2147483648" is added up in full and then gives 0.
    int64_t id = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') {
            return 0;
        }
        id = id * 10 + (c - '0');
    }
    return id > std::numeric_limits<int32_t>::max() ? 0 : static_cast<int>(id);
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    // One write may take only part of the bytes, so the loop goes on from the first byte not yet
    // written.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal came before anything was written; the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The whole file, whose size (not its length word) decides what is allocated.
bool readWholeFile(const std::string& path, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The order matters: info holds usable values only after fstat has succeeded. Folders and
    // devices are refused along with files over the limit.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, &bytes[done], bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // An early end or a read error keeps the bytes read so far and the result stays true;
            // parseMsgFile then refuses the file if its length word asks for more than there is.
            if (got <= 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        // Cuts off the zero bytes that resize added for a part that was not read.
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

// An open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    // Leaves -1 in the source, so the descriptor is closed once even when a growing vector of
    // Temporary moves its elements.
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    int get() const { return fd_; }
    // False when the close reports that a write did not land.
    bool close()
    {
        // The member is set to -1 before the close, so the destructor after an explicit close does
        // nothing and cannot hit a number the system has since given to another file.
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// A file's new bytes under its temporary name, not yet known to be on the disk.
struct Temporary {
    std::string path; // the name it replaces
    Descriptor file;
    // Set by the lane that syncs the file; saveJsons renames only when it is true.
    bool synced = false;
};

// The file's bytes under its temporary name, left open for the sync; nothing is left there when a
// step fails.
Descriptor writeTemporary(const std::string& temporary, const std::string& text)
{
    // O_TRUNC empties a temporary file left by an interrupted save, so no old bytes remain behind
    // a shorter text.
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (file.get() < 0) {
        return file;
    }
    // The length counts the closing zero byte: "[]" gives 3, and the file is 7 bytes long, 4 for
    // the length word and 3 for the text. The word is in the machine's own byte order, as
    // parseMsgFile reads it.
    const uint32_t length = static_cast<uint32_t>(text.size() + 1);
    // The mode passed to open applies only to a file it creates, so a leftover temporary file
    // would keep its old permissions without fchmod.
    if (::fchmod(file.get(), kFileMode) != 0 ||
        !writeAll(file.get(), reinterpret_cast<const char*>(&length), sizeof(length)) ||
        !writeAll(file.get(), text.c_str(), text.size() + 1)) {
        // After this get() returns -1, which is how the caller learns of the failure.
        file.close();
        ::unlink(temporary.c_str());
    }
    return file;
}

// Every file reaches the disk before any rename. The syncs run side by side, a few threads that
// touch only these descriptors: the file system commits overlapping syncs together, so the batch
// waits about as long as one file instead of once per file.
void syncAll(std::vector<Temporary>& files)
{
    constexpr std::size_t kMaxThreads = 8;
    // No files give no lanes, and a single file gives one lane, which runs on the calling thread
    // without starting another.
    const std::size_t lanes = std::min(files.size(), kMaxThreads);
    // Each lane takes every lanes-th file, so no file belongs to two lanes and no lock is needed.
    // With 10 files there are 8 lanes: lane 0 syncs files 0 and 8, lane 1 files 1 and 9, the
    // others one file each.
    const auto syncLane = [&files, lanes](std::size_t lane) {
        for (std::size_t i = lane; i < files.size(); i += lanes) {
            files[i].synced = ::fsync(files[i].file.get()) == 0;
        }
    };
    std::vector<std::thread> workers;
    // Lane 0 is kept for the calling thread, which would otherwise only wait.
    std::size_t lane = 1;
    for (; lane < lanes; ++lane) {
        try {
            workers.emplace_back(syncLane, lane);
        } catch (const std::system_error&) {
            break; // no thread to be had: the lanes left run here
        }
    }
    // The counter still stands at the first lane without a thread: if starting lane 5 of 8 fails,
    // lanes 5, 6 and 7 run here one after another.
    for (; lane < lanes; ++lane) {
        syncLane(lane);
    }
    if (lanes > 0) {
        syncLane(0);
    }
    // Destroying a thread that is still joinable ends the program. The joins also make the synced
    // flags ready for the caller to read and keep the files alive while lanes use them.
    for (std::thread& worker : workers) {
        worker.join();
    }
}

// A rename changes the folder, not the file, so syncing the files alone does not make the new
// names last through a power loss. A failure here is not reported.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool makeFolder(const std::string& path)
{
    // A folder that already exists counts as success. mkdir makes one level only, so the parent
    // must be there first.
    return ::mkdir(path.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

ordered_json lineJson(const SingleMsg& line)
{
    ordered_json json = ordered_json::object();
    json[Constants::MSG_KEY_FROM] = line.getMsgFrom();
    json[Constants::MSG_KEY_CONTENT] = line.getContent();
    json[Constants::MSG_KEY_TIME] = line.getTime();
    return json;
}

ordered_json conversationJson(const MessageData& message)
{
    // The lines go out oldest first, and readJson appends them in the same order, so a
    // conversation comes back as it was.
    ordered_json array = ordered_json::array();
    for (const SingleMsg* line : message.getSingleMsgs()) {
        array.push_back(lineJson(*line));
    }
    return array;
}

ordered_json resultJson(const NoFinishHandResult& result)
{
    ordered_json users = ordered_json::array();
    for (const SinglePlayerResult* player : result.getPlayerResults()) {
        ordered_json user = ordered_json::object();
        user["userid"] = player->getUid();
        user["name"] = player->getName();
        user["inFantasy"] = player->getInFantasy();
        user["score"] = player->getScore();
        // Chips are written as text, unlike the other numbers, and readResult takes them back
        // through optInt64.
        user["winChip"] = JSONHelper::int64ToString(player->getChips());
        users.push_back(std::move(user));
    }
    ordered_json json = ordered_json::object();
    json["time"] = result.getTime();
    json["mode"] = result.getGameType();
    json["users"] = std::move(users);
    return json;
}

// A missing "inFantasy" reads -1 and so counts as in Fantasyland.
std::unique_ptr<NoFinishHandResult> readResult(const ordered_json& row)
{
    // Serves both the server's reply and the results file, as resultJson writes the same keys. A
    // key renamed here must be renamed there too. A row without a "users" array gives a result
    // with no players.
    NoFinishHandResult::PlayerResults players;
    for (const ordered_json& user : elements(JSONHelper::member(row, "users"))) {
        players.push_back(std::make_unique<SinglePlayerResult>(
            JSONHelper::optInt(user, "userid", -1), JSONHelper::optString(user, "name"),
            JSONHelper::optInt(user, "inFantasy", -1) != 0, JSONHelper::optInt(user, "score", -1),
            JSONHelper::optInt64(user, "winChip", -1)));
    }
    return std::make_unique<NoFinishHandResult>(JSONHelper::optInt(row, "time", -1),
                                                JSONHelper::optInt(row, "mode", -1), std::move(players));
}

} // namespace

MessageModel* MessageModel::getInstance()
{
    static MessageModel instance;
    return &instance;
}

void MessageModel::sendMessage(int uid, const std::string& text)
{
    // The line is not shown as sent yet: responseSendMessage adds it once the server has accepted
    // it. It and requestFailed read "touid" and "message" back from these arguments, so the keys
    // must match.
    ordered_json arguments = ordered_json::object();
    arguments["touid"] = uid;
    arguments["message"] = text;
    RequestController::getInstance()->addCommand(this, Classes::PHP_SOCIAL, Functions::FUNCTION_SEND_MESSAGE, arguments);
}

void MessageModel::loadMessage()
{
    RequestController::getInstance()->addCommand(this, Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_MESSAFE,
                                                 ordered_json::object());
}

Command* MessageModel::getLoadMessageCommand()
{
    // Built but not queued, and no pointer to it is kept here; the caller has to pass it on.
    return new Command(this, Classes::PHP_SOCIAL, Functions::FUNCTION_LOAD_MESSAFE, ordered_json::object());
}

void MessageModel::loadHandResult()
{
    RequestController::getInstance()->addCommand(this, Classes::PHP_USER, Functions::FUNCTION_LOAD_HAND_RESULT,
                                                 ordered_json::object());
}

Command* MessageModel::getLoadHandResultCommand()
{
    return new Command(this, Classes::PHP_USER, Functions::FUNCTION_LOAD_HAND_RESULT, ordered_json::object());
}

std::vector<MessageData*> MessageModel::getMessageList() const
{
    // The model still owns the conversations. The pointers survive sortMsgList, which moves only
    // the owning pointers, but not a deletion, a clear or readMsgFromLocal.
    std::vector<MessageData*> list;
    list.reserve(messages_.size());
    for (const auto& message : messages_) {
        list.push_back(message.get());
    }
    return list;
}

MessageData* MessageModel::getMessage(int uid) const
{
    // Null when there is no conversation with this partner yet; addMsgToList then creates one.
    for (const auto& message : messages_) {
        if (message->getUid() == uid) {
            return message.get();
        }
    }
    return nullptr;
}

std::vector<SysMessageData*> MessageModel::getSysMessages() const
{
    std::vector<SysMessageData*> list;
    list.reserve(sysMessages_.size());
    for (const auto& message : sysMessages_) {
        list.push_back(message.get());
    }
    return list;
}

AllNoFinishHandResult* MessageModel::getNoFinishHandResult()
{
    return &noFinishHandResult_;
}

bool MessageModel::hasNewMsg() const
{
    const bool newLine = std::any_of(messages_.begin(), messages_.end(),
                                     [](const auto& message) { return message->getHasNewMsg(); });
    return newLine || noFinishHandResult_.getHasNew() || hasNewSysMsg();
}

bool MessageModel::hasNewSysMsg() const
{
    return std::any_of(sysMessages_.begin(), sysMessages_.end(),
                       [](const auto& message) { return message->getIsNewMsg(); });
}

void MessageModel::setAllMsgNotNew()
{
    for (const auto& message : messages_) {
        message->setHasNewMsg(false);
    }
    noFinishHandResult_.setHasNew(false);
    for (const auto& message : sysMessages_) {
        // LocalDataManager keeps the viewed mark because each load rebuilds the system messages
        // and asks it which are still new. Messages already seen are passed over, so their marks
        // are not set again.
        if (message->getIsNewMsg()) {
            message->setIsNewMsg(false);
            LocalDataManager::getInstance()->setSysMsgViewed(message->getMid());
        }
    }
}

bool MessageModel::addMsgToList(int from, const std::string& text, int uid, int time)
{
    // File "0" holds the unfinished hands; no id below 1 names a partner.
    if (uid < 1) {
        engine::Log::print("MessageModel: line for partner %d dropped", uid);
        return false;
    }
    MessageData* message = getMessage(uid);
    if (message == nullptr) {
        messages_.push_back(std::make_unique<MessageData>(uid));
        message = messages_.back().get();
    }
    message->addSingleMsg(std::make_unique<SingleMsg>(from, text, time));
    // The last line decides: a friend's line marks the conversation as new, and the user's own
    // answer clears the mark again.
    message->setHasNewMsg(from != kFromUser);
    return true;
}

void MessageModel::addMsg(int from, const std::string& text, int uid, int time)
{
    // False means that no conversation was touched, and getMessage below could then return null.
    if (!addMsgToList(from, text, uid, time)) {
        return;
    }
    sortMsgList();
    savetoLocal(*getMessage(uid));
}

void MessageModel::addUserMsg(const std::string& text, int uid)
{
    // The reply to a send is not searched for a time, so the line gets the server time at this
    // moment.
    addMsg(kFromUser, text, uid, RequestController::getInstance()->getServerTime());
}

void MessageModel::addFriendMsg(const std::string& text, int uid, int time)
{
    addMsg(kFromPartner, text, uid, time);
}

void MessageModel::sortMsgList()
{
    // Conversations with new lines move to the front, and the stable sort keeps the order within
    // both groups: old A, new B, old C, new D becomes B, D, A, C.
    std::stable_sort(messages_.begin(), messages_.end(),
                     [](const auto& a, const auto& b) { return a->getHasNewMsg() && !b->getHasNewMsg(); });
}

void MessageModel::deleteMsgByUid(int uid)
{
    // removeFile builds its path from this folder; an empty one would turn partner 7 into "/7" at
    // the root of the file system.
    if (getUserFolder().empty()) {
        return;
    }
    // An id of 0 would name the file of the unfinished hands. The file goes even when no
    // conversation with the partner is in memory.
    if (uid >= 1) {
        removeFile(std::to_string(uid));
    }
    const auto found = std::find_if(messages_.begin(), messages_.end(),
                                    [uid](const auto& message) { return message->getUid() == uid; });
    if (found != messages_.end()) {
        messages_.erase(found);
    }
}

void MessageModel::deleteNoFinishHandResult()
{
    noFinishHandResult_.clearAllData();
    // Left on disk, the deleted results would come back at the next login.
    if (!getUserFolder().empty()) {
        removeFile(kResultsFileName);
    }
}

void MessageModel::removeNotFriMsg()
{
    // The ids are collected first because deleteMsgByUid erases from the list this loop walks. A
    // partner whom FriendModel does not find loses the conversation and its file, so the friend
    // list must be filled before the call.
    std::vector<int> strangers;
    for (const auto& message : messages_) {
        if (FriendModel::getInstance()->getFriend(message->getUid()) == nullptr) {
            strangers.push_back(message->getUid());
        }
    }
    for (const int uid : strangers) {
        deleteMsgByUid(uid);
    }
    // One notification covers all removals, and none is sent when nothing changed.
    if (!strangers.empty()) {
        engine::NotificationCenter::getInstance()->postNotification(Messages::REMOVE_NOT_FRIEND_MSG);
    }
}

void MessageModel::clearMessageData()
{
    // Memory only: the files stay and readMsgFromLocal can bring the conversations back, whereas
    // deleteMsgByUid removes the file as well.
    messages_.clear();
}

void MessageModel::clearSystemData()
{
    sysMessages_.clear();
}

void MessageModel::clearNoFinishHandResult()
{
    noFinishHandResult_.clearAllData();
}

void MessageModel::clearData()
{
    clearMessageData();
    clearSystemData();
    clearNoFinishHandResult();
}

void MessageModel::processResult(std::string method, const ordered_json& result, const Command* command)
{
    // Only the send reply needs the command, because the partner and the text are taken from its
    // arguments. A reply to another method is ignored.
    if (method == Functions::FUNCTION_SEND_MESSAGE) {
        responseSendMessage(result, command);
    } else if (method == Functions::FUNCTION_LOAD_MESSAFE) {
        responseLoadMessage(result);
    } else if (method == Functions::FUNCTION_LOAD_HAND_RESULT) {
        responseLoadHandResult(result);
    }
}

void MessageModel::requestFailed(const Command* command)
{
    engine::Log::print("MessageModel Fail");
    // Only a failed send is passed on, so that its text is not lost; a failed load leaves the
    // lists as they were.
    if (command->getMethod() == Functions::FUNCTION_SEND_MESSAGE) {
        const ordered_json& arguments = command->getArguments();
        FriendEvents::get()->sendMessagesFailed(JSONHelper::optInt(arguments, "touid", -1),
                                                         JSONHelper::optString(arguments, "message"));
    }
}

void MessageModel::responseSendMessage(const ordered_json& result, const Command* command)
{
    const ordered_json& arguments = command->getArguments();
    // A reply without "errorcode" reads -1 and so counts as refused.
    const int errorCode = JSONHelper::optInt(result, "errorcode", -1);
    if (errorCode != 0) {
        // The box was emptied when the line went out: the user gets the text back to try again.
        engine::Log::print("MessageModel: sendMessage refused, errorcode %d", errorCode);
        FriendEvents::get()->sendMessagesFailed(JSONHelper::optInt(arguments, "touid", -1),
                                                         JSONHelper::optString(arguments, "message"));
        return;
    }
    // The line is added and saved before the success event, so a listener that reads the
    // conversation finds it there.
    addUserMsg(JSONHelper::optString(arguments, "message"), JSONHelper::optInt(arguments, "touid", -1));
    FriendEvents::get()->sendMessagesSuccess();
}

void MessageModel::responseLoadMessage(const ordered_json& result)
{
    // Each load replaces the system messages, while lines from partners are added to the
    // conversations already held.
    clearSystemData();
    // Each touched conversation is written once, after the last of its lines.
    std::vector<int> touched;
    for (const ordered_json& row : elements(result)) {
        const int from = JSONHelper::optInt(row, "fromuid", -1);
        const int time = JSONHelper::optInt(row, "sendtime", -1);
        const std::string text = JSONHelper::optString(row, "message");
        // For a system row, "fromuid" is the key under which the viewed mark is looked up, not a
        // partner.
        if (JSONHelper::optInt(row, "type", -1) == kTypeSystem) {
            sysMessages_.push_back(std::make_unique<SysMessageData>(
                from, time, text, !LocalDataManager::getInstance()->isSysMsgViewed(from)));
        } else if (addMsgToList(kFromPartner, text, from, time) &&
                   std::find(touched.begin(), touched.end(), from) == touched.end()) {
            // Rows from 7, 9 and 7 leave 7 and 9 here, so two files are written. A partner whose
            // line was dropped does not get in, so getMessage below finds each id.
            touched.push_back(from);
        }
    }
    if (!touched.empty()) {
        sortMsgList();
        std::vector<std::pair<std::string, ordered_json>> files;
        for (const int uid : touched) {
            files.emplace_back(std::to_string(uid), conversationJson(*getMessage(uid)));
        }
        // One call for all files lets them share the parallel sync and the single flush of the
        // folder.
        saveJsons(files);
    }
    // Sent even when the reply brought no rows, so that whoever waits for the load learns it is
    // over.
    engine::NotificationCenter::getInstance()->postNotification(Messages::LOAD_MESSAGE_FINISH);
    FriendEvents::get()->refreshListTab(FriendEvents::TAB_MESSAGES);
    LobbyEvents::get()->checkShining();
}

void MessageModel::responseLoadHandResult(const ordered_json& results)
{
    const ordered_json& rows = elements(results);
    // An empty list changes nothing, and no event or LOAD_HAND_RESULT_FINISH goes out.
    if (rows.empty()) {
        return;
    }
    for (const ordered_json& row : rows) {
        // New results join those already held, and savetoLocal then writes the whole list, not
        // just the new rows.
        noFinishHandResult_.addNoFinishHandResult(readResult(row));
    }
    noFinishHandResult_.setHasNew(true);
    savetoLocal();
    FriendEvents::get()->refreshListTab(FriendEvents::TAB_MESSAGES);
    LobbyEvents::get()->checkShining();
    engine::NotificationCenter::getInstance()->postNotification(Messages::LOAD_HAND_RESULT_FINISH);
}

void MessageModel::savetoLocal(const MessageData& message)
{
    saveJson(std::to_string(message.getUid()), conversationJson(message));
}

void MessageModel::savetoLocal()
{
    ordered_json array = ordered_json::array();
    for (const NoFinishHandResult* result : noFinishHandResult_.getNoFinishHandResults()) {
        array.push_back(resultJson(*result));
    }
    saveJson(kResultsFileName, array);
}

void MessageModel::saveJson(const std::string& fileName, const ordered_json& array)
{
    saveJsons({{fileName, array}});
}

void MessageModel::saveJsons(const std::vector<std::pair<std::string, ordered_json>>& files)
{
    const std::string folder = getUserFolder();
    // Without a logged-in user nothing is written and the change lives in memory only.
    if (files.empty() || folder.empty() || !makeUserFolder(folder)) {
        return;
    }
    // The steps run in three passes: write all temporary files, sync them together, then rename.
    // Until its rename, a file's old content stays untouched under the real name.
    std::vector<Temporary> temporaries;
    for (const auto& file : files) {
        const std::string path = folder + "/" + file.first;
        // Lines are bytes as received; a stray invalid UTF-8 sequence must not stop the write.
        const std::string text = file.second.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        Descriptor written = writeTemporary(path + kTempSuffix, text);
        // A file that fails here does not hold up the others; its old version stays.
        if (written.get() >= 0) {
            temporaries.push_back({path, std::move(written)});
        } else {
            engine::Log::print("msg file not written: %s", path.c_str());
        }
    }
    syncAll(temporaries);
    for (Temporary& file : temporaries) {
        const std::string temporary = file.path + kTempSuffix;
        // Closed ahead of the test below, so it happens even when the sync failed.
        const bool closed = file.file.close();
        // The rename runs only after a good sync and a good close, and it swaps the old file for
        // the new one in one step. In every failing case the temporary file is removed.
        if (!file.synced || !closed || std::rename(temporary.c_str(), file.path.c_str()) != 0) {
            ::unlink(temporary.c_str());
            engine::Log::print("msg file not written: %s", file.path.c_str());
        }
    }
    // One flush of the folder covers every rename of the call.
    syncFolder(folder);
}

void MessageModel::removeFile(const std::string& fileName)
{
    const std::string path = getUserFolder() + "/" + fileName;
    for (const std::string& name : {path, path + kTempSuffix}) {
        // A missing file is no failure: the conversation may never have been saved, and a
        // temporary file is normally gone.
        if (::unlink(name.c_str()) != 0 && errno != ENOENT) {
            engine::Log::print("msg file not removed: %s", name.c_str());
        }
    }
}

ordered_json MessageModel::parseMsgFile(const std::string& bytes)
{
    uint32_t length = 0;
    // Too short even for the length word; the subtraction below relies on this test.
    if (bytes.size() < sizeof(length)) {
        return ordered_json();
    }
    // Copied rather than read through a cast pointer, which would need suitably aligned bytes.
    std::memcpy(&length, bytes.data(), sizeof(length));
    const std::size_t available = bytes.size() - sizeof(length);
    // Even an empty text counts its zero byte, so a length of 0 is not valid. A file cut short
    // fails the second test: a length of 3 with only 2 bytes after it gives null.
    if (length < 1 || length > available) {
        return ordered_json();
    }
    const char* text = bytes.data() + sizeof(length);
    // The text ends at its first zero byte, or at the stated length if there is none, so the
    // parser does not see the terminator or bytes after it.
    const void* zero = std::memchr(text, '\0', length);
    const char* end = zero != nullptr ? static_cast<const char*>(zero) : text + length;
    // With exceptions turned off, bad text yields a discarded value, which is not an array and so
    // becomes null. An intact "[]" stays an empty array, which callers can tell from damage.
    ordered_json array = ordered_json::parse(text, end, nullptr, false);
    return array.is_array() ? array : ordered_json();
}

void MessageModel::readMsgFromLocal()
{
    // Emptied before the folder is looked up, so nothing of a previous user remains when nobody is
    // logged in. System messages have no file and stay as they are.
    clearMessageData();
    noFinishHandResult_.clearAllData();
    const std::string folder = getUserFolder();
    if (folder.empty()) {
        return;
    }
    // mkdir leaves the mode of an existing folder alone, so the private mode is set again here.
    if (makeUserFolder(folder)) {
        ::chmod(folder.c_str(), kFolderMode);
    }
    // The folder is listed in no particular order, so the conversations come back in that order
    // too. A file that is skipped stays on disk and does not stop the rest.
    for (const std::string& name : getFileNamesInFolder(folder)) {
        const std::string path = folder + "/" + name;
        if (endsWith(name, kTempSuffix)) {
            // A write that never reached its rename; the file it was meant to replace is intact.
            ::unlink(path.c_str());
            engine::Log::print("msg temporary file removed: %s", name.c_str());
            continue;
        }
        // Both the results file and an unusable name give 0, which is why the next test looks at
        // the name again.
        const int id = name == kResultsFileName ? 0 : partnerOfFileName(name);
        if (id == 0 && name != kResultsFileName) {
            engine::Log::print("msg file name is no user id, skipped: %s", name.c_str());
            continue;
        }
        std::string bytes;
        if (!readWholeFile(path, bytes)) {
            engine::Log::print("msg file cannot be read, skipped: %s", name.c_str());
            continue;
        }
        const ordered_json array = parseMsgFile(bytes);
        if (array.is_null()) {
            engine::Log::print("msg file damaged, skipped: %s", name.c_str());
            continue;
        }
        readJson(id, array);
    }
}

void MessageModel::readJson(int id, const ordered_json& array)
{
    // Stored results are added without setting the new mark, so loading them does not make
    // hasNewMsg true.
    if (id == 0) {
        for (const ordered_json& row : array) {
            noFinishHandResult_.addNoFinishHandResult(readResult(row));
        }
        return;
    }
    // The new mark is not part of the file, so a conversation read back counts as seen.
    // addSingleMsg applies the cap again: a file with 35 lines would keep the last 30.
    auto message = std::make_unique<MessageData>(id);
    for (const ordered_json& row : array) {
        message->addSingleMsg(std::make_unique<SingleMsg>(JSONHelper::optInt(row, Constants::MSG_KEY_FROM, -1),
                                                          JSONHelper::optString(row, Constants::MSG_KEY_CONTENT),
                                                          JSONHelper::optInt(row, Constants::MSG_KEY_TIME, -1)));
    }
    // No search for an existing conversation is needed: the caller has emptied the list, and each
    // partner has just one possible file name.
    messages_.push_back(std::move(message));
}

std::string MessageModel::getUserFolder()
{
    const User* user = UserModel::getInstance()->getUser();
    // No user and a user without a valid id end in the same test and give an empty folder name.
    const int userId = user != nullptr ? user->getUserID() : -1;
    if (userId < 1) {
        return std::string();
    }
    // The parts are joined without a separator, so FOLDER_MESSAGE has to end in "/" for the user's
    // folder to lie inside it.
    return VespraUtil::getExternalPath() + Constants::FOLDER_MESSAGE + std::to_string(userId);
}

bool MessageModel::makeUserFolder(const std::string& folder)
{
    const std::string messages = VespraUtil::getExternalPath() + Constants::FOLDER_MESSAGE;
    std::error_code ignored;
    // The outer path may lack several levels and gets default permissions, unlike the two private
    // folders below it. An error is ignored here because mkdir then fails and reports it.
    std::filesystem::create_directories(VespraUtil::getExternalPath(), ignored);
    // The parent comes first, since makeFolder creates a single level.
    if (!makeFolder(messages) || !makeFolder(folder)) {
        engine::Log::print("msg folder cannot be made: %s", folder.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> MessageModel::getFileNamesInFolder(const std::string& folder)
{
    std::vector<std::string> names;
    // The directory is closed on every way out; a null handle does not reach closedir.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        engine::Log::print("open directory error");
        return names;
    }
    // The names are copied, as the next readdir may overwrite the entry, and gathered in full
    // before the caller starts to delete temporary files from the folder.
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        engine::Log::print("msg file name = %s", name.c_str());
        names.push_back(name);
    }
    return names;
}
