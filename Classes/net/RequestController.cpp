/*
 * Sends requests to the web service one at a time and hands the replies back on the main thread.
 * Commands gather in commandQueue_, sendCommandsAsync() packs them into a batch task, run() posts
 * tasks on the worker thread, and handleResponsesInGLThread() delivers the results to observers
 * and hooks. Tasks carry the generation in which they were queued, so that replies to batches from
 * before a reset are dropped. Hooks and transfer settings have a mutex each, because the worker
 * reads from both while other threads may set them.
 */
#include "net/RequestController.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/CurlEasy.h"
#include "net/GeneralRequestTask.h"
#include "net/LoginRequestTask.h"
#include "net/ReplySink.h"
#include "net/RequestControllerObserver.h"
#include "net/WebErrorCode.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/JSONHelper.h"
#include "utils/VespraUtil.h"

using nlohmann::ordered_json;

const char* const RequestController::LOGIN_COMMAND = "Login.processLogin";
const char* const RequestController::BATCH_COMMAND = "Command.sendCommand";

namespace {

// With this many tasks waiting, sendCommandsAsync() leaves commands in their queue for a later
// batch.
constexpr unsigned kMaxWaitingTasks = 2;
constexpr int kMaxCommandsPerBatch = 50;

// libcurl's global state must exist before any thread makes an easy handle.
void initTransferLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void postNotification(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

} // namespace

RequestController* RequestController::getInstance()
{
    static RequestController instance;
    return &instance;
}

RequestController::RequestController()
{
    settings_.url = Constants::SERVER_URL;
    initTransferLibraryOnce();
    // Started last, because run() may begin at once and needs the settings and libcurl's global
    // state in place.
    worker_ = std::thread([this] { run(); });
}

RequestController::~RequestController()
{
    // The worker has to end first; otherwise it could still take tasks and push results while the
    // queues are emptied.
    stopWorker();
    clear();
}

void RequestController::stopWorker()
{
    std::lock_guard<std::mutex> lock(workerMutex_);
    if (!worker_.joinable()) {
        return;
    }
    // Null is the stop signal for run(). A transfer under way is finished first, so join() can
    // wait as long as that transfer takes.
    taskQueue_.push(nullptr);
    worker_.join();
}

void RequestController::setVersion(int version)
{
    version_ = version;
}

int RequestController::getVersion() const
{
    return version_;
}

void RequestController::setTransferSettings(const TransferSettings& settings)
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    settings_ = settings;
}

RequestController::TransferSettings RequestController::getTransferSettings() const
{
    std::lock_guard<std::mutex> lock(settingsMutex_);
    // Returned by value, so one request keeps one consistent set even if the settings change while
    // it runs.
    return settings_;
}

void RequestController::setLoginIdentitySource(IdentitySource source)
{
    // The worker calls this hook while holding the same mutex, so once the setter returns the
    // previous source is no longer running.
    std::lock_guard<std::mutex> lock(hooksMutex_);
    hooks_.identity = std::move(source);
}

void RequestController::setLoginHandlers(LoginReplied replied, LoginFailed failed)
{
    std::lock_guard<std::mutex> lock(hooksMutex_);
    hooks_.loginReplied = std::move(replied);
    hooks_.loginFailed = std::move(failed);
}

void RequestController::setFlagHandler(FlagHandler handler)
{
    std::lock_guard<std::mutex> lock(hooksMutex_);
    hooks_.flags = std::move(handler);
}

void RequestController::setLoginDataHandlers(std::function<void()> loaded, std::function<void()> failed)
{
    std::lock_guard<std::mutex> lock(hooksMutex_);
    hooks_.loginDataLoaded = std::move(loaded);
    hooks_.loginDataFailed = std::move(failed);
}

// A copy: a handler may make a model that sets its own hook.
RequestController::SessionHooks RequestController::sessionHooks() const
{
    std::lock_guard<std::mutex> lock(hooksMutex_);
    return hooks_;
}

void RequestController::addCommand(RequestControllerObserver* observer, const char* className,
                                   const char* method, const ordered_json& arguments)
{
    // The queue holds a bare pointer; the batch that takes the command, or clear(), frees it.
    commandQueue_.push(new Command(observer, className, method, arguments));
}

void RequestController::loginAsync(const ordered_json& fields)
{
    pushTask(new LoginRequestTask(LOGIN_COMMAND, fields));
}

void RequestController::addRequestTask(RequestTask* task)
{
    pushTask(task);
}

void RequestController::pushTask(RequestTask* task)
{
    // Stamped before the push, since the worker may take the task at once.
    task->setGeneration(generation_);
    taskQueue_.push(task);
}

void RequestController::sendCommandsAsync()
{
    if (taskQueue_.size() >= kMaxWaitingTasks) {
        return;
    }
    std::unique_ptr<GeneralRequestTask> batch;
    Command* command = nullptr;
    // With 120 commands queued, no task waiting and the worker busy, two calls queue batches of 50
    // each and a third leaves the last 20 until the worker has taken a task.
    for (int count = 0; count < kMaxCommandsPerBatch && commandQueue_.tryFront(command); ++count) {
        commandQueue_.pop();
        if (!batch) {
            batch = std::make_unique<GeneralRequestTask>(BATCH_COMMAND);
        }
        batch->addCommand(command);
    }
    if (batch) {
        pushTask(batch.release());
    }
}

void RequestController::handleResponsesInGLThread()
{
    RequestResult* result = nullptr;
    while (resultQueue_.tryFront(result)) {
        std::unique_ptr<RequestResult> owned(resultQueue_.pop());
        handleResponseInGLThread(owned.get());
    }
}

void RequestController::reset()
{
    clear();
}

void RequestController::clear()
{
    engine::Log::print("clear");
    // A batch already with the worker answers later; its reply belongs to the old session.
    ++generation_;
    // The worker may take a task between a look and a take: only non-blocking takes here.
    RequestTask* task = nullptr;
    while (taskQueue_.tryPop(task)) {
        delete task;
    }
    Command* command = nullptr;
    while (commandQueue_.tryPop(command)) {
        delete command;
    }
    RequestResult* result = nullptr;
    while (resultQueue_.tryPop(result)) {
        delete result;
    }
}

int64_t RequestController::localSeconds() const
{
    return (clock_ ? clock_() : CurrentTimeMillis::get()) / 1000;
}

void RequestController::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

int RequestController::getServerTime() const
{
    // In 64 bits: a far-off server clock, or local time past 2038, must not wrap.
    const int64_t seconds = localSeconds() + serverTimeOffset_;
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void RequestController::setServerTime(int serverSeconds)
{
    // A reply without a usable clock leaves the last good one.
    if (serverSeconds <= 0) {
        return;
    }
    // Only the difference is kept: server 1000 against local 940 stores 60, and at local 950
    // getServerTime() returns 1010.
    serverTimeOffset_ = static_cast<int64_t>(serverSeconds) - localSeconds();
}

void RequestController::run()
{
    for (;;) {
        RequestTask* task = taskQueue_.pop();
        if (task == nullptr) {
            return;
        }
        const std::string body = VespraUtil::UrlEncode(generateRequest(task));
        task->increRetryTimes();
        engine::Log::print("php before sent");
        const int code = postRequest(body);
        engine::Log::print("php after sent");
        // Every transfer error becomes -1; the exact libcurl code appears only in the log.
        addResponse(code == 0 ? 0 : -1, task);
    }
}

int RequestController::postRequest(const std::string& body)
{
    const TransferSettings settings = getTransferSettings();
    CurlEasy handle;
    if (!handle) {
        return -1;
    }
    std::unique_ptr<curl_slist, CurlListDeleter> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"));
    // Without this the new reply would be added to the previous one, which would also count
    // against the size cap.
    replyBuffer_.clear();
    ReplySink sink{&replyBuffer_, settings.maxReplyBytes};

    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    // libcurl keeps only the pointer, so the body must stay alive until curl_easy_perform()
    // returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReplySink::append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    // These two options give up a transfer that stays below the byte rate for the given number of
    // seconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedLimitBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedTimeSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.transferTimeoutMs);
    // Keeps libcurl's timeouts from using signals, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        engine::Log::print("connect error: %d (%s)\n", static_cast<int>(code), handle.errorText(code));
    }
    return static_cast<int>(code);
}

void RequestController::addResponse(int error, RequestTask* task)
{
    // After an error the buffer may hold part of a reply, so it is not passed on.
    resultQueue_.push(new RequestResult(error, task, error == 0 ? replyBuffer_ : std::string()));
}

std::string RequestController::generateRequest(RequestTask* task)
{
    engine::Log::print("requri = %s", task->getReqUri().c_str());
    ordered_json root = ordered_json::object();
    root["tUri"] = task->getReqUri();
    if (task->getReqUri() == LOGIN_COMMAND) {
        // The URI alone decides the cast. A task with this URI must be a LoginRequestTask and any
        // other a GeneralRequestTask, also when it comes in through addRequestTask().
        root["args"] = static_cast<LoginRequestTask*>(task)->getArguments();
        return root.dump();
    }
    const auto* batch = static_cast<GeneralRequestTask*>(task);
    engine::Log::print("commands size = %ld", static_cast<long>(batch->getCommands().size()));
    int userId = -1;
    std::string sessionId;
    {
        // The source runs on the worker thread under this lock, so it must not call a hook setter,
        // which locks the same mutex. Without a source the batch goes out as user -1 with an empty
        // session id.
        std::lock_guard<std::mutex> lock(hooksMutex_);
        if (hooks_.identity) {
            hooks_.identity(userId, sessionId);
        }
    }
    ordered_json args = ordered_json::object();
    args["version"] = std::to_string(getVersion());
    args["client"] = "1";
    args["userid"] = std::to_string(userId);
    args["sessionid"] = sessionId;
    ordered_json commands = ordered_json::array();
    for (const auto& command : batch->getCommands()) {
        ordered_json entry = ordered_json::object();
        // The reply is keyed by this id; dispatchBatch() uses it to find each command's own
        // result.
        entry["cid"] = command->getCommandID();
        entry["class"] = command->getClassName();
        entry["method"] = command->getMethod();
        entry["args"] = command->getArguments();
        commands.push_back(std::move(entry));
    }
    args["commands"] = std::move(commands);
    root["args"] = std::move(args);
    return root.dump();
}

void RequestController::decodeJson(ordered_json& node)
{
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        // Texts without either sign are left alone. The decoded text is complete before the node
        // that holds the original is overwritten.
        if (text.find_first_of("%+") != std::string::npos) {
            node = VespraUtil::UrlDecode(text);
        }
    } else if (node.is_structured()) {
        // Visits values only; the keys of an object stay as they came.
        for (auto& child : node) {
            decodeJson(child);
        }
    }
}

void RequestController::handleResponseInGLThread(RequestResult* result)
{
    RequestTask* task = result->getRequestTask();
    const bool isLogin = task->getReqUri() == LOGIN_COMMAND;
    // Only batches are dropped: a login reply is delivered even when clear() has run since it was
    // queued.
    if (!isLogin && task->getGeneration() != generation_) {
        engine::Log::print("drop reply of a batch sent before reset");
        return;
    }
    if (result->getError() != 0) {
        dispatchFailure(task);
        return;
    }
    ordered_json root = JSONHelper::parseBounded(result->getResult(), "web-service reply");
    // Only logged; the code inside "result" decides what happens.
    if (JSONHelper::optInt(root, "errorcode", -1) != 0) {
        engine::Log::print("jsonError!");
    }
    ordered_json envelope;
    if (root.is_object() && root.contains("result")) {
        envelope = std::move(root["result"]);
    }
    decodeJson(envelope);
    // A reply without "result" leaves the envelope null, and the code falls back to -1 rather than
    // 0, so it is not taken for a success.
    const int code = JSONHelper::optInt(envelope, "errorcode", -1);
    // For these codes neither the login handlers nor the observers are called. A text from the
    // server wins over the fixed notification for the code.
    if (code == WebErrorCode::SESSION_INVALID || code == WebErrorCode::SERVER_INVALID ||
        code == WebErrorCode::FORCE_UPGRADE) {
        const std::string message = JSONHelper::optString(envelope, "errormsg");
        if (!message.empty()) {
            engine::NotificationCenter::getInstance()->postNotification(Messages::SERVER_CUSTOM_STR, message);
        } else if (code == WebErrorCode::SESSION_INVALID) {
            postNotification(Messages::SESSION_INVALID);
        } else if (code == WebErrorCode::SERVER_INVALID) {
            postNotification(Messages::SERVER_INVALID);
        } else {
            postNotification(Messages::FORCE_UPGRADE);
        }
        return;
    }
    if (isLogin) {
        // Any other code, success or not, goes to the login handler, which has to check the
        // envelope itself.
        if (const LoginReplied replied = sessionHooks().loginReplied) {
            replied(task, envelope);
        }
        return;
    }
    if (code != 0) {
        // The login screen waits for the loading batch: it must hear of the failure.
        if (static_cast<GeneralRequestTask*>(task)->getIsLoginLoadData()) {
            dispatchFailure(task);
        } else {
            postNotification(Messages::REQUEST_TIMEOUT);
        }
        return;
    }
    dispatchBatch(task, envelope);
}

void RequestController::dispatchFailure(RequestTask* task)
{
    if (task->getReqUri() == LOGIN_COMMAND) {
        if (const LoginFailed failed = sessionHooks().loginFailed) {
            failed(task);
        }
    } else {
        const auto* batch = static_cast<GeneralRequestTask*>(task);
        for (const auto& command : batch->getCommands()) {
            if (command->getObserver() != nullptr) {
                command->getObserver()->requestFailed(command.get());
            }
        }
        const std::function<void()> loginDataFailed = sessionHooks().loginDataFailed;
        if (batch->getIsLoginLoadData() && loginDataFailed) {
            loginDataFailed();
        }
    }
    postNotification(Messages::NETWORK_ERROR);
}

void RequestController::dispatchBatch(RequestTask* task, const ordered_json& envelope)
{
    const auto* batch = static_cast<GeneralRequestTask*>(task);
    const ordered_json& results = JSONHelper::member(envelope, "result");
    const int flags = JSONHelper::optInt(envelope, "noticeevent", -1);
    const int time = JSONHelper::optInt(envelope, "time", -1);
    // Set before the observers run, so that getServerTime() already follows this reply; a missing
    // time arrives as -1 and is ignored.
    setServerTime(time);
    for (const auto& command : batch->getCommands()) {
        // Results sit two levels down: "result" in the root, "result" again in the envelope, then
        // the command id.
        const ordered_json& own = JSONHelper::member(results, command->getCommandID().c_str());
        if (command->getObserver() != nullptr) {
            command->getObserver()->requestResponsed(command.get(), own, flags, time);
        }
    }
    if (const FlagHandler handler = sessionHooks().flags) {
        // Called for every successful batch, with -1 when the reply has no "noticeevent".
        handler(flags);
    }
    const std::function<void()> loginDataLoaded = sessionHooks().loginDataLoaded;
    // Comes last, after the observers have taken their parts of the loading batch.
    if (batch->getIsLoginLoadData() && loginDataLoaded) {
        loginDataLoaded();
    }
}
