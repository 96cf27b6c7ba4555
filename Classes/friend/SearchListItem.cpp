/*
 * Shows one found user with an Add button that is enabled only for someone who is not yet a
 * friend. init builds the parts empty, setInfo fills them and keeps the id, and addCallback sends
 * the request with that id. The button sits in a menu, to which the list hands the row's touch
 * area through setTouchRect.
 */
#include "friend/SearchListItem.h"

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "model/AddFriendData.h"
#include "model/FriendModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

constexpr float kNameWidth = 700;

} // namespace

SearchListItem* SearchListItem::create()
{
    return createRow(new SearchListItem());
}

bool SearchListItem::init()
{
    // Must come first: the content size and line_ used below are not set in this class.
    if (!FriendRowItem::init()) {
        return false;
    }
    headIcon_ = HeadIconNode::create(44);
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 25, 0xFFFFFF));
    const LabelData add(RUtils::getInstance()->getString(R::string::add), TextureConstants::fonts::SWISSB, 20,
                        Size(0, -1), 0xFF000000, 0xFFFFFF);
    addButton_ = BaseButton::create(en::btn::GREEN_A, en::btn::GREEN_B, en::btn::GREEN_C,
                                    [this](engine::Ref* sender) { addCallback(sender); }, en::gamescene::playerinfo::ADD,
                                    &add, 30, 30, 3, 3, Size());
    menu_ = TabelViewMenu::create(getContentSize(), false);
    if (headIcon_ == nullptr || nameLabel_ == nullptr || addButton_ == nullptr || menu_ == nullptr) {
        return false;
    }
    menu_->addChild(addButton_);
    addChildren({headIcon_, nameLabel_, menu_, line_});
    layout();
    return true;
}

void SearchListItem::layout()
{
    LayoutUtil::layout(headIcon_, 0, 0.5f, this, 0, 0.5f, true, 29, 2);
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 11, 0);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layout(addButton_, 0.5f, 0.5f, menu_, 1, 0.5f, true, -90, 0);
    layoutLine();
}

void SearchListItem::setInfo(const AddFriendData& user)
{
    userId_ = user.getUserID();
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), user.getIcon(), user.getFacebookID(), 1);
    VespraUtil::limitName(nameLabel_, user.getName(), kNameWidth);
    // Sets the state both ways, so filling the row again also undoes the disabling done by
    // addCallback.
    addButton_->setEnabled(!FriendModel::getInstance()->isFriend(userId_));
    // The name was empty when init placed the parts, so they are placed again with its real size.
    layout();
}

void SearchListItem::addCallback(engine::Ref*)
{
    // Disabled before the request goes out, so a second tap on this row does not send another. It
    // stays so until setInfo runs again.
    addButton_->setEnabled(false);
    FriendModel::getInstance()->addFriend(userId_);
}

void SearchListItem::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
}
