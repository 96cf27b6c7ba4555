/*
 * Builds a pop-up panel from two background halves, a friend list and an invite button. Creation
 * makes each piece, checks it and then places it; setShowLeft can later move the seam between the
 * halves and runs the layout again. On opening, the ticks are cleared before the zoom, and the
 * list is refilled once the zoom has finished. The button hands the ticked ids to the desk model
 * and then hides the dialog.
 */
#include "gamedialog/PrivateInviteDialog.h"

#include <initializer_list>
#include <vector>

#include "common/BaseButton.h"
#include "engine/Scale9Sprite.h"
#include "model/GameDeskModel.h"
#include "privateroom/PrivateRoomFriendsListTab.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(298, 434);
// The two widths must add up to kSize.width, 50 + 248 = 298: setShowLeft gives one of them to the
// left half and the remainder to the right.
constexpr float kNarrow = 50;
constexpr float kWide = 248;
const engine::Rect kBgInsets(12, 25, 12, 20);
constexpr float kListHeight = 334;
constexpr float kSliderGap = 12;

} // namespace

PrivateInviteDialog* PrivateInviteDialog::create()
{
    return engine::createWith(new PrivateInviteDialog(), [](PrivateInviteDialog& dialog) { return dialog.init(); });
}

bool PrivateInviteDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setContentSize(kSize);
    // The pivot starts at 50 / 298, about 0.17 of the width, to match the narrow left half built
    // in initItems and the initial showLeft_.
    setAnimationNode(kSize, engine::Vec2(kNarrow / kSize.width, 1));
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool PrivateInviteDialog::initItems()
{
    using TextureConstants::image::en::gamescene::dialog::BG;
    using namespace TextureConstants::image::en::gamescene::fantasy;
    bgLeft_ = VespraUtil::createScale9Sprite(BG, kNarrow, kSize.height, kBgInsets);
    bgRight_ = VespraUtil::createScale9Sprite(BG, kWide, kSize.height, kBgInsets);
    line_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::hallscene::privateroom::PRIVATE_CREATE_LINE,
                                           266, 2, engine::Rect(1, 1, 2, 1));
    friendList_ = PrivateRoomFriendsListTab::createListTab(kListHeight, kSliderGap);
    const LabelData caption(RUtils::getInstance()->getString(R::string::invite), TextureConstants::fonts::SWISSB, 36,
                            engine::Size(0, -1), 0x000000, 0xFFFFFF);
    inviteBtn_ = BaseButton::create(BTN_A, BTN_B, BTN_C, [this](engine::Ref* sender) { inviteCallback(sender); },
                                    &caption, 3, engine::Size());
    // A piece that could not be created stops init here, before the lines below use it.
    for (engine::Node* node : std::initializer_list<engine::Node*>{bgLeft_, bgRight_, line_, friendList_, inviteBtn_}) {
        if (node == nullptr) {
            return false;
        }
    }
    // Both halves use the same picture, so the right one is mirrored.
    bgRight_->setScaleX(-1);
    addToAnimationNode(bgLeft_, 0);
    addToAnimationNode(bgRight_, 0);
    addToAnimationNode(line_, 1);
    addToAnimationNode(friendList_, 1);
    addBtn(inviteBtn_);
    return true;
}

void PrivateInviteDialog::layout()
{
    BaseDialog::layout();
    LayoutUtil::layoutParentLeft(bgLeft_);
    LayoutUtil::layoutRight(bgRight_, bgLeft_);
    LayoutUtil::layoutParentBottom(inviteBtn_, 0, 8);
    // The line is placed from the button's top edge, so the button has to be placed first.
    LayoutUtil::layout(line_, 0.5f, 0, inviteBtn_, 0.5f, 1, false, 0, 5);
    LayoutUtil::layoutParentBottom(friendList_, -13, 81);
}

// The seam between the halves sits over the invite button, and the panel grows from its top.
void PrivateInviteDialog::setShowLeft(bool left)
{
    showLeft_ = left;
    // Left gives halves of 50 and 248; right gives 248 and 50, with the seam at 248 / 298, about
    // 0.83.
    const float first = left ? kNarrow : kWide;
    bgLeft_->setPreferredSize(engine::Size(first, kSize.height));
    bgRight_->setPreferredSize(engine::Size(kSize.width - first, kSize.height));
    setAnimationNode(kSize, engine::Vec2(first / kSize.width, 1));
    layout();
}

void PrivateInviteDialog::show()
{
    friendList_->unSelectedAllFriends();
    showZoomIn();
}

void PrivateInviteDialog::hide()
{
    hideZoomOut();
}

void PrivateInviteDialog::showFinished()
{
    BaseDialog::showFinished();
    friendList_->refreshList();
}

void PrivateInviteDialog::refreshFriendList()
{
    friendList_->refreshList();
}

void PrivateInviteDialog::inviteCallback(engine::Ref* /*sender*/)
{
    const std::vector<int> ids = friendList_->getInviteIds();
    // With nobody ticked no request is made, but the dialog still closes.
    if (!ids.empty()) {
        GameDeskModel::getInstance()->addInviteRequest(ids);
    }
    hide();
}
