#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "net/BlockingQueue.h"
#include "net/Command.h"
#include "net/RequestResult.h"
#include "net/RequestTask.h"

class RequestControllerObserver;

// The client side of the web service: commands queue up on the main thread, leave in batches once
// per frame, are posted one at a time by a single worker, and their replies are dispatched on the
// main thread on a later frame.
class RequestController {
public:
    static const char* const LOGIN_COMMAND;
    static const char* const BATCH_COMMAND;

    // How the worker talks HTTP. Read by the worker at the start of each transfer.
    struct TransferSettings {
        std::string url;
        long connectTimeoutSeconds = 15;
        long lowSpeedLimitBytes = 1;
        long lowSpeedTimeSeconds = 20;
        // A peer trickling bytes just above the low-speed limit must not hold the worker for ever.
        long transferTimeoutMs = 60000;
        std::size_t maxReplyBytes = 4u << 20;
    };

    // The session's side of the replies. The models and the login controller that own each part set
    // it when they are made; an unset hook is skipped.
    // Worker thread, under the hooks' lock: the user id and session id a batch carries.
    using IdentitySource = std::function<void(int& userId, std::string& sessionId)>;
    using LoginReplied = std::function<void(RequestTask* task, const nlohmann::ordered_json& envelope)>;
    using LoginFailed = std::function<void(RequestTask* task)>;
    using FlagHandler = std::function<void(int flags)>;

    static RequestController* getInstance();

    // Any thread; the setter waits for a read in progress, so the source's owner may unset it and go.
    void setLoginIdentitySource(IdentitySource source);
    void setLoginHandlers(LoginReplied replied, LoginFailed failed);
    void setFlagHandler(FlagHandler handler);
    // The login screen's loading batch, loaded or failed.
    void setLoginDataHandlers(std::function<void()> loaded, std::function<void()> failed);

    void setVersion(int version);
    int getVersion() const;

    // Any thread.
    void addCommand(RequestControllerObserver* observer, const char* className, const char* method,
                    const nlohmann::ordered_json& arguments);
    void loginAsync(const nlohmann::ordered_json& fields);
    // Takes ownership.
    void addRequestTask(RequestTask* task);

    // Called by the frame pump, in this order, once per frame.
    void handleResponsesInGLThread();
    void sendCommandsAsync();

    void reset();

    int getServerTime() const;
    void setServerTime(int serverSeconds);
    using Clock = std::function<int64_t()>;
    // The local clock the server time runs on: the wall clock in milliseconds unless set. Main thread.
    void setClock(Clock clock);

    void setTransferSettings(const TransferSettings& settings);
    TransferSettings getTransferSettings() const;

    // Dispatch of one outcome; takes nothing over (the caller deletes the result).
    void handleResponseInGLThread(RequestResult* result);
    // URL-decodes every string value inside the node, at any depth.
    static void decodeJson(nlohmann::ordered_json& node);
    // The compact JSON text of a task's request (before URL encoding).
    std::string generateRequest(RequestTask* task);

    // Ends the worker after its current transfer; the process never needs it, tests and exit do.
    void stopWorker();

    ~RequestController();
    RequestController(const RequestController&) = delete;
    RequestController& operator=(const RequestController&) = delete;

private:
    RequestController();

    void run();
    int postRequest(const std::string& body);
    void addResponse(int error, RequestTask* task);
    void clear();
    int64_t localSeconds() const;
    void pushTask(RequestTask* task);
    void dispatchFailure(RequestTask* task);
    void dispatchBatch(RequestTask* task, const nlohmann::ordered_json& envelope);

    BlockingQueue<RequestTask*> taskQueue_;
    BlockingQueue<RequestResult*> resultQueue_;
    BlockingQueue<Command*> commandQueue_;
    std::atomic<int64_t> serverTimeOffset_{0};
    Clock clock_;
    std::atomic<int> version_{0};
    std::atomic<unsigned> generation_{0};

    mutable std::mutex settingsMutex_;
    TransferSettings settings_;

    struct SessionHooks {
        IdentitySource identity;
        LoginReplied loginReplied;
        LoginFailed loginFailed;
        FlagHandler flags;
        std::function<void()> loginDataLoaded;
        std::function<void()> loginDataFailed;
    };
    SessionHooks sessionHooks() const;
    mutable std::mutex hooksMutex_;
    SessionHooks hooks_;

    // Touched by the worker only.
    std::string replyBuffer_;

    std::mutex workerMutex_;
    std::thread worker_;
};
