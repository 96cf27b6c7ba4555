/*
 * Stacks three picture buttons on one centre inside a single menu, with a light sprite drawn
 * behind them, and reveals the button that matches the promotion type passed in. The node starts
 * hidden: showPromotion picks the button, starts the light and makes the node visible, and hide
 * stops the light and conceals the node again. A tap leads to the dialog of that offer; the new
 * pack and daily offer buttons fall back to the store dialog when their offer can't be shown.
 */
#include "hall/PromotionNode.h"

#include "common/BaseButton.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "manager/HallDialogManager.h"
#include "manager/StoreManager.h"
#include "model/PosterData.h"
#include "model/StoreModel.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "store/DailyOfferDialog.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace promotion = TextureConstants::image::en::hallscene::promotion;

PromotionNode* PromotionNode::create()
{
    return engine::createWith(new PromotionNode(), [](PromotionNode& node) { return node.init(); });
}

PromotionNode::~PromotionNode() = default;

bool PromotionNode::init()
{
    // The order matters: initItems runs only after the base is set up, and layout runs only once
    // the items are known to exist.
    if (!Node::init() || !initItems()) {
        return false;
    }
    layout();
    setVisible(false);
    return true;
}

bool PromotionNode::initItems()
{
    light_ = ResourceManager::getInstance()->createSprite(this, promotion::LIGHT);
    newPackBtn_ = BaseButton::create(promotion::NEW_PACK_A, promotion::NEW_PACK_B,
                                     [this](engine::Ref*) { newPackCallback(); }, engine::Size());
    dailyOfferBtn_ = BaseButton::create(promotion::DAILY_OFFER_A, promotion::DAILY_OFFER_B,
                                        [this](engine::Ref*) { dailyOfferCallback(); }, engine::Size());
    monthBtn_ = BaseButton::create(promotion::MONTH_A, promotion::MONTH_B, [this](engine::Ref*) { monthCallback(); },
                                   engine::Size());
    // Checked before the first use, because the content size below is read straight from
    // newPackBtn_.
    if (light_ == nullptr || newPackBtn_ == nullptr || dailyOfferBtn_ == nullptr || monthBtn_ == nullptr) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The new pack picture sets the size of the node, and the menu is then made with that size, so
    // the three buttons share its centre even if their own pictures differ in size.
    setContentSize(newPackBtn_->getContentSize());
    menu_ = VespraUtil::createMenu(getContentSize());
    if (menu_ == nullptr) {
        return false;
    }
    addChild(light_);
    addChild(menu_);
    menu_->addChild(newPackBtn_);
    menu_->addChild(dailyOfferBtn_);
    menu_->addChild(monthBtn_);
    return true;
}

void PromotionNode::layout()
{
    LayoutUtil::layoutParentCenter(light_);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentCenter(newPackBtn_);
    LayoutUtil::layoutParentCenter(dailyOfferBtn_);
    LayoutUtil::layoutParentCenter(monthBtn_);
}

void PromotionNode::showPromotion(int type)
{
    // Each button is compared with its own type, so a month offer shows monthBtn_ and hides the
    // other two. A type that matches none hides all three, and the test below then hides the node
    // too.
    newPackBtn_->setVisible(type == PRODUCT_TYPE_NEW_GIFT_PACKAGE);
    dailyOfferBtn_->setVisible(type == PRODUCT_TYPE_DAILY_OFFER);
    monthBtn_->setVisible(type == PRODUCT_TYPE_MONTH_OFFER);
    if (type != PRODUCT_TYPE_DAILY_OFFER && type != PRODUCT_TYPE_NEW_GIFT_PACKAGE && type != PRODUCT_TYPE_MONTH_OFFER) {
        hide();
        return;
    }
    // A fresh turn replaces the running one, so repeated calls never speed the light up.
    light_->stopAllActions();
    // One turn of 360 degrees in 8 seconds is 45 degrees a second. It ends at the angle where it
    // began, so the repeat shows no jump.
    light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(LIGHT_TURN_SECONDS, 360)));
    setVisible(true);
}

void PromotionNode::hide()
{
    // The light keeps the angle it had reached, and the next turn goes on from there.
    light_->stopAllActions();
    setVisible(false);
}

void PromotionNode::setTouchEnable(bool enable)
{
    // Switching the menu covers the three buttons in one call.
    menu_->setEnabled(enable);
}

void PromotionNode::newPackCallback()
{
    if (StoreModel::getInstance()->getNewGiftPackageEnable()) {
        StoreManager::getInstance()->showNewPackDialog();
    } else {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE);
    }
}

// The offer's poster only once its picture is cached; until then the store sells the offer.
void PromotionNode::dailyOfferCallback()
{
    StoreModel* store = StoreModel::getInstance();
    const PosterData poster = store->getDailySpecialOfferPosterData();
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    // The cast gives null both for a missing dialog and for one of another class, so either case
    // ends at the store.
    auto* dialog = dynamic_cast<DailySpecialOfferDialog*>(dialogs->getDialog(HALL_DIALOG_DAILY_SPECIAL_OFFER));
    if (dialog != nullptr && store->getHaveDailySpecialOffer() &&
        VespraUtil::isPostPicExit(poster.getUrl(), VespraUtil::getPostTypeString(poster.getType()))) {
        // The poster is handed over first, so the dialog opens with the current offer.
        dialog->setData(poster);
        dialog->show();
        return;
    }
    dialogs->showDialog(HALL_DIALOG_STORE);
}

void PromotionNode::monthCallback()
{
    StoreManager::getInstance()->showMonthOfferDialog();
}
