#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Menu.h"

// A menu for the buttons of list cells: it takes a touch only inside its touch rectangle (world
// coordinates), so buttons of cells scrolled out of the visible part of a list cannot be pressed.
// Nothing is taken before the rectangle is set. Swallowing is chosen at creation.
class TabelViewMenu : public engine::Menu {
public:
    static TabelViewMenu* create(bool swallowTouches);
    static TabelViewMenu* create(const engine::Size& size, bool swallowTouches);

    bool init() override;
    bool initWithArray(const std::vector<engine::MenuItem*>& items) override;
    bool onTouchBegan(engine::Touch* touch) override;

    void setTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    const engine::Rect& getTouchRect() const { return touchRect_; }

protected:
    explicit TabelViewMenu(bool swallowTouches) : swallowTouches_(swallowTouches) {}

private:
    engine::Rect touchRect_;
    bool swallowTouches_;
};
