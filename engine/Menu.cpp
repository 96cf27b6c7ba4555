/*
 * Turns one touch at a time into a press on a child item. A retained listener forwards touches to
 * the handlers, which move between WAITING and TRACKING_TOUCH: began selects an item, moved
 * follows the finger, ended activates, cancelled only unselects. selectedItem_ is the item now
 * shown as pressed and changes through setSelectedItem(), which keeps its reference count
 * balanced.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

#include <algorithm>

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createWith(new Menu(), [&](Menu& menu) { return menu.initWithArray(items); });
}

Menu::~Menu() {
    setSelectedItem(nullptr);
    if (listener_ != nullptr) {
        listener_->release();
    }
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    enabled_ = true;
    const Size winSize = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(winSize);
    setPosition(Vec2(winSize.width / 2, winSize.height / 2));
    int z = 0;
    for (MenuItem* item : items) {
        // Null entries are skipped without using up a z-order.
        if (item != nullptr) {
            addChild(item, z++);
        }
    }
    setSelectedItem(nullptr);
    state_ = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    // Running the initialiser again keeps the existing listener, so each touch is not delivered
    // twice.
    if (listener_ == nullptr) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->retain();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
        listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
        listener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
        listener_->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    }
    return true;
}

void Menu::setSwallowTouches(bool swallow) {
    if (listener_ != nullptr) {
        listener_->setSwallowTouches(swallow);
    }
}

bool Menu::isSwallowTouches() const {
    return listener_ != nullptr && listener_->isSwallowTouches();
}

void Menu::setSelectedItem(MenuItem* item) {
    // The new item is retained before the old one is released, so passing the item already
    // selected cannot destroy it in between.
    if (item != nullptr) {
        item->retain();
    }
    if (selectedItem_ != nullptr) {
        selectedItem_->release();
    }
    selectedItem_ = item;
}

bool Menu::allAncestorsVisible() const {
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    // Walks the children backwards so that, where items overlap, the one later in the list wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // The touch is taken into the item's own space, where its rectangle starts at the origin,
        // so the item's position needs no separate handling.
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect(Vec2(), item->getContentSize()).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one touch is being tracked, a second is declined here.
    if (state_ != State::WAITING || !isVisible() || !enabled_ || !allAncestorsVisible()) {
        return false;
    }
    MenuItem* item = getItemForTouch(touch);
    if (item == nullptr) {
        return false;
    }
    setSelectedItem(item);
    state_ = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (state_ != State::TRACKING_TOUCH) {
        return;
    }
    // Sliding off every item gives null: the old item is unselected but tracking goes on, so the
    // finger can return or slide onto another item and press that one.
    MenuItem* item = getItemForTouch(touch);
    if (item == selectedItem_) {
        return;
    }
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
    }
    setSelectedItem(item);
    if (item != nullptr) {
        item->selected();
    }
}

void Menu::onTouchEnded(Touch* /*touch*/) {
    if (state_ != State::TRACKING_TOUCH) {
        return;
    }
    // The item's callback may remove the menu or the item.
    retain();
    MenuItem* item = selectedItem_;
    if (item != nullptr) {
        item->retain();
    }
    // The menu is back in its waiting state before activate() runs, so a callback finds it ready
    // for a new touch. The local reference keeps the item alive once the selection lets go of it.
    setSelectedItem(nullptr);
    state_ = State::WAITING;
    if (item != nullptr) {
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    if (state_ != State::TRACKING_TOUCH) {
        return;
    }
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
    }
    setSelectedItem(nullptr);
    state_ = State::WAITING;
}

void Menu::onExit() {
    // Leaving the scene mid-touch would otherwise keep the item pressed and the menu declining new
    // touches. The touch passed is null, so an override of onTouchCancelled() must not rely on it.
    if (state_ == State::TRACKING_TOUCH) {
        onTouchCancelled(nullptr);
    }
    Layer::onExit();
}

} // namespace engine
