#pragma once

#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "resources/RUtils.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

// The look tools' window: the phone's 1024 x 614 screen in English over an empty layer, and the
// frames run before each picture is saved.
class LookWindow {
public:
    static constexpr float FRAME = 1.0f / 60;

    // Reads pictures from `assets`, writes under `output`; returns the layer the dialogs go on.
    static engine::Layer* open(const std::string& assets, const std::string& output, const char* title)
    {
        engine::FileUtils::getInstance()->setAssetRoot(assets);
        engine::FileUtils::getInstance()->setWritablePath(output + "/");
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create(title);
        view->setFrameSize(1024, 614);
        view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
        director->setView(view);
        engine::Layer* layer = engine::Layer::create();
        director->runWithScene(VespraUtil::scene(layer));
        director->mainLoop(0);
        return layer;
    }

    static void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->mainLoop(FRAME);
        }
    }

    // Runs the frames, then saves the screen and says where.
    static bool save(int frames, const std::string& path)
    {
        run(frames);
        const bool saved = engine::Director::getInstance()->saveFrameToPNG(path);
        std::printf(saved ? "wrote %s\n" : "could not write %s\n", path.c_str());
        return saved;
    }
};
