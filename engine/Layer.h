#pragma once

#include "engine/KeyCode.h"
#include "engine/Node.h"

namespace engine {

class EventListenerKeyboard;
class Touch;

// A window-sized node (anchor in the centre, ignored for position) with overridable input handlers.
// The touch handlers do nothing here: a subclass registers its own touch listener that calls them.
class Layer : public Node {
public:
    static Layer* create();
    Layer() = default;
    ~Layer() override;
    bool init() override;

    // While enabled and running, every key release reaches onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const;

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    virtual void onKeyReleased(KeyCode key);

private:
    EventListenerKeyboard* keyboardListener_ = nullptr; // retained
};

} // namespace engine
