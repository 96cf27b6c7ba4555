#pragma once

#include "engine/MenuItem.h"

namespace engine {

// A menu item drawn by image nodes: the normal one, one shown while pressed and one shown while
// disabled (either may be nullptr; the normal image stands in). Any node serves as an image. The
// item takes the normal image's size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Callback callback);
    bool initWithImages(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image, int zOrder);
    void updateImagesVisibility();

    Node* normalImage_ = nullptr; // children of this item
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

} // namespace engine
