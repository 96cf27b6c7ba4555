/*
 * Builds the offer panel once in init and refills it through setSpecialOfferData, which writes the
 * texts, shrinks the wide ones to fit, switches visibility and lays everything out again. The
 * product id stored on that path is the one the price button buys, so what is shown and what is
 * bought come from the same data. init fails if a part could not be created, which lets the later
 * methods use the pointers without checks.
 */
#include "store/DailyOfferNode.h"

#include <initializer_list>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "model/DailyOfferData.h"
#include "model/StoreModel.h"
#include "net/DynamicImage.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "store/DailyOfferCoinNode.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kPriceColour = 0x6F3400;
constexpr float kStrikeExtra = 6;

} // namespace

DailyOfferNode* DailyOfferNode::create()
{
    return engine::createWith(new DailyOfferNode(), [](DailyOfferNode& node) { return node.init(); });
}

bool DailyOfferNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    using namespace TextureConstants::image::en::store;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, SPECIAL_OFFER_BG);
    picture_ = DynamicImage::createDynamicImage(SPECIAL_OFFER, 1);
    chips_ = DailyOfferCoinNode::create();
    oldPrice_ = VespraUtil::createLabelWithCharMap("", SPECIAL_PRICE_NUM, 16, 24, '0', -2);
    strikeLine_ = resources->createSprite(this, SPECIAL_LINE);
    priceButton_ = BaseButton::create(PRICE_A, PRICE_B, [this](engine::Ref* sender) { buyCallbcak(sender); },
                                      engine::Size());
    priceLabel_ = VespraUtil::createLabel(
        LabelData("", TextureConstants::fonts::SWISSB, 24, engine::Size(0, -1), 0xFFFFFF, kPriceColour));
    if (background_ == nullptr || picture_ == nullptr || chips_ == nullptr || oldPrice_ == nullptr ||
        strikeLine_ == nullptr || priceButton_ == nullptr || priceLabel_ == nullptr) {
        return false;
    }
    // The menu takes the button's size, so when layout ties the menu to the panel's right edge and
    // centres the button in it, the button lands at that edge too.
    menu_ = VespraUtil::createMenu(priceButton_->getContentSize());
    if (menu_ == nullptr) {
        return false;
    }
    chips_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    oldPrice_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    priceButton_->addChild(priceLabel_);
    menu_->addChild(priceButton_);
    for (engine::Node* part : std::initializer_list<engine::Node*>{background_, picture_, chips_, oldPrice_,
                                                                   strikeLine_, menu_}) {
        addChild(part);
    }
    layout();
    return true;
}

void DailyOfferNode::setSpecialOfferData(bool hasOffer, DailySpecialOfferData offer)
{
    setVisible(hasOffer);
    if (hasOffer) {
        productId_ = offer.getProductId();
        // An empty image name leaves the current picture in place.
        if (!offer.getImage().empty()) {
            picture_->setPreDownloadImg(offer.getImage());
        }
        chips_->setCoinNum(offer.getCoinNum());
        oldPrice_->setString(getOpriceStr(offer.getOprice()));
        priceLabel_->setString(VespraUtil::getPriceStr(offer.getPrice()));
        // The content size does not include the node's own scale, so repeated calls do not shrink
        // the chips further. Chips 360 wide get 270 / 360 = 0.75, and chips 200 wide get 1.
        const float chipsWidth = chips_->getContentSize().width;
        chips_->setScale(chipsWidth > MAX_CHIPS_WIDTH ? MAX_CHIPS_WIDTH / chipsWidth : 1);
        const float oldWidth = oldPrice_->getContentSize().width;
        const float oldScale = oldWidth > MAX_OLD_PRICE_WIDTH ? MAX_OLD_PRICE_WIDTH / oldWidth : 1;
        oldPrice_->setScale(oldScale);
        // The line has to match the price as scaled, with a little extra at both ends. A price 125
        // wide gets the scale 0.8, so the line is stretched to 0.8 * (125 + 6) = 104.8, whatever
        // the width of its own picture.
        strikeLine_->setScaleX(oldScale * (oldWidth + kStrikeExtra) / strikeLine_->getContentSize().width);
    } else {
        // Clearing the id makes buyCallbcak do nothing until another offer is set.
        productId_.clear();
        picture_->setDefaultImage(TextureConstants::image::en::store::SPECIAL_OFFER);
    }
    for (engine::Node* part : std::initializer_list<engine::Node*>{chips_, oldPrice_, strikeLine_, priceButton_,
                                                                   priceLabel_}) {
        part->setVisible(hasOffer);
    }
    layout();
}

void DailyOfferNode::buyCallbcak(engine::Ref*)
{
    StoreModel* store = StoreModel::getInstance();
    // Both checks are needed: the id is from the last data set on this node, while the store model
    // tells whether there is an offer at the moment of the tap.
    if (!productId_.empty() && store->getHaveDailySpecialOffer()) {
        store->buyItem(productId_);
    }
}

std::string DailyOfferNode::getOpriceStr(int cents)
{
    // For 1905 cents the rest is 5, so a zero goes in front and the result is ":19;05"; without it
    // the price would read as 19.5.
    const int rest = cents % 100;
    return ":" + std::to_string(cents / 100) + ";" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void DailyOfferNode::layout()
{
    // The node's size comes first because the placements against the parent's edges and centre
    // depend on it. The chips and the old price hang from the picture's left and right edges, so
    // the picture must be placed before them, and the strike line comes last because it follows
    // the old price.
    setContentSize(background_->getContentSize());
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layout(menu_, 1, 0.5f, this, 1, 0.5f, true, -15);
    LayoutUtil::layoutParentCenter(priceButton_);
    LayoutUtil::layoutParentCenter(priceLabel_);
    LayoutUtil::layout(chips_, 0.5f, 0.5f, picture_, 0, 0.5f, false, 330);
    LayoutUtil::layout(oldPrice_, 0.5f, 0.5f, picture_, 1, 0.5f, false, -195);
    LayoutUtil::layoutCenter(strikeLine_, oldPrice_, 1);
}
