/*
 * Builds one row of the room list and turns its buttons into join requests. init makes the parts
 * and closes the row; setInfo then fills it from a desk record and keeps the pointer, which the
 * button callbacks read later. Join checks the stake, then either sends the request through
 * PrivateRoomManager or opens the password line, whose OK sends the typed text. Opening and
 * closing go through setPasswordState, which changes visibility and row height together; the list
 * is told afterwards so that it can measure the row again.
 */
#include "privateroom/RoomItem.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/NotificationDialog.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "manager/HallManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/FriendDeskData.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;

// Taken off the scaled design width to give the row width: a width of 1000 leaves 606. RoomListTab
// takes the same 394 off for its own width, so the two numbers must change together.
constexpr float kSideMargin = 394;
// 26 more than kSideMargin, so the line at the bottom is 26 narrower than the row.
constexpr float kLineMargin = 420;
// Measured down from the top edge, so the first line stays put when the row grows downwards: it is
// the middle of a closed row of 90, and 79 above the bottom of an open one of 124.
constexpr float kFirstLine = -45;
// A share of the height, counted from the bottom: 0.27 * 124 puts the password line about 33 above
// the bottom of an open row.
constexpr float kPasswordLine = 0.27f;
constexpr float kHeadSize = 44;
constexpr float kNameShare = 0.2f;
constexpr int kNormalPicture = 1;
const engine::Size kPasswordSize(204, 47);
const engine::Rect kInputInsets(10, 6, 20, 34);

std::string text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

// The text starts empty because setInfo fills these labels later; captionStyle takes its fixed
// text at once.
LabelData columnStyle()
{
    return LabelData("", Constants::DEFAULT_FONT, 23, engine::Size(0, -1), 0x000000, 0xFFFFFF);
}

LabelData captionStyle(R::string::name id)
{
    return LabelData(text(id), TextureConstants::fonts::SWISSB, 23, engine::Size(0, -1), 0x000000, 0xFFFFFF);
}

} // namespace

RoomItem* RoomItem::create()
{
    return engine::createWith(new RoomItem(), [](RoomItem& item) { return item.init(); });
}

bool RoomItem::init()
{
    // rowWidth and initItem use the current screen without testing it, so a null screen has to end
    // init here.
    if (!TableViewCell::init() || Screen::getCurrentScreen() == nullptr) {
        return false;
    }
    setContentSize(engine::Size(rowWidth(), CLOSED_HEIGHT));
    if (!initItem()) {
        return false;
    }
    // Has to follow initItem, since it uses the buttons and the password box. No desk is set yet,
    // which showGameIcon allows for.
    setPasswordState(false);
    return true;
}

float RoomItem::rowWidth() const
{
    return Screen::getCurrentScreen()->getScaledDesignedWidth() - kSideMargin;
}

bool RoomItem::initItem()
{
    namespace room = en::hallscene::privateroom;
    ResourceManager* resources = ResourceManager::getInstance();
    lock_ = resources->createSprite(this, room::PRIVATE_TABLE_UNLOCK);
    headIcon_ = HeadIconNode::create(kHeadSize);
    pineappleIcon_ = resources->createSprite(this, room::CLASSIC_ICON);
    fantasyIcon_ = resources->createSprite(this, room::FANTASY_ICON);
    nameLabel_ = VespraUtil::createLabel(columnStyle());
    roomLabel_ = VespraUtil::createLabel(columnStyle());
    stakeLabel_ = VespraUtil::createLabel(columnStyle());
    playersLabel_ = VespraUtil::createLabel(columnStyle());
    menu_ = TabelViewMenu::create(getContentSize(), true);
    const LabelData join = captionStyle(R::string::join);
    const LabelData ok = captionStyle(R::string::ok);
    const LabelData cancel = captionStyle(R::string::cancel);
    joinBtn_ = BaseButton::create(en::btn::GREEN_1_A, en::btn::GREEN_1_B, en::btn::GREEN_1_C,
                                  [this](engine::Ref*) { joinCallback(); }, &join, 3, engine::Size());
    okBtn_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, [this](engine::Ref*) { okCallback(); }, &ok, 3,
                                engine::Size());
    cancelBtn_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, [this](engine::Ref*) { cancelCallback(); },
                                    &cancel, 3, engine::Size());
    engine::Scale9Sprite* input = VespraUtil::createScale9Sprite(en::gamescene::dialog::CHAT_INPUT, kPasswordSize.width,
                                                                 kPasswordSize.height, kInputInsets);
    // Without its background sprite no box is made; the null then fails the row in the loop below.
    passwordBox_ = input != nullptr ? engine::EditBox::create(kPasswordSize, input) : nullptr;
    line_ = VespraUtil::createScale9Sprite(en::hallscene::friends::LINE,
                                           Screen::getCurrentScreen()->getScaledDesignedWidth() - kLineMargin, 2,
                                           engine::Rect(1, 1, 2, 1));
    // Tests and adds the parts in one pass; the first null fails the row. The buttons are left out
    // because their parent is menu_, which this loop has shown to be non-null by the time they are
    // added to it.
    for (engine::Node* part : std::initializer_list<engine::Node*>{lock_, headIcon_, pineappleIcon_, fantasyIcon_,
                                                                    nameLabel_, roomLabel_, stakeLabel_, playersLabel_,
                                                                    menu_, passwordBox_, line_}) {
        if (part == nullptr) {
            return false;
        }
        addChild(part);
    }
    if (joinBtn_ == nullptr || okBtn_ == nullptr || cancelBtn_ == nullptr) {
        return false;
    }
    menu_->addChild(joinBtn_);
    menu_->addChild(okBtn_);
    menu_->addChild(cancelBtn_);
    passwordBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    // A room password is a secret: it shows as masks while typed.
    passwordBox_->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
    passwordBox_->setMaxLength(PASSWORD_MAX_LENGTH);
    passwordBox_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    passwordBox_->setFont(TextureConstants::fonts::SWISSB, 23);
    passwordBox_->setFontColor(engine::Color3B(0x1B, 0x1B, 0x1B));
    passwordBox_->setPlaceHolder(text(R::string::password));
    passwordBox_->setPlaceholderFont(TextureConstants::fonts::SWISSB, 16);
    return true;
}

// Keeps the pointer, not a copy, so the record must stay alive as long as the row may use it. With
// null the texts and icons stay as they were, and Join and OK do nothing.
void RoomItem::setInfo(FriendDeskData* desk)
{
    desk_ = desk;
    if (desk == nullptr) {
        return;
    }
    lock_->setVisible(desk->getNeedCipher());
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), desk->getIcon(), desk->getFacebookID(), kNormalPicture);
    // The name gets a fifth of the row: about 121 in a row of 606.
    VespraUtil::limitName(nameLabel_, desk->getName(), rowWidth() * kNameShare);
    roomLabel_->setString(std::to_string(desk->getDeskId()));
    stakeLabel_->setString(VespraUtil::getCoinStrWithKMB(desk->getStake()));
    // Seats taken over seats in total: 2 players at a table for 3 read 2/3.
    playersLabel_->setString(std::to_string(desk->getPlayerCount()) + "/" + std::to_string(desk->getSeat()));
    showGameIcon(true);
    // Placement comes last, once the labels hold their new texts, and uses the closed height.
    layoutItem(false);
}

// An icon shows when shown is true and the desk type matches its own. Before setInfo there is no
// desk, and 0 is used as the type.
void RoomItem::showGameIcon(bool shown)
{
    const int type = desk_ != nullptr ? desk_->getDeskType() : 0;
    pineappleIcon_->setVisible(shown && type == DESK_TYPE_PRIVATE_PINEAPPLE);
    fantasyIcon_->setVisible(shown && type == DESK_TYPE_PRIVATE_FOURTEEN);
}

void RoomItem::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
}

// The row takes its new height first. RoomListTab reports a row's content size when the table
// reloads, so telling the list earlier would make it measure the old height.
void RoomItem::showInputPassword(bool open)
{
    setPasswordState(open);
    PrivateRoomManager::getInstance()->refreshFriendDeskListView(open);
}

void RoomItem::setPasswordState(bool open)
{
    open_ = open;
    joinBtn_->setVisible(!open);
    passwordBox_->setVisible(open);
    okBtn_->setVisible(open);
    cancelBtn_->setVisible(open);
    // Cleared on opening and on closing alike, so a cancelled password does not come back at the
    // next try.
    passwordBox_->setText("");
    // The icons hang below the head, in the strip that the password line takes, so they give way
    // while it is open.
    showGameIcon(!open);
    layoutItem(open);
}

// The row's height is set first because the parts are placed against its edges. The order below
// matters too: the pineapple icon and the name hang on the head icon, the fantasy icon on the
// pineapple one, and OK on Cancel, so an anchor must be placed before what hangs on it.
void RoomItem::layoutItem(bool open)
{
    setContentSize(engine::Size(rowWidth(), open ? OPEN_HEIGHT : CLOSED_HEIGHT));
    // The menu covers the whole row and must take the new height before the buttons are placed
    // against its edges.
    menu_->setContentSize(getContentSize());
    LayoutUtil::layout(lock_, 0, 0.5f, this, 0, 1, true, 15, kFirstLine);
    LayoutUtil::layout(headIcon_, 0, 0.5f, this, 0, 1, true, 37, kFirstLine);
    LayoutUtil::layout(pineappleIcon_, 0.5f, 1, headIcon_, 0.5f, 0, false, 5, 0);
    LayoutUtil::layoutCenter(fantasyIcon_, pineappleIcon_);
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 5, 0);
    LayoutUtil::layout(roomLabel_, 0.5f, 0.5f, this, 0.44f, 1, true, 0, kFirstLine);
    LayoutUtil::layout(stakeLabel_, 0.5f, 0.5f, this, 0.576f, 1, true, 0, kFirstLine);
    LayoutUtil::layout(playersLabel_, 0.5f, 0.5f, this, 0.73f, 1, true, 0, kFirstLine);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layout(joinBtn_, 1, 0.5f, menu_, 1, 0.5f, true, -15, 0);
    LayoutUtil::layout(passwordBox_, 0, 0.5f, this, 0, kPasswordLine, true, 90, 0);
    LayoutUtil::layout(cancelBtn_, 1, 0.5f, menu_, 1, kPasswordLine, true, -15, 0);
    LayoutUtil::layout(okBtn_, 1, 0.5f, cancelBtn_, 0, 0.5f, false, -30, 0);
    LayoutUtil::layoutParentBottom(line_);
}

void RoomItem::joinCallback()
{
    if (desk_ == nullptr) {
        return;
    }
    // Tested before the password question, so a player who cannot enter at this stake gets the
    // notice and is not asked to type anything.
    if (!GameModel::getInstance()->enableSelectStake(desk_->getDeskType(), desk_->getStake())) {
        HallManager::getInstance()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        return;
    }
    if (desk_->getNeedCipher()) {
        showInputPassword(true);
        return;
    }
    // A room without a password goes straight to the server, with an empty string in the
    // password's place.
    PrivateRoomManager::getInstance()->joinPrivateDesk(desk_->getServerHost(), desk_->getServerPort(),
                                                       desk_->getDeskConfigId(), desk_->getDeskId(), "",
                                                       desk_->getStake());
}

// Only the game server judges the password: the text goes as typed, empty or not.
void RoomItem::okCallback()
{
    if (desk_ == nullptr) {
        return;
    }
    PrivateRoomManager::getInstance()->joinPrivateDesk(desk_->getServerHost(), desk_->getServerPort(),
                                                       desk_->getDeskConfigId(), desk_->getDeskId(),
                                                       passwordBox_->getText(), desk_->getStake());
}

void RoomItem::cancelCallback()
{
    showInputPassword(false);
}
