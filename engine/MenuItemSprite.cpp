/*
 * Shows one of up to three child nodes according to the enabled and selected flags kept by
 * MenuItem. A changed picture or flag leads to updateImagesVisibility, which picks the picture
 * afresh from the current state, so pictures and flags can be set in any order. The slots are
 * plain pointers: the reference that keeps a picture alive is the one its parent holds.
 */
#include "engine/MenuItemSprite.h"

namespace engine {
namespace {

// Only one state picture shows at a time; all lie below whatever else the item carries (an icon, a
// label), so a state set later never covers them.
constexpr int kImageZ = -1;

} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       Callback callback) {
    return createWith(new MenuItemSprite(), [&](MenuItemSprite& item) {
        return item.initWithImages(normalImage, selectedImage, disabledImage, std::move(callback));
    });
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Callback callback) {
    return create(normalImage, selectedImage, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                    Callback callback) {
    if (!initWithCallback(std::move(callback))) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    // The pictures are children, so without cascading a tint or opacity set on the item would not
    // reach them.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int zOrder) {
    // Going on with the same node would remove it first, which could drop its last reference
    // before it is added back.
    if (image == slot) {
        return;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = image;
    if (image != nullptr) {
        // With its bottom-left corner at the origin, the picture starts where the item's content
        // rectangle does.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image, zOrder);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image, kImageZ);
    setContentSize(image != nullptr ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kImageZ);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image, kImageZ);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled wins over selected: an item that is both shows disabledImage_, or normalImage_ if
    // there is none. When the choice comes out null, the loop below hides the pictures that exist.
    Node* shown = normalImage_;
    if (!isEnabled()) {
        shown = disabledImage_ != nullptr ? disabledImage_ : normalImage_;
    } else if (isSelected() && selectedImage_ != nullptr) {
        shown = selectedImage_;
    }
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace engine
