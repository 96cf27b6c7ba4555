/*
 * Shows a poster with an invisible buy area and close corner, both placed from the picture's size.
 * init builds the items with small starting sizes, and setData gives the picture its source and
 * lays out again so that the buttons follow it. Both button handlers hide the dialog, and show and
 * hide each pair the shade with the zoom.
 */
#include "store/DailySpecialOfferDialog.h"

#include "common/BaseButton.h"
#include "model/PosterData.h"
#include "model/StoreModel.h"
#include "net/DynamicImage.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kShadeOpacity = 153;
constexpr float kInsideShare = 0.8f;
const engine::Size kFirstInsideSize(8, 8);
const engine::Size kCloseSize(64, 64);
const engine::Size kFirstPictureSize(10, 10);

} // namespace

DailySpecialOfferDialog* DailySpecialOfferDialog::create()
{
    return engine::createWith(new DailySpecialOfferDialog(),
                              [](DailySpecialOfferDialog& dialog) { return dialog.init(); });
}

bool DailySpecialOfferDialog::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool DailySpecialOfferDialog::initItems()
{
    insideButton_ = BaseButton::create([this](engine::Ref*) { insideCallback(); }, kFirstInsideSize);
    closeButton_ = BaseButton::create([this](engine::Ref*) { closeCallback(); }, kCloseSize);
    picture_ = DynamicImage::createDynamicImage();
    if (insideButton_ == nullptr || closeButton_ == nullptr || picture_ == nullptr) {
        return false;
    }
    // The first layout, in init, measures this size: 10 by 10 gives a buy area of 8 by 8, the same
    // as kFirstInsideSize.
    picture_->setContentSize(kFirstPictureSize);
    addBtn(insideButton_);
    addBtn(closeButton_);
    addToAnimationNode(picture_, 1);
    return true;
}

void DailySpecialOfferDialog::layout()
{
    // Until initItems has run there is no picture to measure, so a layout asked for that early
    // gets only the base part.
    if (picture_ == nullptr) {
        BaseDialog::layout();
        return;
    }
    const engine::Size size = picture_->getContentSize();
    setAnimationNode(size, engine::Vec2(0.5f, 0.5f));
    // A picture of 500 by 300 gets a buy area of 400 by 240, which leaves a margin around it that
    // does not buy.
    insideButton_->setContentSize(size * kInsideShare);
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentCenter(insideButton_);
    LayoutUtil::layoutParentRightTop(closeButton_);
}

void DailySpecialOfferDialog::setData(const PosterData& poster)
{
    picture_->setPostPicData(poster.getUrl(), poster.getType());
    layout();
}

void DailySpecialOfferDialog::insideCallback()
{
    hide();
    StoreModel* store = StoreModel::getInstance();
    // The dialog is already hiding, so with no offer in the store the tap buys nothing and only
    // closes the poster.
    if (store->getHaveDailySpecialOffer()) {
        store->buyItem(store->getDailySpecialOfferData().getProductId());
    }
}

void DailySpecialOfferDialog::closeCallback()
{
    hide();
}

void DailySpecialOfferDialog::show()
{
    showShadow();
    showZoomIn();
}

void DailySpecialOfferDialog::hide()
{
    hideShadow();
    hideZoomOut();
}
