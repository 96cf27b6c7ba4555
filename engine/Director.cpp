/*
 * Advances the program frame by frame and draws what is on stage. replaceScene and end only leave
 * a request, which a later mainLoop carries out; drawScene and renderToImage draw the current
 * state without advancing time. Scenes, view and overlay are kept alive by retain and release, and
 * the reference taken for nextScene_ passes on to runningScene_.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main (function-local singletons) still reach it.
    static Director* instance = new Director();
    return instance;
}

void Director::setView(GLView* view) {
    if (view == view_) {
        return;
    }
    if (view != nullptr) {
        view->retain();
    }
    if (view_ != nullptr) {
        view_->release();
    }
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ != nullptr ? view_->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
    return view_ != nullptr ? view_->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ != nullptr ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

// Null is ignored. Of two different scenes asked for in one frame the later wins, and the first is
// released without having entered.
void Director::replaceScene(Scene* scene) {
    if (scene == nullptr || scene == nextScene_) {
        return;
    }
    scene->retain();
    if (nextScene_ != nullptr) {
        nextScene_->release();
    }
    nextScene_ = scene;
    // Asking for a scene also takes back an end() that has not been carried out yet.
    ended_ = false;
    purgePending_ = false;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
}

void Director::setAnimationInterval(double seconds) {
    // Zero and negative values are ignored, since mainLoop() passes the interval on as its time
    // step.
    if (seconds > 0) {
        animationInterval_ = seconds;
    }
}

void Director::end() {
    purgePending_ = true;
}

void Director::applyPendingScene() {
    if (nextScene_ == nullptr) {
        return;
    }
    Scene* leaving = runningScene_;
    // Both pointers change before any callback, so the leaving scene's onExit already sees the new
    // running scene, and a replaceScene made there waits for the next frame.
    runningScene_ = nextScene_;
    nextScene_ = nullptr;
    // The scene now holds two references, one for running and one from replaceScene, so one is
    // given back.
    if (leaving == runningScene_) {
        leaving->release(); // asked to run the scene that runs: nothing changes
        return;
    }
    if (leaving != nullptr) {
        leaving->onExit();
        leaving->cleanup();
        leaving->release();
    }
    runningScene_->onEnter();
}

void Director::setOverlay(Node* overlay) {
    // Retaining first keeps the node alive when the current overlay is passed again: its count
    // goes from 1 to 2 and back to 1.
    if (overlay != nullptr) {
        overlay->retain();
    }
    if (overlay_ != nullptr) {
        overlay_->release();
    }
    overlay_ = overlay;
}

void Director::resetSettings() {
    projection_ = Projection::TWO_D;
    paused_ = false;
    animating_ = true;
    displayStats_ = false;
    animationInterval_ = 1.0 / 60;
    totalFrames_ = 0;
    deltaTime_ = 0;
}

void Director::purge() {
    purgePending_ = false;
    if (nextScene_ != nullptr) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    // The scene leaves while the managers still hold their entries, so its nodes can still take
    // themselves out; the sweeps below drop the rest.
    if (runningScene_ != nullptr) {
        Scene* leaving = runningScene_;
        runningScene_ = nullptr;
        leaving->onExit();
        leaving->cleanup();
        leaving->release();
    }
    setOverlay(nullptr);
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    AutoreleasePool::getInstance()->clear();
    setView(nullptr);
    resetSettings();
    ended_ = true;
}

void Director::mainLoop(float dt) {
    // Checked before animating_, so end() works on a stopped loop too.
    if (purgePending_) {
        purge();
        return;
    }
    // A stopped loop does not drain the pool either, so autoreleased objects wait until it starts
    // again.
    if (!animating_) {
        return;
    }
    deltaTime_ = dt;
    if (!paused_) {
        scheduler_->update(dt);
        actionManager_->update(dt);
    }
    // Swapped only after the scheduler and actions have returned, so a callback that calls
    // replaceScene does not lose its own scene while running. This and the frame count go on while
    // paused.
    applyPendingScene();
    ++totalFrames_;
    AutoreleasePool::getInstance()->clear();
}

void Director::mainLoop() {
    mainLoop(static_cast<float>(animationInterval_));
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame(Color4B(0, 0, 0, 255));
    if (view_ != nullptr) {
        renderer.setViewTransform(view_->getScaleX(), view_->getViewPortRect().origin);
    }
    if (runningScene_ != nullptr) {
        runningScene_->visit(renderer, AffineTransform::identity(), 255);
    }
    // Visited after the scene, so that it lies on top.
    if (overlay_ != nullptr) {
        overlay_->visit(renderer, AffineTransform::identity(), 255);
    }
    renderer.endFrame();
}

Image Director::renderToImage() {
    if (view_ == nullptr) {
        return Image();
    }
    const Size frame = view_->getFrameSize();
    const int width = int(frame.width), height = int(frame.height);
    // The offscreen renderer is reused while the frame size, cut to whole pixels, stays the same.
    // If creating one fails, offscreen_ is null and the next call tries again.
    if (!offscreen_ || offscreen_->getWidth() != width || offscreen_->getHeight() != height) {
        offscreen_ = Renderer::createOffscreen(width, height);
        if (!offscreen_) {
            return Image();
        }
    }
    drawScene(*offscreen_);
    return offscreen_->readPixels();
}

bool Director::saveFrameToPNG(const std::string& path) {
    const Image frame = renderToImage();
    // Returns false without trying to write when there is no valid image, as without a view.
    return frame.isValid() && frame.saveToPNG(path);
}

} // namespace engine
