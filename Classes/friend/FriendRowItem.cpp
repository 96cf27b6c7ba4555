/*
 * Supplies what list rows share: the cell's size, a dividing line and helpers to add and place
 * parts. A derived row runs init, adds its parts, then lays them out.
 */
#include "friend/FriendRowItem.h"

#include "engine/Geometry.h"
#include "engine/Scale9Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

FriendRowItem::~FriendRowItem() {
    ResourceManager::getInstance()->releaseResources(this);
}

bool FriendRowItem::init() {
    if (!TableViewCell::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(engine::Size(WIDTH, HEIGHT));
    // Only made here; the row must add it before layoutLine, which places it by its parent.
    line_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::friends::LINE, WIDTH, 2,
                                           engine::Rect(1, 1, 2, 1));
    return true;
}

void FriendRowItem::addChildren(std::initializer_list<engine::Node*> children) {
    for (engine::Node* child : children) {
        // Parts that could not be made are skipped, so callers may pass null.
        if (child != nullptr) {
            addChild(child);
        }
    }
}

void FriendRowItem::layoutLine() {
    if (line_ != nullptr) {
        LayoutUtil::layoutParentBottom(line_);
    }
}
