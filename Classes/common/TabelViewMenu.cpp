/*
 * A menu that takes a touch only when it starts inside a set rectangle, so items scrolled out of a
 * list's view cannot be tapped. Both create functions share one path through init, which applies
 * the swallow setting.
 */
#include "common/TabelViewMenu.h"

#include "engine/Touch.h"

TabelViewMenu* TabelViewMenu::create(bool swallowTouches) {
    TabelViewMenu* menu = engine::createWith(new TabelViewMenu(swallowTouches), [](TabelViewMenu& m) { return m.init(); });
    if (menu != nullptr) {
        // Lets the anchor point count when the menu is positioned.
        menu->setIgnoreAnchorPointForPosition(false);
    }
    return menu;
}

TabelViewMenu* TabelViewMenu::create(const engine::Size& size, bool swallowTouches) {
    TabelViewMenu* menu = create(swallowTouches);
    if (menu != nullptr) {
        menu->setContentSize(size);
    }
    return menu;
}

bool TabelViewMenu::init() {
    return initWithArray({});
}

// The swallow setting is applied only once the base menu has been set up.
bool TabelViewMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
    if (!Menu::initWithArray(items)) {
        return false;
    }
    setSwallowTouches(swallowTouches_);
    return true;
}

// The rectangle must be in the same coordinates as the touch's getLocation; touches inside it get
// the usual menu handling.
bool TabelViewMenu::onTouchBegan(engine::Touch* touch) {
    // An empty rectangle holds no point: nothing is taken until one is set.
    if (touchRect_.size.width <= 0 || touchRect_.size.height <= 0 ||
        !touchRect_.containsPoint(touch->getLocation())) {
        return false;
    }
    return Menu::onTouchBegan(touch);
}
