/*
 * Builds the shared fixture of the net tests: a scripted web peer, one ordered event list and a
 * request pipeline that is reset around each test. Observer calls, notifications and chosen log
 * lines all end up in events(), so one list tells what happened and in which order. Tests move the
 * pipeline by running frames, either one at a time or through the waiting helpers. SetUp installs
 * the log sink, the transfer settings and the notification observers, and TearDown removes the
 * sink and the observers again.
 */
#include "net/NetTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "app/LobbyDialogBuilders.h"
#include "app/VespraManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "manager/HallAutoShowManager.h"
#include "manager/LoginManager.h"
#include "model/FlagModel.h"
#include "model/GameDeskModel.h"
#include "model/LoginModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "resources/Messages.h"
#include "socket/DeskRequestSender.h"
#include "support/FramePump.h"
#include "support/TemporaryFolder.h"
#include "support/WebMarker.h"

namespace nettest {

namespace {

// Guards the list below, which the log sink fills from whichever thread writes a line.
std::mutex logMutex;
std::vector<std::string> logged;

const char* const kObservedNotifications[] = {
    Messages::NETWORK_ERROR, Messages::REQUEST_TIMEOUT, Messages::SESSION_INVALID,
    Messages::SERVER_INVALID, Messages::FORCE_UPGRADE, Messages::SERVER_CUSTOM_STR,
};

// Only its address matters: it is the key under which SetUp adds the observers and TearDown
// removes them.
int observerTag;

// The login controller's log lines stand for its outcomes in the event list.
const std::pair<const char*, const char*> kLoginOutcomes[] = {
    {"LoginManager: login failed", "login:failed"},
    {"LoginManager: asking before the guest account is replaced", "login:bind"},
    {"LoginManager: login data loaded, entering the lobby", "login:loaded"},
};

} // namespace

void Events::add(const std::string& event)
{
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
}

// Returns a copy, so the caller can walk it without the lock while other threads go on adding.
std::vector<std::string> Events::all() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

bool Events::contains(const std::string& event) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& e : events_) {
        if (e == event) {
            return true;
        }
    }
    return false;
}

void Events::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

// One list for the whole process, built on first use. SetUp has to empty it, or a test would see
// the events of the one before.
Events& events()
{
    static Events instance;
    return instance;
}

std::vector<std::string> logLines()
{
    std::lock_guard<std::mutex> lock(logMutex);
    return logged;
}

// The results and flags have no lock, unlike the event list, so the callbacks must run on the
// thread that reads them. An event reads like "obs:ok:getFlag".
void RecordingObserver::requestResponsed(const Command* command, const Json& result, int flagsValue, int)
{
    results.push_back(result);
    flags.push_back(flagsValue);
    events().add(name_ + ":ok:" + command->getMethod());
}

void RecordingObserver::requestFailed(const Command* command)
{
    events().add(name_ + ":failed:" + command->getMethod());
}

peer::WebServicePeer& webPeer()
{
    static peer::WebServicePeer instance;
    return instance;
}

std::string NetTest::writableFolder()
{
    // Made once and kept until the process ends, so all tests are given the same path.
    static const testsupport::TemporaryFolder folder("quintara-net");
    return folder.path();
}

void NetTest::SetUp()
{
    // What the app makes at its start, before any login.
    LoginManager::getInstance();
    HallAutoShowManager::getInstance();
    DeskRequestSender::install();
    LobbyDialogBuilders::install();
    engine::Log::setSink([](const std::string& line) {
        for (const auto& [text, event] : kLoginOutcomes) {
            // The match is on the whole line. If LoginManager words one of these lines
            // differently, no event is added and the tests waiting for it run into their time-out.
            if (line == text) {
                events().add(event);
            }
        }
        std::lock_guard<std::mutex> lock(logMutex);
        logged.push_back(line);
    });
    {
        // The block releases the mutex before the calls below. A line logged while it was held
        // would make the sink lock the same non-recursive mutex again.
        std::lock_guard<std::mutex> lock(logMutex);
        logged.clear();
    }
    engine::FileUtils::getInstance()->setWritablePath(writableFolder());

    // The poller acts only when a test steps its clock, off the lobby and any private desk; a whole
    // period with polling off starts it on an idle wait.
    FlagModel* flags = FlagModel::getInstance();
    flags->onPause();
    flags->useSteppedClock();
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    VespraManager::getInstance()->setCurLayerId(LAYER_ID_LOGIN);
    GameDeskModel::getInstance()->setDeskType(0);

    RequestController* controller = RequestController::getInstance();
    // Fields not set here keep their defaults, so limits changed by an earlier test do not carry
    // over.
    RequestController::TransferSettings settings;
    settings.url = webPeer().url();
    settings.connectTimeoutSeconds = 2;
    settings.transferTimeoutMs = 10000;
    controller->setTransferSettings(settings);
    controller->setVersion(7);
    controller->reset();

    // Cleared after the steps above, so that traffic or events they caused do not count towards
    // the test.
    webPeer().resetScript();
    webPeer().clearReceived();
    events().clear();


    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObservedNotifications) {
        // The callback outlives this loop, so it keeps its own copy of the name.
        const std::string note = name;
        center->addObserver(&observerTag, [note](const engine::NotificationCenter::Payload& payload) {
            // get_if gives null when the payload is not a string; the event is then "note:" and
            // the name alone, otherwise the text follows after a colon.
            const std::string* text = std::get_if<std::string>(&payload);
            events().add("note:" + note + (text ? ":" + *text : std::string()));
        }, name);
    }
}

void NetTest::TearDown()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(&observerTag);
    FlagModel::getInstance()->onPause();
    webPeer().resetScript();
    RequestController::getInstance()->reset();
    // Removed last, so lines logged during the steps above still reach the sink.
    engine::Log::setSink({});
}

void NetTest::frame()
{
    // Replies go first, so a command that an observer queues while handling one can leave in the
    // same frame.
    RequestController::getInstance()->handleResponsesInGLThread();
    RequestController::getInstance()->sendCommandsAsync();
}

bool NetTest::pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Guarantees at least one frame, even if the condition already holds on entry.
    frame();
    return testsupport::pumpUntil(frame, done, std::chrono::milliseconds(timeoutMs), std::chrono::microseconds(500));
}

void NetTest::webBarrier()
{
    testsupport::WebMarker::queue();
    ASSERT_TRUE(pumpUntil([] { return testsupport::WebMarker::answered(); }));
}

void NetTest::loginAsGuest(int userId, const std::string& sessionId)
{
    webPeer().setLoginResult(
        {{"errorcode", 0}, {"userid", userId}, {"sessionid", sessionId}, {"time", 1700000000}, {"isnew", 0}});
    LoginModel::getInstance()->loginAsGuest();
    // A failed ASSERT_TRUE returns from this helper only; the failure is recorded but the calling
    // test goes on.
    ASSERT_TRUE(pumpUntil([] { return events().contains("login:loaded"); }));
    // Drops this login's own traces, so that a test's checks start with its own traffic.
    events().clear();
    webPeer().clearReceived();
}

std::vector<std::string> NetTest::receivedMethods()
{
    std::vector<std::string> methods;
    for (const Json& command : testsupport::WebMarker::commandsReceived(webPeer())) {
        methods.push_back(command.value("method", ""));
    }
    return methods;
}

} // namespace nettest
