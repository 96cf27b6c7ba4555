/*
 * Passes the engine's application events on to LifeCycle. At launch the view, its projection and
 * its design resolution are set up first, because LifeCycle::onCreate builds the first screen on
 * top of them.
 */
#include "app/AppDelegate.h"

#include "app/LifeCycle.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "utils/Screen.h"

void AppDelegate::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getView();
    // A view the director already has is reused; only a missing one is created.
    if (view == nullptr) {
        view = engine::GLView::create("My Game");
    }
    director->setView(view);
    director->setProjection(engine::Projection::TWO_D);

    const engine::Size frame = view->getFrameSize();
    // Screen works out the scaled design size from the real frame size, so it has to be
    // initialised between reading the frame and setting the resolution.
    const Screen* screen = Screen::init(frame.width, frame.height);
    view->setDesignResolutionSize(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight(),
                                  engine::ResolutionPolicy::NO_BORDER);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    LifeCycle::onCreate();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    LifeCycle::onPause();
}

void AppDelegate::applicationWillEnterForeground()
{
    LifeCycle::onResume();
}
