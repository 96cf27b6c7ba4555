/*
 * Puts the private-room page together and passes events on to its two panels, the room list and
 * the creation panel. show prepares both panels and then starts the slide, and showFinished tells
 * them when it has ended. News about rooms, friends and chips comes in through the methods here
 * and is forwarded, so callers need not know the panels. Of that news, only a change of chips is
 * held back while the page is hidden.
 */
#include "privateroom/PrivateRoomDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "hall/StoreBtnNode.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/UserModel.h"
#include "privateroom/CreateRoomNode.h"
#include "privateroom/RoomListTab.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kContentZ = 1;
constexpr float kStoreBtnScale = 0.9f;
constexpr float kStoreLabelScale = 0.75f;
constexpr float kStoreLabelMargin = 100;
constexpr float kBackTouchSize = 65;
constexpr float kTopRowY = -40;

} // namespace

PrivateRoomDialog* PrivateRoomDialog::create()
{
    return engine::createWith(new PrivateRoomDialog(), [](PrivateRoomDialog& dialog) { return dialog.init(); });
}

bool PrivateRoomDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setAnimationNode(getContentSize(), engine::Vec2(0.5f, 1));
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool PrivateRoomDialog::initItems()
{
    namespace en = TextureConstants::image::en;
    background_ = ResourceManager::getInstance()->createSprite(this, en::hallscene::HALL_BG);
    clipping_ = VespraUtil::createClipingNode(getContentSize());
    title_ = ResourceManager::getInstance()->createSprite(this, en::hallscene::privateroom::PRIVATE_TITLE);
    closeBtn_ = BaseButton::createAddTouchRectBtn(en::btn::BACK_A, en::btn::BACK_B,
                                                  [this](engine::Ref*) { closeCallback(); },
                                                  engine::Size(kBackTouchSize, kBackTouchSize));
    roomList_ = RoomListTab::create();
    createRoom_ = CreateRoomNode::create();
    // Checked before the store button is made, because its label width is worked out from the
    // title's size.
    if (background_ == nullptr || clipping_ == nullptr || title_ == nullptr || closeBtn_ == nullptr ||
        roomList_ == nullptr || createRoom_ == nullptr) {
        return false;
    }
    // The room left for the chips label is half the page, less half the title and a fixed margin.
    // A page 960 wide with a title 300 wide gives 480 - 150 - 100 = 230.
    const float labelWidth = getContentSize().width / 2 - title_->getContentSize().width / 2 - kStoreLabelMargin;
    storeBtn_ = StoreBtnNode::create(kStoreBtnScale, kStoreLabelScale, [this](engine::Ref*) { storeCallback(); },
                                     labelWidth);
    if (storeBtn_ == nullptr) {
        return false;
    }
    LayoutUtil::fitScreenCut(background_);
    // The clipping node is as large as the page, so parts of the background that reach beyond it
    // are not drawn. The background is added first because the next line centres it in its parent.
    clipping_->addChild(background_);
    LayoutUtil::layoutParentCenter(background_);
    addToAnimationNode(clipping_, 0);
    for (engine::Node* part : std::initializer_list<engine::Node*>{title_, storeBtn_, roomList_, createRoom_}) {
        addToAnimationNode(part, kContentZ);
    }
    addBtn(closeBtn_);
    return true;
}

void PrivateRoomDialog::layout()
{
    BaseDialog::layout();
    if (createRoom_ == nullptr) {
        return; // the base builds before the items
    }
    engine::Node* page = getAnimationNode();
    LayoutUtil::layoutParentCenter(clipping_);
    LayoutUtil::layout(title_, 0.5f, 0.5f, page, 0.5f, 1, true, 0, kTopRowY);
    LayoutUtil::layout(closeBtn_, 0.5f, 0.5f, page, 0, 1, true, 64, kTopRowY);
    layoutStoreBtn();
    // The room list comes first, as the creation panel is placed against its right edge.
    LayoutUtil::layoutParentLeftTop(roomList_, 10, -75);
    LayoutUtil::layout(createRoom_, 0, 0.5f, roomList_, 1, 0.5f, false, -2, 0);
}

void PrivateRoomDialog::layoutStoreBtn()
{
    // Kept apart from layout() so that setCoinNum can repeat it for a new number. The right edge
    // is the fixed one, so a wider button grows to the left.
    LayoutUtil::layout(storeBtn_, 1, 0.5f, getAnimationNode(), 1, 1, true, -22, kTopRowY);
}

void PrivateRoomDialog::show()
{
    // Comes before the slide, so the page moves into view with its chips and panels already reset.
    setBeforeShow();
    showMoveDown();
}

void PrivateRoomDialog::hide()
{
    hideMoveUp();
}

void PrivateRoomDialog::setBeforeShow()
{
    setCoinNum();
    roomList_->setBeforeShow();
    createRoom_->setBeforeShow();
}

void PrivateRoomDialog::showFinished()
{
    BaseDialog::showFinished();
    roomList_->showFinished();
    createRoom_->showFinished();
}

// Only the room list is told that the page has gone; the creation panel is reset by setBeforeShow
// at the next opening.
void PrivateRoomDialog::hideFinished()
{
    BaseDialog::hideFinished();
    roomList_->hideFinished();
}

void PrivateRoomDialog::setCoinNum()
{
    // Without a user the button keeps its last number, but it is still put in its place.
    if (const User* user = UserModel::getInstance()->getUser()) {
        storeBtn_->setCoin(user->getCoin());
    }
    layoutStoreBtn();
}

void PrivateRoomDialog::changeUserCoinNum()
{
    // A hidden page can skip the change, because show() reads the chips again through
    // setBeforeShow.
    if (isVisible()) {
        setCoinNum();
        createRoom_->changeUserCoinNum();
    }
}

// Forwarded without a visibility test, as are the failure and the refresh below, so a reply can
// reach the room list after the page has closed.
void PrivateRoomDialog::loadFriendDeskSuccess()
{
    roomList_->loadFriendDeskSuccess();
}

void PrivateRoomDialog::loadFriendDeskFailed()
{
    roomList_->loadFriendDeskFailed();
}

void PrivateRoomDialog::refreshFriendDeskListView(bool opened)
{
    roomList_->refreshFriendDeskListView(opened);
}

void PrivateRoomDialog::refreshFriendList()
{
    createRoom_->refreshFriendList();
}

// Sets the creation panel's mark only. As the mark does not call back, a report that comes from
// the friend list does not go on to tick or untick its rows.
void PrivateRoomDialog::setAllFriendsSelectedBtn(bool selected)
{
    createRoom_->setAllFriendsSelectedBtn(selected);
}

void PrivateRoomDialog::closeCallback()
{
    hide();
}

void PrivateRoomDialog::storeCallback()
{
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE);
}

// Ignored over the message box, the store and the join overlay.
void PrivateRoomDialog::onKeyReleased(engine::KeyCode key)
{
    // Visibility is tested too, so a back key that arrives while the page is hidden does not start
    // the slide out.
    if (key == engine::KeyCode::BACK && isVisible() && !HallManager::getInstance()->notificationIsVisible() &&
        !HallDialogManager::getInstance()->isVisible(HALL_DIALOG_STORE) &&
        !HallManager::getInstance()->isPlayNowLoadingVisible()) {
        hide();
    }
}
