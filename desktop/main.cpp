// The desktop host: stands in for the app's Android shell. It starts a JVM with the desktop Java
// side, which loads the library; runs the library's start hook and the launch; then drives the
// engine's frame loop at 60 fps in a 1024 x 614 window titled "Quintara" (mouse = touch, Escape = back
// key, focus loss = background, typing goes to the focused text box), or headless for a number of
// frames, at the same pace unless --fast. Without --web-service it talks to the built-in local
// servers, started for the run. The game's quit question is the host's, drawn in its window.
//                 [--facebook-id ID] [--facebook-token T] [--facebook-name N] [--facebook-gender G]
//                 [--facebook-outcome success|failure]
// The --facebook options script the stand-in account that the desktop's Facebook helper logs in as.
// --play N: the host plays by itself (guest login, play now, N hands, back to the lobby) and keeps a
// picture of each stage in the --shots folder (a fresh one in the data folder when not given).
//   quintara_host [--headless] [--fast] [--frames N] [--screenshot out.png] [--web-service URL] [--data DIR]
//                 [--play N [--shots DIR]]

#include "DesktopJvm.h"
#include "LocalServers.h"
#include "PlayThrough.h"
#include "QuitQuestion.h"
#include "TextInput.h"
#include "WindowTitle.h"

#include "app/StartHook.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/UserDefault.h"
#include "net/RequestController.h"
#include "utils/ExceptionHandler.h"

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    bool fast = false; // headless frames follow each other without waiting for their time
    long frames = -1; // until the window closes or the game ends
    std::string screenshot;
    std::string webService;
    std::string dataFolder;
    int playHands = 0; // a scripted play-through of this many hands
    std::string shots;
    // Java system properties, "key=value".
    std::vector<std::string> javaProperties;
};

// Host option -> the system property the desktop Facebook helper reads.
bool facebookProperty(const std::string& arg, std::string& key)
{
    static const char* const kKeys[] = {"id", "token", "name", "gender", "outcome"};
    for (const char* name : kKeys) {
        if (arg == std::string("--facebook-") + name) {
            key = std::string("quintara.facebook.") + name;
            return true;
        }
    }
    return false;
}

bool parseCount(const char* text, long& count)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0) {
        return false;
    }
    count = value;
    return true;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--frames" && hasValue) {
            if (!parseCount(argv[++i], options.frames)) {
                std::fprintf(stderr, "quintara_host: --frames needs a count, got \"%s\"\n", argv[i]);
                return false;
            }
        } else if (arg == "--play" && hasValue) {
            long hands = 0;
            if (!parseCount(argv[++i], hands) || hands < 1 || hands > 1000) {
                std::fprintf(stderr, "quintara_host: --play needs a number of hands, got \"%s\"\n", argv[i]);
                return false;
            }
            options.playHands = int(hands);
        } else if (arg == "--shots" && hasValue) {
            options.shots = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--web-service" && hasValue) {
            options.webService = argv[++i];
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (std::string key; hasValue && facebookProperty(arg, key)) {
            options.javaProperties.push_back(key + "=" + argv[++i]);
        } else {
            std::fprintf(stderr, "usage: quintara_host [--headless] [--fast] [--frames N] [--screenshot out.png] "
                                 "[--web-service URL] [--data DIR] [--play N [--shots DIR]] "
                                 "[--facebook-id|-token|-name|-gender|-outcome V]\n");
            return false;
        }
    }
    if (options.headless && options.frames < 0 && options.playHands == 0) {
        options.frames = 300;
    }
    return true;
}

std::filesystem::path executableFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::string defaultDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quintara";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/quintara";
}

std::string libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&quintaraStartHook), &info) == 0 || info.dli_fname == nullptr) {
        return "";
    }
    return std::filesystem::canonical(info.dli_fname).string();
}

std::string languageCode()
{
    const char* lang = std::getenv("LANG");
    return lang != nullptr && std::string(lang).rfind("zh", 0) == 0 ? "zh" : "en";
}

std::string dataFolder(const Options& options)
{
    return options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder;
}

void setUpFolders(const Options& options)
{
    const std::filesystem::path data = dataFolder(options);
    std::filesystem::create_directories(data / "app");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath((data / "app").string());
    files->setAssetRoot((executableFolder() / "assets").string());
}

void pointWebService(const Options& options)
{
    if (options.webService.empty()) {
        return;
    }
    RequestController::TransferSettings settings = RequestController::getInstance()->getTransferSettings();
    settings.url = options.webService;
    RequestController::getInstance()->setTransferSettings(settings);
}

// The window side: SDL events become touches, the back key, typing and background/foreground.
class Window {
public:
    // The game names its view "My Game"; on the desktop the window carries the game's own name, and
    // the same as its class, so that window tools find it.
    static constexpr const char* kTitle = "Quintara";

    bool open(const engine::GLView& view)
    {
        WindowTitle::setClass(kTitle);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::Log::print("desktop host: no display (%s)", SDL_GetError());
            return false;
        }
        const engine::Size size = view.getFrameSize();
        window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                   int(size.height), 0);
        if (window_ == nullptr) {
            engine::Log::print("desktop host: no window (%s)", SDL_GetError());
            return false;
        }
        // SDL starts with text input on; it runs only while a text box has the keyboard.
        SDL_StopTextInput();
        renderer_ = engine::Renderer::createForWindow(window_);
        // After the renderer, which may make the window anew.
        WindowTitle::apply(window_, kTitle);
        return renderer_ != nullptr;
    }
    ~Window()
    {
        renderer_.reset();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }
    // False once the window was closed.
    bool handleEvents()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                return false;
            }
            if (!question_.handle(event) && !text_.handle(event)) {
                handle(event);
                // A tap may have given a box the keyboard: the keys that follow it are typed.
                text_.follow();
            }
        }
        return true;
    }
    // After each frame's update: what the game asked of the window in it.
    void follow()
    {
        if (DesktopJvm::takeQuitQuestion()) {
            question_.ask();
        }
        text_.follow();
    }
    void draw() { engine::Director::getInstance()->drawScene(*renderer_); }

private:
    void handle(const SDL_Event& event)
    {
        engine::Director* director = engine::Director::getInstance();
        engine::EventDispatcher* input = director->getEventDispatcher();
        engine::Application* app = engine::Application::getInstance();
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            text_.touchBegan(world(event.button.x, event.button.y));
            input->dispatchTouchBegan(0, world(event.button.x, event.button.y));
            pressed_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) {
                input->dispatchTouchMoved(0, world(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            input->dispatchTouchEnded(0, world(event.button.x, event.button.y));
            pressed_ = false;
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                input->dispatchKeyReleased(engine::KeyCode::BACK);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !background_) {
                background_ = true;
                app->applicationDidEnterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && background_) {
                background_ = false;
                app->applicationWillEnterForeground();
            }
            break;
        default:
            break;
        }
    }
    static engine::Vec2 world(int x, int y)
    {
        return engine::Director::getInstance()->getView()->convertViewToWorld(engine::Vec2(float(x), float(y)));
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    TextInput text_;
    QuitQuestion question_;
    bool pressed_ = false;
    bool background_ = false;
};

bool bringUp(Options& options, LocalServers* servers)
{
    setUpFolders(options);
    engine::Application::setCurrentLanguageCode(languageCode());
    // Before the VM: HotSpot keeps a handler it finds and passes it the faults that are not its own.
    initExceptionHandler();
    const std::string classes = (executableFolder() / "desktop-classes").string();
    const std::string data = dataFolder(options);
    const std::string library = libraryPath();
    if (library.empty() || !DesktopJvm::start(classes, data, library, options.javaProperties)) {
        return false;
    }
    if (servers != nullptr) {
        options.webService = servers->waitForUrl();
        if (options.webService.empty()) {
            return false;
        }
    }
    pointWebService(options);
    quintaraStartHook();
    engine::Application* app = engine::Application::getInstance();
    if (app == nullptr) {
        engine::Log::print("desktop host: the library made no application");
        return false;
    }
    app->initGLContextAttrs();
    return app->applicationDidFinishLaunching();
}

// After each frame: false once the play-through (when there is one) is over.
bool playOn(PlayThrough* play)
{
    return play == nullptr || play->step();
}

// Both loops return the number of frames they ran: the director's own count starts again at its end.
long runHeadless(const Options& options, PlayThrough* play)
{
    using Clock = std::chrono::steady_clock;
    engine::Director* director = engine::Director::getInstance();
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(director->getAnimationInterval()));
    auto next = Clock::now();
    long frame = 0;
    while ((options.frames < 0 || frame < options.frames) && !director->isEnded()) {
        director->mainLoop();
        ++frame;
        if (!playOn(play)) {
            break;
        }
        if (!options.fast) {
            next += interval;
            std::this_thread::sleep_until(next);
        }
    }
    return frame;
}

long runWindow(const Options& options, Window& window, PlayThrough* play)
{
    using Clock = std::chrono::steady_clock;
    engine::Director* director = engine::Director::getInstance();
    const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
    auto next = Clock::now();
    long frame = 0;
    while ((options.frames < 0 || frame < options.frames) && !director->isEnded() && window.handleEvents()) {
        director->mainLoop();
        ++frame;
        if (director->isEnded() || !playOn(play)) {
            break;
        }
        window.follow();
        window.draw();
        next += std::chrono::duration_cast<Clock::duration>(interval);
        std::this_thread::sleep_until(next);
    }
    return frame;
}

std::string shotsFolder(const Options& options)
{
    if (!options.shots.empty()) {
        return options.shots;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "play-%Y%m%d-%H%M%S", std::localtime(&now));
    return (std::filesystem::path(dataFolder(options)) / stamp).string();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    // The local servers come up while the JVM starts.
    LocalServers servers;
    const bool local = options.webService.empty();
    if (local) {
        std::filesystem::create_directories(dataFolder(options));
        if (!servers.start((executableFolder() / "quintara_local_server").string(), dataFolder(options))) {
            return 1;
        }
    }
    if (!bringUp(options, local ? &servers : nullptr)) {
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    Window window;
    if (!options.headless && !window.open(*director->getView())) {
        return 1;
    }
    std::unique_ptr<PlayThrough> play;
    if (options.playHands > 0) {
        play = std::make_unique<PlayThrough>(options.playHands, shotsFolder(options));
    }
    const long frames = options.headless ? runHeadless(options, play.get()) : runWindow(options, window, play.get());
    engine::UserDefault::getInstance()->flush();
    if (!options.screenshot.empty() && !director->isEnded() && !director->saveFrameToPNG(options.screenshot)) {
        engine::Log::print("desktop host: screenshot \"%s\" not written", options.screenshot.c_str());
        return 1;
    }
    engine::Log::print("host ran %ld frames%s", frames, options.headless ? " headless" : "");
    if (play != nullptr && !play->succeeded()) {
        engine::Log::print("play-through: not finished; pictures in %s", play->getFolder().c_str());
        return 1;
    }
    return 0;
}
