/*
 * Builds one grid cell from parts that are made once in init and afterwards only shown, hidden or
 * refilled. Each show method sets kind_ and productId_, swaps the icon, fills in the texts, picks
 * the visible parts and lays the cell out again, so one cell can be switched from one content to
 * another. A tap ends in btnCallback, which goes by kind_: the two offers run the row callback,
 * while a pack buys productId_ through the store model. Until a show method has run, a tap does
 * nothing.
 */
#include "store/StoreItem.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "store/ExtraCoinNode.h"
#include "store/ExtraRatioNode.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kIconCount = 7;
constexpr float kChipsRaise = 20;
constexpr float kChipsRaiseWithExtra = 42;
// Indexed by the number of divisions by 1000 in getCoinStr. The chips label's character map starts
// at '0', and ':', ';', '<' and '=' directly follow '9' in ASCII, so these characters stand for
// pictures in the same strip as the digits.
const char* const kUnits[] = {"", ":", ";", "<"};

std::string daysText(int secondsLeft)
{
    // One is added to the day count, so a count of 0 on the last day still reads as 1.
    return TextFill::replaceFirst(RUtils::getInstance()->getString(R::string::days_remaining),
                                  std::to_string(VespraUtil::getTimeD(secondsLeft) + 1));
}

} // namespace

StoreItem* StoreItem::create()
{
    return engine::createWith(new StoreItem(), [](StoreItem& node) { return node.init(); });
}

bool StoreItem::init()
{
    if (!engine::Node::init() || !initItems()) {
        return false;
    }
    layout();
    return true;
}

bool StoreItem::initItems()
{
    using namespace TextureConstants::image::en::store;
    using TextureConstants::fonts::SWISSB;
    ResourceManager* resources = ResourceManager::getInstance();
    backgroundA_ = resources->createSprite(this, CHIPS_BG_A);
    backgroundB_ = resources->createSprite(this, CHIPS_BG_B);
    icon_ = resources->createSprite(this, CHIPS_0);
    priceLabel_ = VespraUtil::createLabel(LabelData("", SWISSB, 20, 0xFFFFFF));
    chipsLabel_ = VespraUtil::createLabelWithCharMap("", CHIP_NUM, 34, 40, '0', -7);
    extraRatio_ = ExtraRatioNode::create();
    extraCoin_ = ExtraCoinNode::create();
    monthlyCaption_ = resources->createSprite(this, MONTHLYTEXT);
    giftCaption_ = resources->createSprite(this, GIFT_TEXT);
    daysLabel_ = VespraUtil::createLabel(LabelData("", SWISSB, 17, 0xFFFFFF));
    engine::Sprite* pressed = resources->createSprite(this, BG_HIGHLIGHT);
    // The unpressed state is an empty node: the cell's backgrounds are its picture, and only the
    // highlight is drawn by the button. It gets its size from the background below, as an empty
    // node has none of its own to press.
    engine::Node* normal = engine::Node::create();
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             backgroundA_, backgroundB_, icon_, priceLabel_, chipsLabel_, extraRatio_, extraCoin_, monthlyCaption_,
             giftCaption_, daysLabel_, pressed, normal}) {
        // Every part is tested before the first addChild and before backgroundA_ is read for its
        // size, so a failed part ends init with nothing attached.
        if (part == nullptr) {
            return false;
        }
    }
    normal->setContentSize(backgroundA_->getContentSize());
    button_ = BaseButton::create(normal, pressed, [this](engine::Ref* sender) { btnCallback(sender); });
    menu_ = VespraUtil::createMenu(backgroundA_->getContentSize());
    if (button_ == nullptr || menu_ == nullptr) {
        return false;
    }
    iconPicture_ = CHIPS_0;
    menu_->addChild(button_);
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             backgroundA_, backgroundB_, icon_, priceLabel_, chipsLabel_, extraRatio_, extraCoin_, monthlyCaption_,
             giftCaption_, daysLabel_, menu_}) {
        addChild(part);
    }
    hideAllBut({});
    return true;
}

void StoreItem::hideAllBut(std::initializer_list<engine::Node*> shown)
{
    // The backgrounds, the icon and the menu are left out of this list, so they stay visible in
    // each kind of cell.
    for (engine::Node* part : std::initializer_list<engine::Node*>{priceLabel_, chipsLabel_, extraRatio_, extraCoin_,
                                                                   monthlyCaption_, giftCaption_, daysLabel_}) {
        part->setVisible(false);
    }
    for (engine::Node* part : shown) {
        part->setVisible(true);
    }
}

void StoreItem::setIcon(const std::string& path)
{
    // The path is recorded even when no frame comes back; the sprite then keeps its former
    // picture.
    iconPicture_ = path;
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        icon_->setSpriteFrame(frame);
    }
}

void StoreItem::showMonthly(const ProductItemData* product, bool bought, int secondsLeft)
{
    kind_ = KIND_MONTHLY;
    productId_.clear();
    setIcon(TextureConstants::image::en::store::MONTHLY_ICON);
    if (product != nullptr) {
        priceLabel_->setString(VespraUtil::getPriceStr(product->getPrice()));
    }
    daysLabel_->setString(daysText(secondsLeft));
    hideAllBut({});
    // Price and remaining days exclude each other: once bought, the offer shows its days instead
    // of a price. The days label does not depend on the product.
    priceLabel_->setVisible(!bought && product != nullptr);
    daysLabel_->setVisible(bought);
    monthlyCaption_->setVisible(product != nullptr);
    layout();
}

void StoreItem::showGiftPackage(const ProductItemData* product)
{
    kind_ = KIND_GIFT;
    productId_.clear();
    setIcon(TextureConstants::image::en::store::GIFT_ICON);
    if (product != nullptr) {
        priceLabel_->setString(VespraUtil::getPriceStr(product->getPrice()));
    }
    hideAllBut({});
    priceLabel_->setVisible(product != nullptr);
    giftCaption_->setVisible(product != nullptr);
    layout();
}

void StoreItem::showProduct(const ProductItemData* product, int index)
{
    // Unlike the two offers, a pack needs a product: the pointer is read without a null test.
    kind_ = KIND_PRODUCT;
    productId_ = product->getProductId();
    setIcon(getIconPath(index));
    priceLabel_->setString(VespraUtil::getPriceStr(product->getPrice()));
    chipsLabel_->setString(getCoinStr(product->getCoinNum()));
    extraCoin_->setExtraCoin(product->getExtraNum());
    extraRatio_->setExtraData(product->getExtraRatio());
    hideAllBut({priceLabel_, chipsLabel_});
    extraCoin_->setVisible(product->getExtraNum() > 0);
    extraRatio_->setVisible(product->getExtraRatio() > 0);
    // layout() puts the chips label back at its plain height, so layoutWithExtra must come after
    // it. A pack with 500 extra chips ends with the label at 42 instead of 20, which leaves room
    // for the extra line at 13.
    layout();
    layoutWithExtra(product->getExtraNum() > 0);
}

void StoreItem::btnCallback(engine::Ref*)
{
    if (kind_ == KIND_MONTHLY || kind_ == KIND_GIFT) {
        if (callback_) {
            callback_();
        }
    } else if (kind_ == KIND_PRODUCT && !productId_.empty()) {
        StoreModel::getInstance()->buyItem(productId_);
    }
}

std::string StoreItem::getIconPath(int index)
{
    // An index outside 0 to 6 falls back to the first picture: 3 gives chips_3.png, 7 gives
    // chips_0.png.
    if (index < 0 || index >= kIconCount) {
        index = 0;
    }
    return std::string("image/en/store/chips_") + std::to_string(index) + ".png";
}

std::string StoreItem::getCoinStr(int64_t chips)
{
    int64_t unit = 1;
    int divisions = 0;
    // The limit of three divisions keeps the index inside kUnits. 1,500,000 is divided twice,
    // leaving unit at 1,000,000, and gives "=1;"; 999 is not divided and gives "=999".
    while (divisions < 3 && chips / unit >= 1000) {
        unit *= 1000;
        ++divisions;
    }
    return "=" + std::to_string(chips / unit) + kUnits[divisions];
}

void StoreItem::layoutWithExtra(bool hasExtra)
{
    LayoutUtil::layoutParentBottom(chipsLabel_, 0, hasExtra ? kChipsRaiseWithExtra : kChipsRaise);
}

void StoreItem::layout()
{
    // The cell takes its size first, because the children below are placed against its edges.
    setContentSize(backgroundA_->getContentSize());
    LayoutUtil::layoutParentCenter(backgroundA_);
    LayoutUtil::layoutParentTop(backgroundB_);
    LayoutUtil::layoutParentTop(icon_);
    LayoutUtil::layoutParentRightTop(priceLabel_, -15, -10);
    LayoutUtil::layoutParentBottom(chipsLabel_, 0, kChipsRaise);
    LayoutUtil::layoutParentLeftTop(extraRatio_, -3, 2);
    LayoutUtil::layoutParentBottom(extraCoin_, 0, 13);
    LayoutUtil::layoutParentBottom(monthlyCaption_, 0, 10);
    LayoutUtil::layoutParentBottom(giftCaption_, 0, 25);
    LayoutUtil::layoutParentTop(daysLabel_, 0, -10);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentCenter(button_);
}
