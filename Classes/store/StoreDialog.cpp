/*
 * Builds the store screen: a header with coins, countdown and free chips, a block of rows in two
 * lines, and a contact line below. init creates all parts, fills them from the store model and
 * then lays them out. Row 0 is the monthly offer, row 1 the gift pack when it is enabled, and the
 * remaining rows take the normal packs. The refresh methods read the model again and can run on
 * their own later. The header and footer are placed relative to the rows block, whose height
 * depends on the daily offer.
 */
#include "store/StoreDialog.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "common/CoinNode.h"
#include "engine/Application.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "manager/HallManager.h"
#include "manager/StoreManager.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "store/ExtraChipsCountdownNode.h"
#include "store/DailyOfferNode.h"
#include "store/StoreItem.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/OSUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kCloseTouchSize(65, 65);
constexpr float kCoinGap = 4;
constexpr float kCoinLabelOffset = 2;
constexpr float kRowStep = 186;
constexpr int kRowsPerLine = 4;
// With the gift row and more than six packs there is room for six of them: the fifth is left out.
constexpr int kSkippedPack = 4;
constexpr size_t kPacksWithoutSkip = 6;

StoreModel* store()
{
    return StoreModel::getInstance();
}

} // namespace

StoreDialog* StoreDialog::create()
{
    return engine::createWith(new StoreDialog(), [](StoreDialog& dialog) { return dialog.init(); });
}

StoreDialog::~StoreDialog() = default;

bool StoreDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setAnimationNode(getContentSize(), engine::Vec2(0.5f, 0.5f));
    if (!initItems()) {
        return false;
    }
    // Filling needs the finished header and rows, since it indexes the rows and already places the
    // items once.
    initStoreItemsData();
    layout();
    return true;
}

bool StoreDialog::initItems()
{
    using namespace TextureConstants::image::en::store;
    ResourceManager* resources = ResourceManager::getInstance();
    // The clips have the dialog's size, so whatever part of the two pictures reaches beyond it is
    // cut off.
    backgroundClip_ = VespraUtil::createClipingNode(getContentSize());
    girlClip_ = VespraUtil::createClipingNode(getContentSize());
    background_ = resources->createSprite(this, BG);
    girl_ = resources->createSprite(this, GIRL);
    if (backgroundClip_ == nullptr || girlClip_ == nullptr || background_ == nullptr || girl_ == nullptr) {
        return false;
    }
    LayoutUtil::fitScreenCut(background_);
    backgroundClip_->addChild(background_);
    girlClip_->addChild(girl_);
    addToAnimationNode(backgroundClip_, 0);
    addToAnimationNode(girlClip_, 0);
    // The rows come last, so layout() can take a non-null rows_ as the sign that the header parts
    // exist too.
    return initHeader() && initRows();
}

bool StoreDialog::initHeader()
{
    using namespace TextureConstants::image::en::store;
    using TextureConstants::fonts::SWISSB;
    closeButton_ = BaseButton::createAddTouchRectBtn(
        TextureConstants::image::en::btn::BACK_A, TextureConstants::image::en::btn::BACK_B,
        [this](engine::Ref*) { closeCallback(); }, kCloseTouchSize);
    coin_ = CoinNode::create(CHIPS_ICON, LabelData("", SWISSB, 22, engine::Size(0, -1), 0x000000, 0xFFFFFF), kCoinGap,
                             kCoinLabelOffset, 1);
    countdown_ = ExtraChipsCountdownNode::create();
    freeChipsButton_ = BaseButton::create(FREE_CHIPS_A, FREE_CHIPS_B, [this](engine::Ref*) { freeChipsCallback(); },
                                          engine::Size());
    freeChipsNew_ = ResourceManager::getInstance()->createSprite(this, FREE_CHIPS_NEW);
    contactButton_ =
        BaseButton::create(CONTACT_US, CONTACT_US, [this](engine::Ref*) { connectUsCallback(); }, engine::Size());
    contactLabel_ = VespraUtil::createLabel(
        LabelData(RUtils::getInstance()->getString(R::string::if_any_problem), SWISSB, 16, 0xFFFFFF));
    // The checks come before the first use, as the badge is touched right below.
    for (engine::Node* part : std::initializer_list<engine::Node*>{closeButton_, coin_, countdown_, freeChipsButton_,
                                                                   freeChipsNew_, contactButton_, contactLabel_}) {
        if (part == nullptr) {
            return false;
        }
    }
    // Shown as it was when the store was built.
    freeChipsNew_->setVisible(store()->getFreeChipsMoreReward());
    // As a child of the button the badge moves with it and is not added to the animation node.
    freeChipsButton_->addChild(freeChipsNew_);
    addBtn(closeButton_);
    addBtn(freeChipsButton_);
    addBtn(contactButton_);
    addToAnimationNode(coin_, 1);
    addToAnimationNode(countdown_, 1);
    addToAnimationNode(contactLabel_, 1);
    return true;
}

bool StoreDialog::initRows()
{
    rows_ = engine::Node::create();
    specialOffer_ = DailyOfferNode::create();
    if (rows_ == nullptr || specialOffer_ == nullptr) {
        return false;
    }
    rows_->setContentSize(engine::Size(ROWS_WIDTH, ROWS_HEIGHT));
    rows_->addChild(specialOffer_);
    for (int i = 0; i < ROW_COUNT; ++i) {
        StoreItem* item = StoreItem::create();
        if (item == nullptr) {
            return false;
        }
        rows_->addChild(item);
        // The position in items_ is the row number that the refresh methods and layoutItems rely
        // on.
        items_.push_back(item);
    }
    addToAnimationNode(rows_, 1);
    return true;
}

void StoreDialog::initStoreItemsData()
{
    refreshSpecialOfferData();
    refreshMonthOfferData();
    refreshNewGiftAndNormalData();
}

void StoreDialog::refreshSpecialOfferData()
{
    const bool hasOffer = store()->getHaveDailySpecialOffer();
    specialOffer_->setSpecialOfferData(hasOffer, store()->getDailySpecialOfferData());
    // The rows block changes height with the offer, so the header, footer and upper line must be
    // placed again.
    layoutItems(hasOffer);
}

void StoreDialog::refreshMonthOfferData()
{
    // This row is filled whether or not the offer has been bought; the item is given the flag and
    // the time left.
    items_[0]->showMonthly(store()->getProductItemData(PRODUCT_TYPE_MONTH_OFFER), store()->getHaveBuyMonthOffer(),
                           store()->getMonthOfferLeftTime());
    items_[0]->setBtnCallback([this] { monthlyOfferCallback(); });
}

void StoreDialog::refreshNewGiftAndNormalData()
{
    const bool gift = store()->getNewGiftPackageEnable();
    // Without the gift the packs start at row 1, with it at row 2.
    int firstPackRow = 1;
    if (gift) {
        items_[1]->showGiftPackage(store()->getProductItemData(PRODUCT_TYPE_NEW_GIFT_PACKAGE));
        items_[1]->setBtnCallback([this] { giftCallback(); });
        items_[1]->setVisible(true);
        firstPackRow = 2;
    }
    const std::vector<ProductItemData*> packs = store()->getNormalProductItemDatas();
    const bool skip = gift && packs.size() > kPacksWithoutSkip;
    for (int row = firstPackRow; row < ROW_COUNT; ++row) {
        // d is the pack's index, counted from the first pack row. With the gift and seven packs,
        // row 5 takes pack 3, while row 6 would take pack 4 and takes pack 5 instead. With just
        // six packs nothing is skipped.
        int d = row - firstPackRow;
        if (skip && d >= kSkippedPack) {
            ++d;
        }
        StoreItem* item = items_[size_t(row)];
        // Rows beyond the last pack are hidden, not removed, so a later refresh with more packs
        // can use them again.
        if (d < int(packs.size())) {
            item->showProduct(packs[size_t(d)], d);
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
    refreshExtraCountdown();
}

void StoreDialog::refreshExtraCountdown()
{
    // The thirty-minute offer takes precedence: while it is on, the discount's percent and end
    // time are not shown.
    if (store()->getClientShow30MinOffer()) {
        countdown_->set30MinOffer();
        return;
    }
    const DiscountData discount = store()->getDiscountData();
    countdown_->setExtraChipsDate(discount.getDiscountNum(), discount.getDiscountEndT());
}

void StoreDialog::changeUserCoinNum()
{
    setUserCoin();
}

void StoreDialog::setUserCoin()
{
    const User* user = UserModel::getInstance()->getUser();
    // The amount is zero when there is no user record. The new text may have another width, which
    // decides how layoutCoin anchors it.
    coin_->setString(VespraUtil::getCoinStr(user != nullptr ? user->getCoin() : 0));
    layoutCoin();
}

void StoreDialog::setBeforeShow()
{
    // The coins are read again at each showing, so a change made while the store was closed
    // appears.
    setUserCoin();
}

void StoreDialog::show()
{
    setBeforeShow();
    showShadow();
    showZoomIn();
}

void StoreDialog::hide()
{
    hideShadow();
    hideZoomOut();
}

void StoreDialog::onKeyReleased(engine::KeyCode key)
{
    // The key is left alone while the store is hidden or a hall notification is up.
    if (key != engine::KeyCode::BACK || !isVisible() || HallManager::getInstance()->notificationIsVisible()) {
        return;
    }
    // The offer dialogs over the store close themselves on the same key.
    const StoreManager* manager = StoreManager::getInstance();
    if (!manager->isNewPackDialogVisible() && !manager->isMonthOfferDialogVisible()) {
        hide();
    }
}

void StoreDialog::layout()
{
    BaseDialog::layout();
    // A layout call that comes before the parts are made ends here.
    if (rows_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layout(girl_, 0, 1, girlClip_, 0, 0.5f, true, 12, 266);
    LayoutUtil::layoutParentCenter(backgroundClip_);
    LayoutUtil::layoutParentCenter(girlClip_);
    // The button's centre sits 47 right of and 41 below the menu's top left corner.
    LayoutUtil::layout(closeButton_, 0.5f, 0.5f, getMenu(), 0, 1, true, 47, -41);
    // The offer flag is read afresh, so a plain layout also corrects the offer's visibility.
    layoutItems(store()->getHaveDailySpecialOffer());
}

void StoreDialog::layoutItems(bool hasOffer)
{
    specialOffer_->setVisible(hasOffer);
    const float h = hasOffer ? ROWS_HEIGHT_WITH_OFFER : ROWS_HEIGHT;
    // The block gets its height before anything is placed, because the items below use its edges
    // as their reference.
    rows_->setContentSize(engine::Size(ROWS_WIDTH, h));
    const float H = getContentSize().height;
    // The offsets are about half the free space above and below the block, with the header given
    // slightly more: if the dialog is 100 taller than the rows, the header offset is 27.5 and the
    // footer offset 22.5. The header value is kept in a member because layoutCoin also runs
    // without this method.
    headerOffset_ = ((H - h) / 2 + 5) / 2;
    const float footerOffset = ((H - h) / 2 - 5) / 2;
    LayoutUtil::layout(rows_, 0, 0.5f, getAnimationNode(), 0.5f, 0.5f, true, -269, -10);
    // This has to follow the new headerOffset_, which it reads.
    layoutCoin();
    LayoutUtil::layout(countdown_, 0, 0.5f, rows_, 0, 1, false, 170, headerOffset_);
    LayoutUtil::layout(freeChipsButton_, 1, 0.5f, rows_, 1, 1, false, 0, headerOffset_);
    LayoutUtil::layout(freeChipsNew_, 1, 1, freeChipsButton_, 1, 1, true, 15, 5);
    layoutFooter(footerOffset);
    float upperRow = UPPER_ROW;
    if (hasOffer) {
        // The offer takes the top of the block, so the upper line of items gets its own height for
        // this case.
        LayoutUtil::layoutParentTop(specialOffer_);
        upperRow = UPPER_ROW_WITH_OFFER;
    }
    for (int i = 0; i < ROW_COUNT; ++i) {
        // Four items go on a line, 186 apart: item 2 is at x 372 on the upper line, and item 5 is
        // at x 186 on the lower line, whose y is 0.
        LayoutUtil::layout(items_[size_t(i)], 0, 0, rows_, 0, 0, true, float(i % kRowsPerLine) * kRowStep,
                           i < kRowsPerLine ? upperRow : 0);
    }
}

void StoreDialog::layoutCoin()
{
    const float raise = headerOffset_ - 1.5f;
    // A short amount starts at the block's left edge. One wider than the limit has its right edge
    // pinned at the limit, so it grows to the left and not towards the countdown.
    if (coin_->getContentSize().width > MAX_COIN_WIDTH) {
        LayoutUtil::layout(coin_, 1, 0.5f, rows_, 0, 1, false, MAX_COIN_WIDTH, raise);
    } else {
        LayoutUtil::layout(coin_, 0, 0.5f, rows_, 0, 1, false, 0, raise);
    }
}

void StoreDialog::layoutFooter(float footerOffset)
{
    const bool chinese = engine::Application::getCurrentLanguageCode() == "zh";
    // The label and the button have different types, so the cast gives both branches of the choice
    // a common one.
    engine::Node* first = chinese ? static_cast<engine::Node*>(contactLabel_) : contactButton_;
    engine::Node* second = chinese ? static_cast<engine::Node*>(contactButton_) : contactLabel_;
    // The footer hangs below the block's lower edge, hence the negative offset. Only the first
    // part has a fixed place; the second follows its width, so the order of these calls matters.
    LayoutUtil::layout(first, 0, 0.5f, rows_, 0, 0, false, 26, -footerOffset);
    LayoutUtil::layoutRight(second, first, 5, 1);
}

void StoreDialog::closeCallback()
{
    hide();
}

void StoreDialog::freeChipsCallback()
{
    OSUtil::showofferWall();
}

void StoreDialog::connectUsCallback()
{
    OSUtil::contactus();
}

void StoreDialog::monthlyOfferCallback()
{
    // The store is not hidden here, so the offer dialog opens over it; onKeyReleased checks for
    // that dialog before closing the store.
    StoreManager::getInstance()->showMonthOfferDialog();
}

void StoreDialog::giftCallback()
{
    // The store stays open under this dialog as well.
    StoreManager::getInstance()->showNewPackDialog();
}
