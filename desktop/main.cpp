// The desktop host: drives the engine's frame loop on the stepped clock.
//   quintara_host [--headless] [--frames N] [--screenshot out.png]

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Options {
    bool headless = false;
    long frames = 300;
    std::string screenshot;
};

bool parseFrames(const char* text, long& frames) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0) {
        return false;
    }
    frames = value;
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            if (!parseFrames(argv[++i], options.frames)) {
                std::fprintf(stderr, "quintara_host: --frames needs a count, got \"%s\"\n", argv[i]);
                return false;
            }
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: quintara_host [--headless] [--frames N] [--screenshot out.png]\n");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setView(engine::GLView::create("Quintara"));
    director->runWithScene(engine::Scene::create());
    for (long frame = 0; frame < options.frames && !director->isEnded(); ++frame) {
        director->mainLoop();
    }
    if (!options.screenshot.empty() && !director->saveFrameToPNG(options.screenshot)) {
        engine::Log::print("screenshot \"%s\" could not be written", options.screenshot.c_str());
        return 1;
    }
    engine::Log::print("host ran %llu frames%s", static_cast<unsigned long long>(director->getTotalFrames()),
                       options.headless ? " headless" : "");
    director->end();
    director->mainLoop();
    return 0;
}
