/*
 * Counts down to the end of a chip discount or of the thirty-minute offer. A setter picks the
 * mode, writes the title and schedules the per-frame update, which works out the time left from
 * that mode's source, rewrites the time label and hides the node when nothing is left. Both modes
 * share the labels and the mode flag, so the last setter to take effect decides what is shown.
 */
#include "store/ExtraChipsCountdownNode.h"

#include <string>

#include "engine/Label.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "net/RequestController.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/StringConverter.h"
#include "utils/TextFill.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kColour = 0xFFEF79;
constexpr float kGap = 5;

} // namespace

ExtraChipsCountdownNode* ExtraChipsCountdownNode::create()
{
    return engine::createWith(new ExtraChipsCountdownNode(), [](ExtraChipsCountdownNode& node) { return node.init(); });
}

bool ExtraChipsCountdownNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    const LabelData style("", TextureConstants::fonts::SWISSB, 22, kColour);
    title_ = VespraUtil::createLabel(style);
    time_ = VespraUtil::createLabel(style);
    if (title_ == nullptr || time_ == nullptr) {
        return false;
    }
    addChild(title_);
    addChild(time_);
    setAnchorPoint(engine::Vec2(0, 0.5f));
    layout();
    setVisible(false);
    return true;
}

void ExtraChipsCountdownNode::setTitle(int percent)
{
    std::string text =
        TextFill::replaceFirst(RUtils::getInstance()->getString(R::string::special_bonus_in), std::to_string(percent));
    // The text does not go through a printf-style formatter here, so its doubled percent signs
    // have to be reduced by hand.
    StringConverter::replaceAll(text, "%%", "%");
    title_->setString(text);
}

void ExtraChipsCountdownNode::setExtraChipsDate(int percent, int endTime)
{
    // Without this reset, update would go on reading the thirty-minute offer's time after a switch
    // to the discount.
    thirtyMinuteMode_ = false;
    endTime_ = endTime;
    setTitle(percent);
    scheduleUpdate();
    setVisible(percent >= 1 && RequestController::getInstance()->getServerTime() < endTime_);
}

void ExtraChipsCountdownNode::set30MinOffer()
{
    StoreModel* store = StoreModel::getInstance();
    const ProductItemData* pack = store->getProductItemData(PRODUCT_TYPE_30_MIN_OFFER);
    // Leaving before any field is changed lets a discount countdown that is already running go on
    // untouched.
    if (!store->getClientShow30MinOffer() || pack == nullptr) {
        return;
    }
    thirtyMinuteMode_ = true;
    setTitle(pack->getExtraRatio());
    scheduleUpdate();
    setVisible(true);
}

void ExtraChipsCountdownNode::update(float)
{
    // Hiding does not unschedule the update, so this check skips the work on hidden frames until a
    // setter shows the node again.
    if (!isVisible()) {
        return;
    }
    // In discount mode an end time of 1000 and a server time of 940 leave 60; at 1000 the result
    // is 0 and the node hides.
    const int left = thirtyMinuteMode_ ? StoreModel::getInstance()->get30MinOfferLeftTime()
                                       : endTime_ - RequestController::getInstance()->getServerTime();
    if (left < 1) {
        setVisible(false);
        return;
    }
    const std::string text = VespraUtil::getTimeDHMS(left);
    // The text changes once a second; the label is not laid out again in between.
    if (text != time_->getString()) {
        time_->setString(text);
        layout();
    }
}

void ExtraChipsCountdownNode::layout()
{
    const engine::Size& title = title_->getContentSize();
    // The title is held at the left edge and the time at the right, so the extra 5 becomes the gap
    // between them: widths of 120 and 60 make 185.
    setContentSize(engine::Size(title.width + kGap + time_->getContentSize().width, title.height));
    LayoutUtil::layoutParentLeft(title_);
    LayoutUtil::layoutParentRight(time_);
}
