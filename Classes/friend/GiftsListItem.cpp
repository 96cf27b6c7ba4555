/*
 * Shows one received gift and carries its two separate exchanges: opening it, and sending one
 * back. Each has its own button and spinner, so both can be waiting at once. setInfo() copies what
 * it needs from the gift and keeps just the sender's id, which goes out with the requests and is
 * what the page finds the row by when results return. The amount is filled in from the start and
 * stays hidden until the gift is open.
 */
#include "friend/GiftsListItem.h"

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/LoadingNode.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "manager/FriendManager.h"
#include "model/FriendData.h"
#include "model/FriendModel.h"
#include "model/GiftData.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TimeUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0xFF000000;
// Limit for the sender's name alone; the words around it in the title come on top. The date starts
// at x = 570.
constexpr float kNameWidth = 260;
// Only a gift of this type may be answered with one.
constexpr int kReturnableType = 2;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

LabelData buttonStyle(R::string::name caption)
{
    return LabelData(text(caption), kFont, 20, Size(0, -1), kBlack, kWhite);
}

} // namespace

GiftsListItem* GiftsListItem::create()
{
    return createRow(new GiftsListItem());
}

// coin_ and line_ may be missing without failing the row, so coin_ is tested wherever it is used.
// The spinners are hidden here, which also makes isOpening() start out false.
bool GiftsListItem::init()
{
    if (!FriendRowItem::init()) {
        return false;
    }
    initItems();
    if (headIcon_ == nullptr || titleLabel_ == nullptr || dateLabel_ == nullptr || openButton_ == nullptr ||
        sendBackButton_ == nullptr || openLoading_ == nullptr || sendLoading_ == nullptr || menu_ == nullptr ||
        amountLabel_ == nullptr) {
        return false;
    }
    openLoading_->setVisible(false);
    sendLoading_->setVisible(false);
    layout();
    return true;
}

void GiftsListItem::initItems()
{
    headIcon_ = HeadIconNode::create(44);
    titleLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 25, kWhite));
    dateLabel_ = VespraUtil::createLabel(LabelData("", kFont, 16, kWhite));
    const LabelData sendBack = buttonStyle(R::string::send_back);
    sendBackButton_ = BaseButton::create(en::btn::GREEN_A, en::btn::GREEN_B, en::btn::GREEN_C,
                                         [this](engine::Ref* sender) { sendBackCallback(sender); }, &sendBack, 3,
                                         Size());
    const LabelData open = buttonStyle(R::string::open);
    openButton_ = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B,
                                     [this](engine::Ref* sender) { openCallback(sender); },
                                     en::gamescene::playerinfo::SEND, &open, 24, 26, 3, 3, Size());
    openLoading_ = LoadingNode::create(en::hallscene::LOADING, en::hallscene::LOADING_BG);
    sendLoading_ = LoadingNode::create(en::hallscene::LOADING, en::hallscene::LOADING_BG);
    menu_ = TabelViewMenu::create(getContentSize(), true);
    coin_ = ResourceManager::getInstance()->createSprite(this, en::hallscene::friends::COIN);
    amountLabel_ = VespraUtil::createLabel(LabelData("$0", kFont, 25, 0xFFF600));
    if (dateLabel_ != nullptr) {
        // About half of 255, so the date looks fainter than the title.
        dateLabel_->setOpacity(127);
    }
    // Nothing is attached unless both buttons and their menu exist; init() turns this early return
    // into a failure.
    if (openButton_ == nullptr || sendBackButton_ == nullptr || menu_ == nullptr) {
        return;
    }
    menu_->addChild(sendBackButton_);
    menu_->addChild(openButton_);
    addChildren({headIcon_, titleLabel_, dateLabel_, openLoading_, sendLoading_, menu_, line_, coin_, amountLabel_});
}

// Send back is placed before Open, which is set to its left. The amount hangs from the coin: the
// coin's right edge is at 988 - 273 = 715 and the amount begins 3 px further, at 718.
void GiftsListItem::layout()
{
    LayoutUtil::layout(headIcon_, 0, 0.5f, this, 0, 0.5f, true, 29, 2);
    LayoutUtil::layout(titleLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 11, 0);
    LayoutUtil::layoutParentLeftTop(dateLabel_, 570, -13);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layout(sendBackButton_, 0.5f, 0.5f, menu_, 1, 0.5f, true, -90, 0);
    LayoutUtil::layoutLeft(openButton_, sendBackButton_, -19, 0);
    LayoutUtil::layout(openLoading_, 1, 0.5f, this, 1, 0.5f, true, -225, 2);
    LayoutUtil::layout(sendLoading_, 1, 0.5f, this, 1, 0.5f, true, -68, 2);
    if (coin_ != nullptr) {
        LayoutUtil::layout(coin_, 1, 0.5f, this, 1, 0.5f, true, -273, 2);
        LayoutUtil::layout(amountLabel_, 0, 0.5f, coin_, 1, 0.5f, false, 3, 0);
    }
    layoutLine();
}

// Null leaves the row as it is. The gift's pointer is not stored, so later changes to the gift do
// not show until the row is filled again.
void GiftsListItem::setInfo(GiftData* gift)
{
    if (gift == nullptr) {
        return;
    }
    fromId_ = gift->getFromId();
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), gift->getIcon(), gift->getFacebookID(), 1);
    VespraUtil::limitNameInStr(titleLabel_, gift->getName(), kNameWidth, text(R::string::sent_you_gift));
    dateLabel_->setString(TimeUtil::getDateFormatShort(gift->getSendTime()));
    amountLabel_->setString(VespraUtil::getCoinStr(gift->getCoin()));
    // Open and the amount exclude each other: an unopened gift offers the button, an opened one
    // shows the coin and the sum.
    const bool opened = gift->getIsOpen();
    openButton_->setVisible(!opened);
    if (coin_ != nullptr) {
        coin_->setVisible(opened);
    }
    amountLabel_->setVisible(opened);
    // Sending back needs three things: a gift of the returnable type, a sender found among the
    // friends, and that friend's gift flag. A type 2 gift from someone with no friend record
    // leaves the button disabled.
    const FriendData* sender = FriendModel::getInstance()->getFriend(fromId_);
    setSendBtn(gift->getType() == kReturnableType && sender != nullptr && sender->getGiftFlag());
    layout();
}

// Hiding the button prevents a second tap while the answer is awaited. The request names the
// sender and not the gift, which is why the page has to look for the row that is waiting.
void GiftsListItem::openCallback(engine::Ref*)
{
    openButton_->setVisible(false);
    openLoading_->startLoading();
    FriendModel::getInstance()->receiveGift(fromId_);
}

// Starts the waiting state through the manager before sending, so that an answer can't arrive
// ahead of the spinner.
void GiftsListItem::sendBackCallback(engine::Ref*)
{
    FriendManager::getInstance()->startSendGift(fromId_);
    FriendModel::getInstance()->sendGift(fromId_);
}

// The spinner's visibility is the sole record of a pending open, so nothing else should show or
// hide openLoading_.
bool GiftsListItem::isOpening() const
{
    return openLoading_->isVisible();
}

void GiftsListItem::startSendGift()
{
    sendBackButton_->setVisible(false);
    sendLoading_->startLoading();
}

// The button comes back disabled, as this gift has been answered.
void GiftsListItem::sendGiftSuccess()
{
    sendLoading_->stopLoading();
    sendBackButton_->setVisible(true);
    setSendBtn(false);
}

// Enabled again for another try; the conditions checked in setInfo() held when the button was
// tapped.
void GiftsListItem::sendGiftFailed()
{
    sendLoading_->stopLoading();
    sendBackButton_->setVisible(true);
    setSendBtn(true);
}

// Reveals the amount that setInfo() wrote earlier; the result itself brings no new figure.
void GiftsListItem::openGiftSuccedd()
{
    openLoading_->stopLoading();
    openButton_->setVisible(false);
    if (coin_ != nullptr) {
        coin_->setVisible(true);
    }
    amountLabel_->setVisible(true);
    AudioManager::getInstance()->playSound(TextureConstants::sound::COIN_MOVE, false);
}

// Open returns so the user can retry, and the amount stays hidden.
void GiftsListItem::openGiftFailed()
{
    openLoading_->stopLoading();
    openButton_->setVisible(true);
}

void GiftsListItem::setSendBtn(bool enabled)
{
    sendBackButton_->setEnabled(enabled);
}

// Covers both buttons, as they are children of menu_.
void GiftsListItem::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
}
