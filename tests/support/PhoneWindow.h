#pragma once

#include "engine/Director.h"
#include "engine/GLView.h"

namespace testsupport {

// The phone's 1024 x 614 window, at its design size, handed to the director.
class PhoneWindow {
public:
    static void open(engine::Director* director, const char* title = "test")
    {
        engine::GLView* view = engine::GLView::create(title);
        view->setFrameSize(1024, 614);
        view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
        director->setView(view);
    }
};

} // namespace testsupport
