/*
 * Shows one possible receiver of a gift and tells whether that player is ticked. setInfo loads the
 * player, ticks the box and shows the node. Taps on the box and taps on the button beside it both
 * end in GameDialogManager::changeSelectPlayer. The node's width follows the name, so layout has
 * to run after each change of name.
 */
#include "gamedialog/SendGiftPlayerNode.h"

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/SelectImgButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "manager/GameDialogManager.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kHeight = 35;
constexpr float kAvatarSize = 35;
constexpr float kCheckScale = 0.7f;
constexpr float kGap = 5;
constexpr float kNameWidth = 95;

} // namespace

SendGiftPlayerNode* SendGiftPlayerNode::create()
{
    return engine::createWith(new SendGiftPlayerNode(), [](SendGiftPlayerNode& node) { return node.init(); });
}

bool SendGiftPlayerNode::init()
{
    using namespace TextureConstants::image::en::hallscene::privateroom;
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0, 0.5f));
    checkBox_ = SelectImgButton::create(PRIVATE_CREATE_DRAW_A, PRIVATE_CREATE_DRAW_B, PRIVATE_CREATE_DRAW_AF,
                                        PRIVATE_CREATE_DRAW_BF, [this] { selectCallback(); },
                                        [this] { unSelectCallback(); });
    headIcon_ = HeadIconNode::create(kAvatarSize);
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 20, 0xFFFFFF));
    menu_ = VespraUtil::createMenu();
    // The width of 1 is provisional; layout sets the real one from the name.
    touchBtn_ = BaseButton::create([this](engine::Ref* sender) { addTouchCallback(sender); },
                                   engine::Size(1, kHeight));
    if (checkBox_ == nullptr || headIcon_ == nullptr || nameLabel_ == nullptr || menu_ == nullptr ||
        touchBtn_ == nullptr) {
        return false;
    }
    checkBox_->setScale(kCheckScale);
    addChild(checkBox_);
    addChild(headIcon_);
    addChild(nameLabel_);
    menu_->addChild(touchBtn_);
    addChild(menu_);
    // Hidden until setInfo finds a player, so isSelected is false from the start.
    setVisible(false);
    layout();
    return true;
}

void SendGiftPlayerNode::setInfo(int playerId)
{
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr) {
        // Back to the initial value, so an unknown id does not leave the previous receiver stored.
        playerId_ = -1;
        setVisible(false);
        return;
    }
    playerId_ = playerId;
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), player->getIcon(), player->getFacebookID(), 1);
    VespraUtil::limitName(nameLabel_, player->getPlayerName(), kNameWidth);
    checkBox_->setSelected(true);
    // Must follow limitName, because the width is measured from the name as it is finally shown.
    layout();
    setVisible(true);
}

// A box that is still ticked does not count while the node is hidden, so an owner can drop a
// target just by hiding it.
bool SendGiftPlayerNode::isSelected() const
{
    return isVisible() && checkBox_->isSelected();
}

// The notice carries no state, so ticking and unticking send the same one and the new state is
// read through isSelected.
void SendGiftPlayerNode::selectCallback()
{
    GameDialogManager::getInstance()->changeSelectPlayer();
}

void SendGiftPlayerNode::unSelectCallback()
{
    GameDialogManager::getInstance()->changeSelectPlayer();
}

void SendGiftPlayerNode::addTouchCallback(engine::Ref*)
{
    // The box is flipped before the notice goes out, so that whoever reads the ticks in response
    // sees the new state.
    checkBox_->setSelected(!checkBox_->isSelected());
    GameDialogManager::getInstance()->changeSelectPlayer();
}

void SendGiftPlayerNode::layout()
{
    const float checkWidth = checkBox_->getContentSize().width * kCheckScale;
    // The 45 equals the avatar's 35 plus two gaps of 5 and has to change along with those
    // constants. A box 40 wide scales to 28; with a name of 80 the node is 28 + 45 + 80 = 153
    // wide, and the touch button gets the remaining 125.
    const float width = checkWidth + 45 + nameLabel_->getContentSize().width;
    setContentSize(engine::Size(width, kHeight));
    menu_->setContentSize(getContentSize());
    LayoutUtil::layoutParentCenter(menu_);
    // The button leaves out the box's width, so a tap on the box is handled by the box alone and
    // does not flip it twice.
    touchBtn_->setContentSize(engine::Size(width - checkWidth, kHeight));
    LayoutUtil::layoutParentLeft(checkBox_);
    LayoutUtil::layoutRight(headIcon_, checkBox_, kGap);
    LayoutUtil::layoutRight(nameLabel_, headIcon_, kGap);
    LayoutUtil::layoutParentRight(touchBtn_);
}
