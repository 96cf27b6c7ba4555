/*
 * Lays two pictures and a touch menu over each other and shows the picture that matches selected_.
 * A touch reaches btnCallback through the button in the menu, which flips the flag, redraws and
 * then calls the owner; setSelected stores and redraws without the call. Both setters use child
 * pointers unchecked, so init must have succeeded first.
 */
#include "friend/SelectToDeleteBtn.h"

#include <utility>

#include "common/BaseButton.h"
#include "common/TabelViewMenu.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

namespace friends = TextureConstants::image::en::hallscene::friends;

SelectToDeleteBtn* SelectToDeleteBtn::create(Callback callback)
{
    // The lambda refers to the callback parameter itself, so it must run before create returns.
    return engine::createWith(new SelectToDeleteBtn(),
                              [&callback](SelectToDeleteBtn& box) { return box.init(std::move(callback)); });
}

SelectToDeleteBtn::~SelectToDeleteBtn()
{
    // Passes the same pointer that createSprite was given, so the sprites are released under the
    // owner they were requested for.
    ResourceManager::getInstance()->releaseResources(this);
}

bool SelectToDeleteBtn::init(Callback callback)
{
    if (!Node::init()) {
        return false;
    }
    callback_ = std::move(callback);
    ResourceManager* resources = ResourceManager::getInstance();
    unselected_ = resources->createSprite(this, friends::DELETE_A);
    selectedSprite_ = resources->createSprite(this, friends::DELETE_B);
    if (unselected_ == nullptr || selectedSprite_ == nullptr) {
        return false;
    }
    setContentSize(unselected_->getContentSize());
    button_ = BaseButton::create([this](engine::Ref* sender) { btnCallback(sender); }, getContentSize());
    menu_ = TabelViewMenu::create(getContentSize(), true);
    if (button_ == nullptr || menu_ == nullptr) {
        return false;
    }
    menu_->addChild(button_);
    addChild(unselected_);
    addChild(selectedSprite_);
    addChild(menu_);
    for (engine::Node* part : {static_cast<engine::Node*>(unselected_), static_cast<engine::Node*>(selectedSprite_),
                               static_cast<engine::Node*>(menu_)}) {
        LayoutUtil::layoutParentCenter(part);
    }
    // The button is left out of the loop above because its parent is menu_, not this node.
    LayoutUtil::layoutParentCenter(button_);
    showState();
    return true;
}

void SelectToDeleteBtn::setSelected(bool selected)
{
    selected_ = selected;
    showState();
}

void SelectToDeleteBtn::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
}

void SelectToDeleteBtn::btnCallback(engine::Ref*)
{
    selected_ = !selected_;
    // Flag and pictures change before the owner hears of it, so a callback that reads isSelected()
    // gets the new state.
    showState();
    if (callback_) {
        callback_();
    }
}

void SelectToDeleteBtn::showState()
{
    unselected_->setVisible(!selected_);
    selectedSprite_->setVisible(selected_);
}
