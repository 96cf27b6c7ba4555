#pragma once

#include <functional>

#include "engine/Layer.h"

namespace engine {
class ActionInterval;
class Menu;
class MenuItem;
} // namespace engine

class CloseOperatorLayer;
class ShadowSprite;

// The base of every modal dialog: a dimming shade (z 0), the animation node (z 1) that holds all the
// dialog shows and is the only part that moves, a menu for its buttons inside it, and an input
// blocker (z 101) that swallows every touch while an animation runs. isShow changes when an
// animation starts. A visible dialog takes the touches its own controls leave, and the back key
// hides it unless the blocker says no (the lobby's message box is up).
class BaseDialog : public engine::Layer {
public:
    static constexpr float ZOOM_IN_INTERVAL = 0.2f;
    static constexpr float ZOOM_OUT_INTERVAL = 0.2f;
    static constexpr float MOVE_UP_INTERVAL = 0.5f;
    static constexpr float MOVE_DOWN_INTERVAL = 0.5f;
    static constexpr float MOVE_LEFT_INTERVAL = 0.2f;
    static constexpr float MOVE_RIGHT_INTERVAL = 0.2f;

    ~BaseDialog() override;
    // The rule that holds the back key back from every dialog, set by the controller above the
    // dialogs that knows it (the lobby's). Main thread only.
    static void setBackKeyBlocker(std::function<bool()> blocker);

    // Subclasses call it first in their own init.
    bool init() override;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool getIsShow() const;
    virtual void setIsShow(bool isShow);
    // The point (world coordinates) lies inside the dialog's own bounding box.
    virtual bool inArea(const engine::Vec2& point) const;
    virtual void layout();
    virtual void hideFinished();
    virtual void showFinished();
    virtual void setBeforeShow();

    bool onTouchBegan(engine::Touch* touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    void setAnimationNode(const engine::Size& size, const engine::Vec2& anchor);
    void setAnimationNodePosOffset(float dx, float dy);
    void addToAnimationNode(engine::Node* node, int zOrder);
    void addBtn(engine::MenuItem* item);
    void setShadowMaxOpacity(int opacity);
    void showShadow();
    void hideShadow();

    void showImmediately();
    void hideImmediately();
    void showZoomIn();
    void hideZoomOut();
    void showMoveUp();
    void hideMoveDown();
    void showMoveDown();
    void hideMoveUp();
    void showMoveRight();
    void hideMoveLeft();
    void showMoveLeft();
    void hideMoveRight();

    void animationStart(bool show);
    void animationEnd(bool show);
    // true hides the input blocker, false shows it.
    void setEnableOperator(bool enable);
    // The point (world coordinates) lies inside the animation node's bounding box.
    bool inAnimationNode(const engine::Vec2& point) const;

    engine::Node* getAnimationNode() const { return animationNode_; }
    engine::Menu* getMenu() const { return menu_; }
    ShadowSprite* getShadow() const { return shadow_; }
    CloseOperatorLayer* getInputBlocker() const { return inputBlocker_; }
    bool isShowing() const { return showing_; }
    bool isHiding() const { return hiding_; }

protected:
    BaseDialog() = default;

    void registerTouch();
    void createBaseItems();
    void createShadow();

private:
    void runShowAnimation(engine::ActionInterval* motion, float duration);
    void runHideAnimation(engine::ActionInterval* motion, float duration);
    bool beginShow();
    bool beginHide();

    bool isShow_ = false;
    ShadowSprite* shadow_ = nullptr;            // child, z 0
    engine::Node* animationNode_ = nullptr;     // child, z 1
    engine::Menu* menu_ = nullptr;              // child of the animation node
    CloseOperatorLayer* inputBlocker_ = nullptr; // child, z 101
    bool showing_ = false;
    bool hiding_ = false;
};
