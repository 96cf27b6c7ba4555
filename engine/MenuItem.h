#pragma once

#include "engine/Node.h"

#include <functional>

namespace engine {

// A tappable node of a Menu. Its touch area is its content rectangle (in its own space, so scale and
// mirroring count).
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback);
    bool initWithCallback(Callback callback);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Calls the callback with this item as the sender when the item is enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
