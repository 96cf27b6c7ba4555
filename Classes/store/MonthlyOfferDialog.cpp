/*
 * Adds a countdown and an OK button to the pack dialog and switches between two sets of parts by
 * the store model's bought flag. setInfo makes the switch: either the selling lines with Buy and
 * Later, or the countdown with OK. show runs it before the dialog appears and starts the frame
 * updates that hide stops; refreshInfo repeats it at other times.
 */
#include "store/MonthlyOfferDialog.h"

#include <string>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr float kFontSize = 24;
constexpr float kButtonLabelOffset = 3;
constexpr float kButtonRaise = 34;
constexpr float kCountdownLeft = -230;
constexpr int kOfferDays = 30;

} // namespace

MonthlyOfferDialog* MonthlyOfferDialog::create()
{
    return engine::createWith(new MonthlyOfferDialog(), [](MonthlyOfferDialog& dialog) { return dialog.init(); });
}

MonthlyOfferDialog::MonthlyOfferDialog()
    : PackOfferDialog(PRODUCT_TYPE_MONTH_OFFER, TextureConstants::image::en::store::FRAME_MONTHLY)
{
}

bool MonthlyOfferDialog::init()
{
    RUtils* texts = RUtils::getInstance();
    // This has to come first, since it runs the base init and makes the frame that the countdown
    // and OK are placed on.
    if (!initPack(texts->getString(R::string::login_to_get),
                  fill(R::string::daily_chips_in_days, std::to_string(kOfferDays)))) {
        return false;
    }
    countdown_ = createLine("", kWhite);
    const LabelData ok(texts->getString(R::string::ok_4), TextureConstants::fonts::SWISSB, kFontSize, kWhite);
    okButton_ = BaseButton::create(TextureConstants::image::en::btn::GREEN_A, TextureConstants::image::en::btn::GREEN_B,
                                   [this](engine::Ref*) { okCallback(); }, &ok, kButtonLabelOffset, engine::Size());
    if (countdown_ == nullptr || okButton_ == nullptr) {
        return false;
    }
    addToAnimationNode(countdown_, 1);
    addBtn(okButton_);
    layout();
    return true;
}

void MonthlyOfferDialog::layout()
{
    PackOfferDialog::layout();
    // The countdown is made after the shared parts, so an earlier layout call stops here.
    if (countdown_ == nullptr) {
        return;
    }
    LayoutUtil::layout(countdown_, 0.5f, 0.5f, frame(), 0.5f, 0.43f, false);
    LayoutUtil::layout(okButton_, 0.5f, 0, frame(), 0.5f, 0, false, 0, kButtonRaise);
}

void MonthlyOfferDialog::setInfo()
{
    // With no pack in the catalogue the amounts keep their old text, but the switch below still
    // happens.
    if (const ProductItemData* pack = product()) {
        setAmounts(*pack, pack->getReward());
    }
    const bool bought = StoreModel::getInstance()->getHaveBuyMonthOffer();
    setSaleVisible(!bought);
    countdown_->setVisible(bought);
    okButton_->setVisible(bought);
    // New amounts have new widths, so the pieces to their right must be moved.
    layoutLines();
}

void MonthlyOfferDialog::refreshInfo()
{
    setInfo();
}

bool MonthlyOfferDialog::isOwnedState() const
{
    // The answer is the state setInfo last put on screen, not the model's current flag.
    return okButton_ != nullptr && okButton_->isVisible();
}

void MonthlyOfferDialog::setBeforeShow()
{
    setInfo();
    scheduleUpdate();
}

void MonthlyOfferDialog::update(float)
{
    const int seconds = StoreModel::getInstance()->getNextMonthRewardLeftTime();
    // A negative time leaves the last text standing; zero is still written.
    if (seconds < 0) {
        return;
    }
    countdown_->setString(fill(R::string::next_daily_reward, VespraUtil::getTimeDHMS(seconds)));
    // layout() centres the label, but here its left edge is pinned 230 left of the frame's middle,
    // so the text does not shift sideways as its width changes.
    LayoutUtil::layout(countdown_, 0, 0.5f, frame(), 0.5f, 0.43f, false, kCountdownLeft);
}

void MonthlyOfferDialog::show()
{
    setBeforeShow();
    PackOfferDialog::show();
}

void MonthlyOfferDialog::hide()
{
    PackOfferDialog::hide();
    unscheduleUpdate();
}

void MonthlyOfferDialog::okCallback()
{
    hide();
}
