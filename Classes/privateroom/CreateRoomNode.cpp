/*
 * Shows the panel on which a player sets up a private room, and sends the choices to
 * PrivateRoomManager. init builds the parts and then places them; setBeforeShow fills in the fee
 * and puts the choices back to their defaults, so it has to run after init and before the panel
 * appears. The stake buttons walk stakeIndex_ through enableStakes_ and keep stake_ and its label
 * in step, while the two tick boxes work together with the password field and the friend list.
 * createCallback gathers the current values when the create button is tapped.
 */
#include "privateroom/CreateRoomNode.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "common/SelectImgButton.h"
#include "common/SelectedButton.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "manager/HallManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "privateroom/PrivateRoomFriendsListTab.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/StringConverter.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
namespace room = TextureConstants::image::en::hallscene::privateroom;
using TextureConstants::fonts::SWISSB;

// Both are taken off the designed screen height: at 800 the panel is 718 high and the friend list
// 318, so a taller screen lengthens both by the same amount.
constexpr float kTopMargin = 82;
constexpr float kListMargin = 482;
constexpr float kListSliderGap = 40;
constexpr int kLightBlue = 0xCEDAFF;
constexpr int kGrey = 0xA5A5A5;
constexpr int kDarkGrey = 0x1B1B1B;
const engine::Size kStakeField(148, 47);
const engine::Size kPasswordField(204, 47);
const engine::Rect kInputInsets(10, 6, 20, 34);

std::string text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

LabelData shadowed(R::string::name id, float size, int colour)
{
    return LabelData(text(id), SWISSB, size, engine::Size(0, -1), 0x000000, colour);
}

engine::Color3B colour(int rgb)
{
    return VespraUtil::toColor3B(rgb);
}

} // namespace

CreateRoomNode* CreateRoomNode::create()
{
    return engine::createWith(new CreateRoomNode(), [](CreateRoomNode& node) { return node.init(); });
}

bool CreateRoomNode::init()
{
    // initItems reads the screen's height without a check of its own, so a missing screen has to
    // stop here.
    if (!Node::init() || Screen::getCurrentScreen() == nullptr) {
        return false;
    }
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool CreateRoomNode::initItems()
{
    const float height = Screen::getCurrentScreen()->getScaledDesignedHeight();
    background_ = VespraUtil::createScale9Sprite(en::gamescene::playerinfo::BG, WIDTH, height - kTopMargin,
                                                 engine::Rect(15, 15, 20, 20));
    // Checked at once, not with the other parts below, because its size becomes the node's size,
    // which menu_ is later created with.
    if (background_ == nullptr) {
        return false;
    }
    setContentSize(background_->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    feeLabel_ = VespraUtil::createLabel(LabelData("", SWISSB, 14, 0x83E1FF, engine::Size(),
                                                  engine::TextHAlignment::CENTER));
    // Left is pineapple and right is fantasyland; createCallback turns the side into a desk type,
    // so the order here must match it.
    typeBtn_ = SelectedButton::create(room::PRIVATE_CREATE_TYPE, shadowed(R::string::pineapple, 20, kLightBlue),
                                      shadowed(R::string::pineapple, 20, 0xFFFFFF),
                                      shadowed(R::string::fantasyland, 20, kLightBlue),
                                      shadowed(R::string::fantasyland, 20, 0xFFFFFF), nullptr, nullptr, 1);
    stakeField_ = VespraUtil::createScale9Sprite(en::gamescene::dialog::CHAT_INPUT, kStakeField.width,
                                                 kStakeField.height, kInputInsets);
    stakeTitle_ = VespraUtil::createLabel(LabelData(text(R::string::stake_2), SWISSB, 16, kGrey));
    stakeLabel_ = VespraUtil::createLabel(LabelData("", SWISSB, 24, kDarkGrey));
    menu_ = VespraUtil::createMenu(getContentSize());
    downBtn_ = BaseButton::create(room::PRIVATE_CREATE_DOWN_A, room::PRIVATE_CREATE_DOWN_B,
                                  [this](engine::Ref* sender) { stakeDownCallback(sender); }, engine::Size());
    upBtn_ = BaseButton::create(room::PRIVATE_CREATE_UP_A, room::PRIVATE_CREATE_UP_B,
                                [this](engine::Ref* sender) { stakeUpCallback(sender); }, engine::Size());
    const LabelData create = shadowed(R::string::create, 26, 0xFFFFFF);
    createBtn_ = BaseButton::create9SpriteBtn(en::btn::BLUE_A, en::btn::BLUE_B,
                                              [this](engine::Ref* sender) { createCallback(sender); }, &create, 173,
                                              56, engine::Rect(20, 20, 98, 16), 3);
    // A tap on an unticked box ticks it and calls the first callback, on a ticked one the second.
    passwordBox_ = SelectImgButton::create(room::PRIVATE_CREATE_DRAW_A, room::PRIVATE_CREATE_DRAW_B,
                                           room::PRIVATE_CREATE_DRAW_AF, room::PRIVATE_CREATE_DRAW_BF,
                                           [this] { passUnSelectedCallback(); }, [this] { passSelectedCallback(); });
    allFriendsBox_ = SelectImgButton::create(room::PRIVATE_CREATE_DRAW_A, room::PRIVATE_CREATE_DRAW_B,
                                             room::PRIVATE_CREATE_DRAW_AF, room::PRIVATE_CREATE_DRAW_BF,
                                             [this] { allFriendsUnSelectedCallback(); },
                                             [this] { allFriendsSelectedCallback(); });
    allFriendsLabel_ = VespraUtil::createLabel(shadowed(R::string::all_friends, 20, 0xFFFFFF));
    engine::Scale9Sprite* input = VespraUtil::createScale9Sprite(en::gamescene::dialog::CHAT_INPUT, kPasswordField.width,
                                                                 kPasswordField.height, kInputInsets);
    passwordInput_ = input != nullptr ? engine::EditBox::create(kPasswordField, input) : nullptr;
    divider_ = VespraUtil::createScale9Sprite(room::PRIVATE_CREATE_LINE, 360, 2, engine::Rect(1, 1, 2, 1));
    friendList_ = PrivateRoomFriendsListTab::createListTab(height - kListMargin, kListSliderGap);
    // The other parts have only been stored so far, so one loop can check them before they are
    // used. The three buttons are not in the list because they become children of menu_, and they
    // are checked on their own.
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             background_, divider_, stakeField_, typeBtn_, feeLabel_, stakeTitle_, stakeLabel_, passwordBox_,
             passwordInput_, allFriendsBox_, allFriendsLabel_, friendList_, menu_}) {
        if (part == nullptr) {
            return false;
        }
        addChild(part);
    }
    if (downBtn_ == nullptr || upBtn_ == nullptr || createBtn_ == nullptr) {
        return false;
    }
    menu_->addChild(downBtn_);
    menu_->addChild(upBtn_);
    menu_->addChild(createBtn_);
    passwordInput_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    // A room password is a secret: it shows as masks while typed.
    passwordInput_->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
    passwordInput_->setMaxLength(PASSWORD_MAX_LENGTH);
    passwordInput_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    passwordInput_->setFont(SWISSB, 24);
    passwordInput_->setFontColor(colour(kDarkGrey));
    passwordInput_->setPlaceHolder(text(R::string::password));
    passwordInput_->setPlaceholderFont(SWISSB, 16);
    passwordInput_->setPlaceholderFontColor(colour(kGrey));
    passwordInput_->setDelegate(this);
    return true;
}

// The buttons' menu covers the panel exactly, so its points are the panel's.
void CreateRoomNode::layout()
{
    // Order matters, because parts are placed from neighbours already in position: typeBtn_ leads
    // to stakeField_, then downBtn_, passwordBox_ and allFriendsBox_. The fractions name a point
    // on the part and a point on its neighbour, so stakeField_ has its top centre (0.5, 1) set 27
    // below the bottom centre (0.5, 0) of typeBtn_.
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentTop(feeLabel_, 0, -10);
    LayoutUtil::layoutParentTop(typeBtn_, 0, -35);
    LayoutUtil::layout(stakeField_, 0.5f, 1, typeBtn_, 0.5f, 0, false, 0, -27);
    LayoutUtil::layout(stakeTitle_, 0, 0.5f, stakeField_, 0, 0.5f, false, 10, 0);
    LayoutUtil::layout(stakeLabel_, 0, 0.5f, stakeTitle_, 1, 0.5f, false, 5, 0);
    LayoutUtil::layout(downBtn_, 1, 0.5f, stakeField_, 0, 0.5f, false, -5, -2);
    LayoutUtil::layout(upBtn_, 0, 0.5f, stakeField_, 1, 0.5f, false, 5, -2);
    LayoutUtil::layout(passwordBox_, 0.5f, 1, downBtn_, 0.5f, 0, false, 0, -25);
    LayoutUtil::layout(passwordInput_, 0, 0.5f, passwordBox_, 1, 0.5f, false, 5, 1);
    LayoutUtil::layout(allFriendsBox_, 0.5f, 1, passwordBox_, 0.5f, 0, false, 0, -25);
    LayoutUtil::layout(allFriendsLabel_, 0, 0.5f, allFriendsBox_, 1, 0.5f, false, 5, 0);
    LayoutUtil::layoutParentBottom(createBtn_, 0, 7);
    LayoutUtil::layout(divider_, 0.5f, 0, createBtn_, 0.5f, 1, false, 0, 3);
    LayoutUtil::layoutParentBottom(friendList_, 0, 85);
}

void CreateRoomNode::setBeforeShow()
{
    setPrivateRoomFee();
    typeBtn_->setSelectLeft(true);
    setDefaultStake();
    setDefaultCipher();
    setDefaultInviteFriends();
}

void CreateRoomNode::showFinished() {}

void CreateRoomNode::refreshFriendList()
{
    friendList_->refreshList();
}

void CreateRoomNode::setAllFriendsSelectedBtn(bool selected)
{
    allFriendsBox_->setSelected(selected);
}

void CreateRoomNode::changeUserCoinNum()
{
    // A stake the player can still use is kept, together with its list; otherwise the choice falls
    // back to the last stake of a fresh list.
    if (!GameModel::getInstance()->enableSelectStake(DESK_TYPE_PRIVATE_PINEAPPLE, stake_)) {
        setDefaultStake();
    }
}

void CreateRoomNode::setPrivateRoomFee()
{
    feeLabel_->setString(StringConverter::toString(text(R::string::winner_pays_tips).c_str(),
                                                   std::to_string(ConfigModel::getInstance()->getPrivateRoomFee()).c_str()));
    // The new text may have another width, so the label is placed again to stay centred.
    LayoutUtil::layoutParentTop(feeLabel_, 0, -10);
}

void CreateRoomNode::setDefaultStake()
{
    // The last enabled stake is the default: with 100, 500 and 1000 the index becomes 2 and the
    // stake 1000. With no stake enabled, -1 stops both arrow buttons and 0 makes createCallback
    // refuse.
    enableStakes_ = GameModel::getInstance()->getEnableStakes();
    if (enableStakes_.empty()) {
        stakeIndex_ = -1;
        stake_ = 0;
    } else {
        stakeIndex_ = static_cast<int>(enableStakes_.size()) - 1;
        stake_ = enableStakes_.back();
    }
    setStakeLabel();
}

void CreateRoomNode::setStakeLabel()
{
    stakeLabel_->setString(VespraUtil::getCoinStrWithKMB(stake_));
    LayoutUtil::layout(stakeLabel_, 0, 0.5f, stakeTitle_, 1, 0.5f, false, 5, 0);
}

void CreateRoomNode::setDefaultCipher()
{
    // Tick and text are both cleared, since the text is what createCallback sends and the tick
    // only shows whether there is one.
    passwordBox_->setSelected(false);
    passwordInput_->setText("");
}

void CreateRoomNode::setDefaultInviteFriends()
{
    allFriendsBox_->setSelected(false);
    friendList_->unSelectedAllFriends();
}

void CreateRoomNode::stakeUpCallback(engine::Ref* /*sender*/)
{
    const int count = static_cast<int>(enableStakes_.size());
    // Steps up one and stops at the end: with three stakes index 1 becomes 2, and at 2 the test 2
    // < 2 fails. An index of -1 means no stakes, so it fails too.
    if (stakeIndex_ >= 0 && stakeIndex_ < count - 1) {
        stake_ = enableStakes_[static_cast<size_t>(++stakeIndex_)];
        setStakeLabel();
    }
}

void CreateRoomNode::stakeDownCallback(engine::Ref* /*sender*/)
{
    const int count = static_cast<int>(enableStakes_.size());
    // Index 0 has no lower stake and -1 has none at all, so both fail here; index 2 becomes 1.
    if (stakeIndex_ >= 1 && stakeIndex_ < count) {
        stake_ = enableStakes_[static_cast<size_t>(--stakeIndex_)];
        setStakeLabel();
    }
}

void CreateRoomNode::createCallback(engine::Ref* /*sender*/)
{
    // A stake of 0 means the player had no enabled stake, so the notice goes out and no desk is
    // requested.
    if (stake_ <= 0) {
        HallManager::getInstance()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        return;
    }
    const int deskType = typeBtn_->isSelectLeft() ? DESK_TYPE_PRIVATE_PINEAPPLE : DESK_TYPE_PRIVATE_FOURTEEN;
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskType, 0, 0);
    if (desk == nullptr) {
        engine::Log::print("CreateRoomNode: no desk configuration of private type %d; no room created", deskType);
        return;
    }
    deskConfigId_ = desk->getDeskId();
    // The password comes straight from the field, whatever passwordBox_ shows, and an empty field
    // sends empty text. The invited friends are read at this moment, so choices made just before
    // the tap count.
    PrivateRoomManager::getInstance()->createDesk(deskConfigId_, stake_, passwordInput_->getText(),
                                                  friendList_->getInviteIds());
}

void CreateRoomNode::editBoxReturn(engine::EditBox* box)
{
    // Typed text ticks the box and an emptied field unticks it, so the player need not tap it.
    passwordBox_->setSelected(!box->getText().empty());
}

// Ticking by hand needs no action: the text is still to be typed, and editBoxReturn sets the tick
// again when editing ends.
void CreateRoomNode::passUnSelectedCallback() {}

void CreateRoomNode::passSelectedCallback()
{
    // Unticking gives up the password, so the text goes too; otherwise createCallback would still
    // send it.
    passwordInput_->setText("");
}

// Named for the state before the tap: the box was unticked, is now ticked, and so all friends are
// selected.
void CreateRoomNode::allFriendsUnSelectedCallback()
{
    friendList_->selectedAllFriends();
}

void CreateRoomNode::allFriendsSelectedCallback()
{
    friendList_->unSelectedAllFriends();
}
