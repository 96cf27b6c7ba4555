#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;

// Holds menu items and turns touches into taps on them. A touch is taken only when the menu is
// waiting, visible and enabled, every ancestor is visible and an enabled, visible item lies under it;
// the item is pressed while the touch stays on it and activated when the touch ends on it. The menu
// is window-sized, its anchor (the centre) ignored for position, placed at the window's centre.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <typename... Items>
    static Menu* create(Items*... items) {
        return createWithArray(std::vector<MenuItem*>{items...});
    }
    Menu() = default;
    ~Menu() override;

    bool init() override;
    // Items are added in order with rising z-orders.
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    // A swallowing menu (the default) keeps the touches it takes from the nodes below.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // The front-most enabled, visible item whose content rectangle holds the touch.
    MenuItem* getItemForTouch(const Touch* touch) const;
    bool allAncestorsVisible() const;

private:
    void setSelectedItem(MenuItem* item);

    bool enabled_ = true;
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr;          // retained while tracking
    EventListenerTouchOneByOne* listener_ = nullptr; // retained
};

} // namespace engine
