/*
 * Prepares the process once for the whole test binary, then a fresh window and logo screen for
 * each test. A global GoogleTest environment makes a temporary folder, points the engine's file
 * access at it and runs the start hook while a log sink collects its lines; startLog, dumpFolder
 * and dumpFiles read what that left behind. AppFixture then drives the engine by hand: time passes
 * when a test runs frames, each with a given step. The managers and models are process-wide
 * singletons, so SetUp and TearDown quit screens and run out pending switches to keep one test's
 * state from reaching the next.
 */
#include "app/AppFixture.h"

#include "app/LayerSwitchManager.h"
#include "app/LobbyDialogBuilders.h"
#include "app/StartHook.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "net/RequestController.h"
#include "socket/DeskRequestSender.h"
#include "socket/RequestResponseManager.h"
#include "utils/LocalDataManager.h"
#include "model/FlagModel.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "resources/RUtils.h"
#include "utils/Screen.h"
#include "support/FramePump.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace apptest {
namespace {

// Function-local static, built on first use, so static initialization order does not matter. The
// environment's log sink appends to it, and startLog hands out a reference to this same vector.
std::vector<std::string>& startLines()
{
    static std::vector<std::string> lines;
    return lines;
}

// Empty until the environment's SetUp stores the path. The string stays set after the folder
// object is destroyed.
std::string& folder()
{
    static std::string path;
    return path;
}

// One writable folder for the binary, the build's placeholder pictures, and the library started
// through its hook before anything else, as the host starts it.
class AppEnvironment : public ::testing::Environment {
public:
    // GoogleTest calls this before the first test. The writable path and asset root are set before
    // the hook, so code started by it already finds the temporary folder.
    void SetUp() override
    {
        temporary_ = std::make_unique<testsupport::TemporaryFolder>("app");
        folder() = temporary_->path();
        engine::FileUtils::getInstance()->setWritablePath(folder());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        std::mutex mutex;
        // The sink holds a reference to the mutex on this stack frame, so it has to be removed
        // before SetUp returns. The lock keeps appends whole if lines come from several threads.
        engine::Log::setSink([&mutex](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            startLines().push_back(line);
        });
        quintaraStartHook();
        // Ends the capture right after the hook, so later log lines do not mix in; the start hook
        // test expects exactly one line.
        engine::Log::setSink(nullptr);
        // The launch's registrations, for the suites that drive the models without a launch.
        LoginManager::getInstance();
        HallAutoShowManager::getInstance();
        DeskRequestSender::install();
        LobbyDialogBuilders::install();
        RUtils::getInstance()->init();
    }
    // Destroys the folder object while the tests are being wound up, not during static
    // destruction.
    void TearDown() override { temporary_.reset(); }

private:
    std::unique_ptr<testsupport::TemporaryFolder> temporary_;
};

// The initializer does the work: it registers the environment before main runs the tests.
// GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

const std::vector<std::string>& startLog()
{
    return startLines();
}

std::string dumpFolder()
{
    return folder();
}

// Looks at the folder's top level and matches the extension exactly as ".dmp". The order of the
// names is unspecified, and a missing folder makes the iterator throw.
std::vector<std::string> dumpFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".dmp") {
            names.push_back(name);
        }
    }
    return names;
}

// The language is chosen before screens are built, and the window is opened before a scene runs in
// it. Derived fixtures must call this before they use director, which is null until then.
void AppFixture::SetUp()
{
    engine::Application::setCurrentLanguageCode("en");
    director = engine::Director::getInstance();
    testsupport::PhoneWindow::open(director);
    // As the launch does: the table screen lays itself out on the measured screen.
    Screen::init(1024, 614);
    director->runWithScene(engine::Scene::create());
    // A frame of zero length lets the director take up the empty scene without moving time on.
    director->mainLoop(0);
    // The poller acts only when a test steps its clock.
    FlagModel::getInstance()->useSteppedClock();
    // Every run starts at the logo; screens kept by earlier tests are forgotten the system's way.
    HallManager::getInstance()->quit();
    // Both managers drop their screens before the logo is requested, so no layer from an earlier
    // test is still held when the new one comes up.
    MainGameManager::getInstance()->quit();
    VespraManager::getInstance()->startLogoAct();
    // The request for the logo is carried out by the switch manager's update, and the frame after
    // it makes the new scene the running one. UpdaterManager is not started here, hence the call
    // by hand.
    LayerSwitchManager::getInstance()->update(kFrame);
    director->mainLoop(kFrame);
}

// Derived fixtures call this last, after taking away their own clocks, sinks and updater.
void AppFixture::TearDown()
{
    // A test may end with the app paused, and a paused director runs no frames, so the loops below
    // would make no progress without these two calls.
    director->resume();
    director->startAnimation();
    // Runs until the current slide ends, but for at most 240 frames, which is four seconds of
    // stepped time, so a switch that never finishes cannot hang the binary.
    for (int i = 0; i < 240 && LayerSwitchManager::getInstance()->onAnimation(); ++i) {
        LayerSwitchManager::getInstance()->update(kFrame);
        director->mainLoop(kFrame);
    }
    // Two more slides' worth, for switches still waiting behind the last one.
    for (int i = 0; i < 120; ++i) {
        LayerSwitchManager::getInstance()->update(kFrame);
        director->mainLoop(kFrame);
    }
    // Comes last because the loops above still need the running scene. Afterwards the director has
    // no view, and the next SetUp opens one.
    director->purge();
}

// Runs the engine loop and nothing else: screen switches move on only if the test has started
// UpdaterManager or updates LayerSwitchManager itself. A count of zero or less does nothing.
void AppFixture::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i) {
        director->mainLoop(dt);
    }
}

// The limit and the pause are real time, while each step moves the engine by one sixtieth of a
// second. Stepped time and wall time therefore differ, and animations may run faster or slower
// than on a screen.
bool AppFixture::framesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                             std::chrono::microseconds pause)
{
    return testsupport::pumpUntil([this] { frames(1); }, done, limit, pause);
}

// The table is left before its connection is reset, and the web service session follows once the
// socket is down.
void AppFixture::leaveTheServers()
{
    MainGameManager::getInstance()->quit();
    RequestResponseManager::getInstance()->reset();
    // The disconnect is not immediate, so frames run until it shows. The wait is capped at five
    // seconds, after which the clean-up goes on either way.
    framesUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }, std::chrono::seconds(5));
    RequestController::getInstance()->reset();
    UpdaterManager::getInstance()->stop();
    drainNotices();
    // Stores zero as the configuration version, so a version saved by one test does not carry over
    // to the next.
    LocalDataManager::getInstance()->saveConfigVersion(0);
}

// The value -1 means an empty queue. The loop ends because each call to frontNotificationProceed
// takes the front notice off.
void AppFixture::drainNotices()
{
    HallManager* hall = HallManager::getInstance();
    while (hall->getFrontNotification() != -1) {
        hall->frontNotificationProceed();
    }
}

// Gives null when no scene is running or the scene is empty, as with the bare scene from SetUp.
// Otherwise it is the last child, so a test comparing pointers also notices when a screen was
// rebuilt.
engine::Node* AppFixture::runningLayer() const
{
    engine::Scene* scene = running();
    return scene != nullptr && !scene->getChildren().empty() ? scene->getChildren().back() : nullptr;
}

} // namespace apptest
