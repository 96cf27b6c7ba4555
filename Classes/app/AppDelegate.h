#pragma once

#include "engine/Application.h"

// The system's application object: sets up the view at launch and hands launch, background and
// foreground to the lifecycle steps.
class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
