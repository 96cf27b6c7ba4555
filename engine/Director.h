#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

enum class Projection {
    TWO_D,
};

// Runs the frames of the one main thread. Time is whatever the caller passes to mainLoop(dt): the host
// passes measured frame times, tests step it.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // The director keeps a reference to the view.
    void setView(GLView* view);
    GLView* getView() const { return view_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    // The design size; zero without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Both take effect in the next frame, after its actions, without a transition; the old scene
    // leaves the stage and is cleaned up (its actions and scheduled calls end).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // A node drawn above the running scene and outside it, so that it leaves the scene untouched (the
    // desktop host's own question); null for none. The director keeps a reference to it.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_; }

    // A paused director runs no scheduled calls and no actions; scene changes still happen.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // A stopped frame loop makes mainLoop do nothing until it is started again.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // Ends the main loop: the next mainLoop call tears everything down (see purge).
    void end();
    // Immediately: the running scene leaves and is released, every action, scheduled call and listener
    // is dropped, the pool drains, the view is let go and the settings return to their first values.
    void purge();
    // True after an end (or purge) until a scene runs again.
    bool isEnded() const { return ended_; }

    // One frame: scheduled calls, then actions, then a pending scene change, then the pool drains.
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();
    uint64_t getTotalFrames() const { return totalFrames_; }

    // Draws the running scene with the view's design-to-window mapping (the desktop host passes its
    // window's renderer).
    void drawScene(Renderer& renderer);
    // The running scene drawn headless: RGBA pixels at the frame size; an empty image without a view.
    Image renderToImage();
    bool saveFrameToPNG(const std::string& path);
    float getDeltaTime() const { return deltaTime_; }

private:
    Director();
    void applyPendingScene();
    void resetSettings();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    GLView* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    Node* overlay_ = nullptr;
    Projection projection_ = Projection::TWO_D;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    bool purgePending_ = false;
    bool ended_ = false;
    double animationInterval_ = 1.0 / 60;
    uint64_t totalFrames_ = 0;
    std::unique_ptr<Renderer> offscreen_;
    float deltaTime_ = 0;
};

} // namespace engine
