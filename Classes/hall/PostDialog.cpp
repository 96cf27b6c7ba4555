/*
 * Shows a downloaded poster with two invisible buttons over it. setPosterData keeps the poster's
 * type and hands its address to the picture; when the download succeeds, the dialog lays itself
 * out again and queues itself with HallAutoShowManager. A tap on the centre closes the poster and
 * acts on its type, and a tap on the corner only closes it.
 */
#include "hall/PostDialog.h"

#include "common/BaseButton.h"
#include "engine/Sprite.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallDialogManager.h"
#include "model/PosterData.h"
#include "model/StoreModel.h"
#include "net/DynamicImage.h"
#include "utils/LayoutUtil.h"
#include "utils/OSUtil.h"

namespace {

constexpr int kShadeOpacity = 153;
constexpr float kActionShare = 0.8f;
const engine::Size kCloseSize(64, 64);
// A small non-zero size that the picture and the action area have until the real picture arrives.
const engine::Size kFirstPictureSize(10, 10);

} // namespace

PostDialog* PostDialog::create()
{
    return engine::createWith(new PostDialog(), [](PostDialog& dialog) { return dialog.init(); });
}

PostDialog::~PostDialog() = default;

bool PostDialog::init()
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

bool PostDialog::initItems()
{
    picture_ = DynamicImage::createDynamicImage();
    actionButton_ = BaseButton::create([this](engine::Ref*) { insideCallback(); }, kFirstPictureSize);
    closeButton_ = BaseButton::create([this](engine::Ref*) { closeCallback(); }, kCloseSize);
    if (picture_ == nullptr || actionButton_ == nullptr || closeButton_ == nullptr) {
        return false;
    }
    picture_->setContentSize(kFirstPictureSize);
    // Set before setPosterData can start a download, so no success is missed.
    picture_->setDownloadSuccessCallback([this] { picDownloadedCallback(); });
    addToAnimationNode(picture_, 0);
    addBtn(actionButton_);
    addBtn(closeButton_);
    return true;
}

void PostDialog::layout()
{
    if (picture_ == nullptr) {
        BaseDialog::layout();
        return;
    }
    const engine::Size size = picture_->getContentSize();
    // The animation node follows the picture's size and must have it before the items are placed
    // in it. The action area takes 0.8 of each side, so a 600 by 400 picture gets a 480 by 320
    // area.
    setAnimationNode(size, engine::Vec2(0.5f, 0.5f));
    actionButton_->setContentSize(size * kActionShare);
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentCenter(actionButton_);
    LayoutUtil::layoutParentRightTop(closeButton_);
}

void PostDialog::setPosterData(const PosterData& poster)
{
    posterType_ = poster.getType();
    picture_->setPostPicData(poster.getUrl(), posterType_);
}

void PostDialog::picDownloadedCallback()
{
    // Laid out before the dialog is queued, so it opens at the picture's size. Without a
    // successful download no show is requested here.
    layout();
    HallAutoShowManager::getInstance()->addAutoShowTask(HALL_DIALOG_POST);
}

void PostDialog::insideCallback()
{
    // Closes first, for all types, so the poster is already leaving when the store or another
    // screen opens.
    hide();
    switch (posterType_) {
    case POSTER_TYPE_CHIP_DISCOUNT:
    case POSTER_TYPE_FREE_CHIP:
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_STORE);
        break;
    case POSTER_TYPE_SUGGEST_UPDATE:
        OSUtil::rate();
        break;
    case POSTER_TYPE_DAILY_OFFER: {
        StoreModel* store = StoreModel::getInstance();
        // The offer may be gone by the time of the tap; then the poster just closes.
        if (store->getHaveDailySpecialOffer()) {
            store->buyItem(store->getDailySpecialOfferData().getProductId());
        }
        break;
    }
    // Types without an action of their own only close the poster.
    default:
        break;
    }
}

void PostDialog::closeCallback()
{
    hide();
}

void PostDialog::show()
{
    showShadow();
    showZoomIn();
}

void PostDialog::hide()
{
    hideShadow();
    hideZoomOut();
}
