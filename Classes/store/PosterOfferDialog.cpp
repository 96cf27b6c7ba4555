/*
 * Gives poster offers their shared body: one picture that sets the dialog's size, and two tap
 * areas whose actions come from the derived class through initPoster. A derived class that changes
 * the picture has to call layout afterwards, because sizes are read from the picture only there.
 */
#include "store/PosterOfferDialog.h"

#include <utility>

#include "net/DynamicImage.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kShadeOpacity = 153;
constexpr float kInsideShare = 0.8f;
const engine::Size kFirstInsideSize(8, 8);
const engine::Size kCloseSize(64, 64);
const engine::Size kFirstPictureSize(10, 10);

} // namespace

bool PosterOfferDialog::initPoster(BaseButton::Callback inside, BaseButton::Callback close)
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    // The callbacks are moved into the buttons, so the parameters must not be used after these two
    // lines.
    insideButton_ = BaseButton::create(std::move(inside), kFirstInsideSize);
    closeButton_ = BaseButton::create(std::move(close), kCloseSize);
    picture_ = DynamicImage::createDynamicImage();
    if (insideButton_ == nullptr || closeButton_ == nullptr || picture_ == nullptr) {
        return false;
    }
    picture_->setContentSize(kFirstPictureSize);
    addBtn(insideButton_);
    addBtn(closeButton_);
    addToAnimationNode(picture_, 1);
    layout();
    return true;
}

void PosterOfferDialog::layout()
{
    // Without the picture there is no size to work from, so only the base layout runs.
    if (picture_ == nullptr) {
        BaseDialog::layout();
        return;
    }
    const engine::Size size = picture_->getContentSize();
    setAnimationNode(size, engine::Vec2(0.5f, 0.5f));
    // A picture of 300 by 200 gives a tap area of 240 by 160.
    insideButton_->setContentSize(size * kInsideShare);
    BaseDialog::layout();
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentCenter(insideButton_);
    LayoutUtil::layoutParentRightTop(closeButton_);
}

void PosterOfferDialog::show()
{
    showShadow();
    showZoomIn();
}

void PosterOfferDialog::hide()
{
    hideShadow();
    hideZoomOut();
}
