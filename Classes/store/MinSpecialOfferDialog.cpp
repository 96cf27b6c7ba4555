/*
 * Shows a picture as a whole dialog with two tap areas on it, taking every size from that picture.
 * init makes the parts at small starting sizes and lays them out; setData hands the picture a URL
 * and lays everything out again. A tap in the middle closes the dialog and asks the hall's dialog
 * manager for the store, while a tap in the corner only closes it.
 */
#include "store/MinSpecialOfferDialog.h"

#include "common/BaseButton.h"
#include "manager/HallDialogManager.h"
#include "net/DynamicImage.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kShadeOpacity = 153;
constexpr float kInsideShare = 0.8f;
const engine::Size kFirstInsideSize(8, 8);
const engine::Size kCloseSize(64, 64);
const engine::Size kFirstPictureSize(10, 10);

} // namespace

MinSpecialOfferDialog* MinSpecialOfferDialog::create()
{
    return engine::createWith(new MinSpecialOfferDialog(), [](MinSpecialOfferDialog& dialog) { return dialog.init(); });
}

bool MinSpecialOfferDialog::init()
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

bool MinSpecialOfferDialog::initItems()
{
    insideButton_ = BaseButton::create([this](engine::Ref* sender) { insideCallback(sender); }, kFirstInsideSize);
    closeButton_ = BaseButton::create([this](engine::Ref* sender) { closeCallback(sender); }, kCloseSize);
    picture_ = DynamicImage::createDynamicImage();
    if (insideButton_ == nullptr || closeButton_ == nullptr || picture_ == nullptr) {
        return false;
    }
    picture_->setContentSize(kFirstPictureSize);
    addBtn(insideButton_);
    addBtn(closeButton_);
    addToAnimationNode(picture_, 1);
    return true;
}

void MinSpecialOfferDialog::layout()
{
    // The picture is made last in initItems, so a layout call that finds none can run only the
    // base part.
    if (picture_ == nullptr) {
        BaseDialog::layout();
        return;
    }
    const engine::Size size = picture_->getContentSize();
    setAnimationNode(size, engine::Vec2(0.5f, 0.5f));
    // A 500 by 400 picture gets a 400 by 320 tap area, which leaves a tenth free on each side once
    // it is centred.
    insideButton_->setContentSize(size * kInsideShare);
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentCenter(insideButton_);
    LayoutUtil::layoutParentRightTop(closeButton_);
}

void MinSpecialOfferDialog::setData(const std::string& url)
{
    picture_->setPreDownloadImg(url);
    // The dialog's size and both tap areas follow the picture's current size only through this
    // call.
    layout();
}

void MinSpecialOfferDialog::insideCallback(engine::Ref*)
{
    hide();
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE);
}

void MinSpecialOfferDialog::closeCallback(engine::Ref*)
{
    hide();
}

void MinSpecialOfferDialog::show()
{
    showShadow();
    showZoomIn();
}

void MinSpecialOfferDialog::hide()
{
    hideShadow();
    hideZoomOut();
}
