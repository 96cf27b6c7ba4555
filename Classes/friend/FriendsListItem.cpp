/*
 * Builds one friend's row, fills it from the model's record and switches it between a 76 px
 * collapsed form and a 152 px expanded one. The parts of both forms are made once in initItems();
 * the forms differ in which parts are visible and in whether layout() or layoutDetail() placed
 * them. setInfo() fills both forms at once, so expanding needs no further data. Taps go out
 * through FriendManager and FriendModel with the friend's id, and the row is told how a gift is
 * faring through startSendGift(), sendGiftSuccess() and sendGiftFailed().
 */
#include "friend/FriendsListItem.h"

#include <initializer_list>
#include <string>

#include "common/BaseButton.h"
#include "common/CoinNode.h"
#include "common/HeadIconNode.h"
#include "common/LoadingNode.h"
#include "common/ProgressBar.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "friend/MessageDialog.h"
#include "friend/SelectToDeleteBtn.h"
#include "gamedialog/PlayerInfoNode.h"
#include "hall/BestHandNode.h"
#include "manager/FriendManager.h"
#include "model/FriendData.h"
#include "model/FriendModel.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Size;

const char* const kFont = TextureConstants::fonts::SWISSB;
constexpr int kWhite = 0xFFFFFF;
// The literal is larger than a 32-bit int can hold, so the constant is stored as -16777216. Treat
// it as a bit pattern and not as a number to compare.
constexpr int kBlack = 0xFF000000;
constexpr float kAvatarSize = 44;
// Limit for the name in the collapsed row. Taking the avatar as 44 wide, the name starts at 29 +
// 44 + 11 = 84 and ends by 84 + 170 = 254, short of the chips at 310.
constexpr float kNameWidth = 170;
// The right-hand column: Write, and the tick box in delete mode.
constexpr float kRightColumn = 90;
// Distance from the row's right edge to the spinner's centre, so x = 988 - 225 = 763. The spinner
// stands in for the Send button while that is hidden.
constexpr float kSpinnerFromRight = 225;

const std::string& text(R::string::name id)
{
    return RUtils::getInstance()->getString(id);
}

engine::Label* label(float size)
{
    return VespraUtil::createLabel(LabelData("", kFont, size, kWhite));
}

BaseButton* greenButton(const char* icon, R::string::name caption, float labelX, engine::MenuItem::Callback callback)
{
    const LabelData style(text(caption), kFont, 20, Size(0, -1), kBlack, kWhite);
    return BaseButton::create(en::btn::GREEN_A, en::btn::GREEN_B, en::btn::GREEN_C, std::move(callback), icon, &style,
                              25, labelX, 3, 3, Size());
}

} // namespace

FriendsListItem* FriendsListItem::create()
{
    return createRow(new FriendsListItem());
}

// Fails if a required part could not be made, so the other methods use those parts without
// checking. The row starts collapsed, with no friend, no spinner and no tick box.
bool FriendsListItem::init()
{
    if (!FriendRowItem::init()) {
        return false;
    }
    initItems();
    // This also catches the early return in initItems(). offlineMark_, levelIcon_ and line_ are
    // left out because the row can do without them; code that touches the two sprites tests them
    // first.
    if (headIcon_ == nullptr || nameLabel_ == nullptr || idLabel_ == nullptr || coinNode_ == nullptr ||
        sendButton_ == nullptr || writeButton_ == nullptr || loadingNode_ == nullptr || menu_ == nullptr ||
        selectBox_ == nullptr || levelLabel_ == nullptr || expBar_ == nullptr || handsLabel_ == nullptr ||
        winLabel_ == nullptr || fantasyLabel_ == nullptr || biggestWinLabel_ == nullptr || bestHandNode_ == nullptr ||
        noBestHandLabel_ == nullptr) {
        return false;
    }
    showDetailParts(false);
    loadingNode_->setVisible(false);
    selectBox_->setVisible(false);
    layout();
    return true;
}

void FriendsListItem::initItems()
{
    ResourceManager* resources = ResourceManager::getInstance();
    headIcon_ = HeadIconNode::create(kAvatarSize);
    offlineMark_ = resources->createSprite(this, en::hallscene::friends::NOT_ONLINE);
    nameLabel_ = VespraUtil::createLabel(LabelData("", Constants::DEFAULT_FONT, 25, kWhite));
    idLabel_ = label(22);
    coinNode_ = CoinNode::create(en::gamescene::playerinfo::COIN_ICON, LabelData("", kFont, 25, kWhite), 4, 2, 1);
    sendButton_ = greenButton(en::gamescene::playerinfo::SEND, R::string::send_2, 26,
                              [this](engine::Ref* sender) { sendCallback(sender); });
    writeButton_ = greenButton(en::hallscene::friends::MESSAGE, R::string::write, 25,
                               [this](engine::Ref* sender) { writeCallback(sender); });
    loadingNode_ = LoadingNode::create(en::hallscene::LOADING, en::hallscene::LOADING_BG);
    // The menu copies the row's size as it stands now, so the base init() has to run earlier.
    // showDetail() resizes the menu whenever it resizes the row.
    menu_ = TabelViewMenu::create(getContentSize(), true);
    selectBox_ = SelectToDeleteBtn::create([this] { selectCallback(); });
    levelIcon_ = resources->createSprite(this, en::gamescene::playerinfo::LV_ICON);
    levelLabel_ = label(22);
    expBar_ = ProgressBar::create(en::gamescene::playerinfo::LV_DOWN, en::gamescene::playerinfo::LV_UP,
                                  LabelData("", kFont, 18, 0x6A3906));
    handsLabel_ = label(22);
    winLabel_ = label(22);
    fantasyLabel_ = label(22);
    biggestWinLabel_ = label(22);
    bestHandNode_ = BestHandNode::create({}, 0, 0.31f, 3);
    noBestHandLabel_ = VespraUtil::createLabel(LabelData(text(R::string::no_best_hand), kFont, 22, kWhite));
    // The buttons go into menu_ and not straight into the row, so all three must exist before
    // anything is attached. Returning here leaves the row without children, and init() then
    // reports the failure.
    if (sendButton_ == nullptr || writeButton_ == nullptr || menu_ == nullptr) {
        return;
    }
    menu_->addChild(sendButton_);
    menu_->addChild(writeButton_);
    addChildren({headIcon_, offlineMark_, nameLabel_, idLabel_, coinNode_, loadingNode_, menu_, line_, selectBox_,
                 levelIcon_, levelLabel_, expBar_, handsLabel_, winLabel_, fantasyLabel_, biggestWinLabel_,
                 bestHandNode_, noBestHandLabel_});
}

// Places the collapsed form. Order matters: the avatar comes before the name that hangs from it,
// menu_ before its buttons, and Write before Send, which is set to its left. The flag in these
// calls is true where the reference node is the parent and false where it is a sibling.
void FriendsListItem::layout()
{
    LayoutUtil::layout(headIcon_, 0, 1, this, 0, 1, true, 29, -11);
    if (offlineMark_ != nullptr) {
        LayoutUtil::layoutCenter(offlineMark_, headIcon_);
    }
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.5f, false, 11, 0);
    LayoutUtil::layout(coinNode_, 0, 0.5f, this, 0, 0.5f, true, 310, 2);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layout(writeButton_, 0.5f, 0.5f, menu_, 1, 0.5f, true, -kRightColumn, 0);
    LayoutUtil::layoutLeft(sendButton_, writeButton_, -19, 0);
    LayoutUtil::layout(loadingNode_, 0.5f, 0.5f, this, 1, 0.5f, true, -kSpinnerFromRight, 2);
    LayoutUtil::layout(selectBox_, 0.5f, 0.5f, this, 1, 0.5f, true, -kRightColumn, 2);
    layoutLine();
}

// Places the expanded form and expects the row to have its 152 px height already, since several
// parts are measured from its top or middle. Send, Write, the spinner and the tick box are not
// placed, because showDetail() has put them away. The name moves to three quarters of the avatar's
// height to leave the lower quarter mark for the id.
void FriendsListItem::layoutDetail()
{
    LayoutUtil::layout(headIcon_, 0, 1, this, 0, 1, true, 29, -11);
    if (offlineMark_ != nullptr) {
        LayoutUtil::layoutCenter(offlineMark_, headIcon_);
    }
    LayoutUtil::layout(nameLabel_, 0, 0.5f, headIcon_, 1, 0.75f, false, 11, 0);
    LayoutUtil::layout(idLabel_, 0, 0.5f, headIcon_, 1, 0.25f, false, 11, 0);
    LayoutUtil::layoutParentLeftBottom(coinNode_, 29, 56);
    LayoutUtil::layoutParentCenter(menu_);
    // The level label is placed in both branches below, so the experience bar can follow it
    // whether or not the icon was made.
    engine::Node* beforeLevel = levelLabel_;
    if (levelIcon_ != nullptr) {
        LayoutUtil::layoutParentLeftBottom(levelIcon_, 29, 17);
        LayoutUtil::layout(levelLabel_, 0, 0.5f, levelIcon_, 1, 0.5f, false, 4, 0);
    } else {
        LayoutUtil::layoutParentLeftBottom(levelLabel_, 29, 17);
    }
    LayoutUtil::layout(expBar_, 0, 0.5f, beforeLevel, 1, 0.5f, false, 16, 0);
    // The four statistics lines stand 33 px apart, biggest win at the bottom.
    float y = 13;
    // The bottoms come out at y = 13, 46, 79 and 112, in the order listed, which puts hands at the
    // top.
    for (engine::Label* line : {biggestWinLabel_, fantasyLabel_, winLabel_, handsLabel_}) {
        LayoutUtil::layoutParentLeftBottom(line, 336, y);
        y += 33;
    }
    LayoutUtil::layout(bestHandNode_, 0, 0.5f, this, 0, 0.5f, true, 666, 0);
    LayoutUtil::layoutCenter(noBestHandLabel_, bestHandNode_);
    layoutLine();
}

// Stores the record and writes its values into both forms. Null leaves the texts as they were, but
// getFriendId() then gives -1. It ends with the collapsed layout, which suits the new rows that
// refreshList() passes here; the best hand's visibility is settled later, in showDetailParts().
void FriendsListItem::setInfo(FriendData* friendData)
{
    friend_ = friendData;
    if (friend_ == nullptr) {
        return;
    }
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), friend_->getIcon(), friend_->getFacebookID(), 1);
    if (offlineMark_ != nullptr) {
        offlineMark_->setVisible(!friend_->getOnline());
    }
    VespraUtil::limitName(nameLabel_, friend_->getName(), kNameWidth);
    idLabel_->setString(TextFill::fill(text(R::string::id_label), friend_->getIdCode()));
    coinNode_->setString(VespraUtil::getCoinStr(friend_->getCoin()));
    // The record's gift flag decides whether Send can be tapped; after that, sendGiftSuccess() and
    // sendGiftFailed() change the button without consulting the record.
    sendButton_->setEnabled(friend_->getGiftFlag());
    levelLabel_->setString(TextFill::fill(text(R::string::level_label), std::to_string(friend_->getLevel())));
    // The bar gets a percentage and its caption the raw pair: 40 points of 100 reads "40/100".
    expBar_->setBarPercent(PlayerInfoNode::barPercent(friend_->getExp(), friend_->getExpToNext()));
    expBar_->setBarInfo(std::to_string(friend_->getExp()) + "/" + std::to_string(friend_->getExpToNext()));
    handsLabel_->setString(text(R::string::hands) + std::to_string(friend_->getHand()));
    winLabel_->setString(text(R::string::win) + std::to_string(friend_->getWin()) + "(" +
                         std::to_string(PlayerInfoNode::percentOf(friend_->getWin(), friend_->getHand())) + "%)");
    fantasyLabel_->setString(text(R::string::fantasy) + std::to_string(friend_->getFantasy()));
    biggestWinLabel_->setString(text(R::string::biggest_win) +
                                VespraUtil::getCoinStrWithKMB(friend_->getBiggestWin()));
    bestHandNode_->changePoker(friend_->getBestHand());
    layout();
}

// False also when no record is set, which is the case while init() runs.
bool FriendsListItem::hasBestHand() const
{
    return friend_ != nullptr && !friend_->getBestHand().empty();
}

// When expanded, exactly one of the best hand and its "none" text is shown; when collapsed, both
// are hidden. The hand is looked up on each call, so call this after the record is set.
void FriendsListItem::showDetailParts(bool visible)
{
    // The element type is spelled out because the parts are pointers to different classes, from
    // which no common list type can be deduced.
    for (engine::Node* part : std::initializer_list<engine::Node*>{idLabel_, levelIcon_, levelLabel_, expBar_,
                                                                     handsLabel_, winLabel_, fantasyLabel_,
                                                                     biggestWinLabel_}) {
        if (part != nullptr) {
            part->setVisible(visible);
        }
    }
    bestHandNode_->setVisible(visible && hasBestHand());
    noBestHandLabel_->setVisible(visible && !hasBestHand());
}

// Switches the form and resizes the row. The caller must reload the table afterwards, because
// tableCellSizeForIndex() reads its heights from the rows.
void FriendsListItem::showDetail(bool detail)
{
    // A repeated call must not reach the lines below, which would stop a running spinner and bring
    // Send back.
    if (detail == detail_) {
        return;
    }
    detail_ = detail;
    loadingNode_->stopLoading();
    selectBox_->setVisible(false);
    sendButton_->setVisible(!detail);
    writeButton_->setVisible(!detail);
    showDetailParts(detail);
    // The sizes come before the layout, which measures from the edges of the row and of menu_.
    setContentSize(Size(WIDTH, detail ? DETAIL_HEIGHT : HEIGHT));
    menu_->setContentSize(getContentSize());
    if (detail) {
        layoutDetail();
    } else {
        layout();
    }
}

// Replaces Send with the spinner, so the same gift can't be sent again from here while the answer
// is awaited.
void FriendsListItem::startSendGift()
{
    sendButton_->setVisible(false);
    loadingNode_->startLoading();
}

// Send returns but stays disabled, as the gift has now been given.
void FriendsListItem::sendGiftSuccess()
{
    loadingNode_->stopLoading();
    sendButton_->setVisible(true);
    sendButton_->setEnabled(false);
}

// Send returns enabled, so the user can try again.
void FriendsListItem::sendGiftFailed()
{
    loadingNode_->stopLoading();
    sendButton_->setVisible(true);
    sendButton_->setEnabled(true);
}

// The tick box and Write share the same column, so one is hidden when the other shows. The tick is
// cleared on entering and on leaving, so read isSelectDelete() before turning the mode off. An
// expanded row has to be collapsed first, or its buttons would reappear over the details.
void FriendsListItem::setDeleteState(bool deleteState)
{
    selectBox_->setVisible(deleteState);
    selectBox_->setSelected(false);
    sendButton_->setVisible(!deleteState);
    writeButton_->setVisible(!deleteState);
}

bool FriendsListItem::isSelectDelete() const
{
    return selectBox_->isSelected();
}

// The tick box is a child of the row and not of menu_, so it needs the rectangle separately.
void FriendsListItem::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
    selectBox_->setTouchRect(rect);
}

// Without a record the answer is -1.
int FriendsListItem::getFriendId() const
{
    return friend_ != nullptr ? friend_->getUserID() : -1;
}

// The waiting state is announced before the request goes out, so an answer that came during
// sendGift() would not be covered by a spinner started after it.
void FriendsListItem::sendCallback(engine::Ref*)
{
    const int uid = getFriendId();
    FriendManager::getInstance()->startSendGift(uid);
    FriendModel::getInstance()->sendGift(uid);
}

void FriendsListItem::writeCallback(engine::Ref*)
{
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_CONVERSATION, getFriendId());
}

// Says only that some tick changed, not which row's; the page's selectFriendToDelete() looks
// through all rows again.
void FriendsListItem::selectCallback()
{
    FriendManager::getInstance()->selectFriendToDelete();
}
