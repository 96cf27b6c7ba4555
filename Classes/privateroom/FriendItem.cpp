/*
 * Builds one row of the invite list and fills it from a friend record. init makes the four
 * children and leaves the row unticked, and setInfoData can then be called to give it a friend.
 * The list later reads the user id and the tick flag back from the row, so the row itself holds
 * the user's choice.
 */
#include "privateroom/FriendItem.h"

#include <initializer_list>

#include "common/HeadIconNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/FriendData.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kHeadSize = 44;
constexpr float kNameWidth = 120;

} // namespace

FriendItem* FriendItem::create()
{
    return engine::createWith(new FriendItem(), [](FriendItem& item) { return item.init(); });
}

bool FriendItem::init()
{
    using namespace TextureConstants::image::en::hallscene::privateroom;
    if (!TableViewCell::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    box_ = ResourceManager::getInstance()->createSprite(this, PRIVATE_CREATE_DRAW_SA);
    mark_ = ResourceManager::getInstance()->createSprite(this, PRIVATE_CREATE_DRAW_SB);
    headIcon_ = HeadIconNode::create(kHeadSize);
    nameLabel_ = VespraUtil::createLabel(
        LabelData("", Constants::DEFAULT_FONT, 20, engine::Size(0, -1), 0x000000, 0xFFFFFF));
    for (engine::Node* part : std::initializer_list<engine::Node*>{box_, mark_, headIcon_, nameLabel_}) {
        if (part == nullptr) {
            return false;
        }
        addChild(part);
    }
    layout();
    showSelected(false);
    return true;
}

void FriendItem::layout()
{
    // Each part is placed against the one before it: box on the row, mark and avatar on the box,
    // name on the avatar. Moving a line above its reference would use a stale position.
    LayoutUtil::layout(box_, 0.5f, 0.5f, this, 0, 0.5f, true, 25, 0);
    LayoutUtil::layoutCenter(mark_, box_);
    LayoutUtil::layout(headIcon_, 0, 0.5f, box_, 1, 0.5f, false, 15, 0);
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 7, 0);
}

void FriendItem::setInfoData(const FriendData* friendData)
{
    if (friendData == nullptr) {
        return;
    }
    setUid(friendData->getUserID());
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), friendData->getIcon(), friendData->getFacebookID(), 1);
    VespraUtil::limitName(nameLabel_, friendData->getName(), kNameWidth);
    layout();
}

void FriendItem::showSelected(bool selected)
{
    // The flag and the two sprites change together here; setIsSelected alone would leave the old
    // picture on screen.
    setIsSelected(selected);
    mark_->setVisible(selected);
    box_->setVisible(!selected);
}
