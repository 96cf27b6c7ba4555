/*
 * Shows a stake indicator with an animated text beside it. init() builds both hidden and schedules
 * update(), which steps the text through its shortened forms; startLoading() and stopLoading()
 * switch the visibility and the indicator and leave the text cycle alone.
 */
#include "login/LoginLoading.h"

#include "common/BaseStakeLoading.h"
#include "engine/Label.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {
constexpr float kWidth = 89;
constexpr float kHeight = 97;
constexpr float kIndicatorScale = 0.5f;
constexpr float kLabelGap = 13;
constexpr float kFontSize = 38;
constexpr float kDotStep = 0.3f;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
} // namespace

LoginLoading* LoginLoading::create()
{
    auto* node = new LoginLoading();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LoginLoading::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    setVisible(false);
    indicator_ = BaseStakeLoading::create();
    if (indicator_ == nullptr) {
        return false;
    }
    indicator_->setScale(kIndicatorScale);
    addChild(indicator_);
    LayoutUtil::layoutParentCenter(indicator_);
    const LabelData style(loadingText(3), TextureConstants::fonts::SWISSB, kFontSize, engine::Size(0, -1), kBlack,
                          kWhite);
    label_ = VespraUtil::createLabel(style);
    addChild(label_);
    placeLabel();
    scheduleUpdate();
    return true;
}

// Continuation bytes have the form 10xxxxxx, so the inner loop steps back to the lead byte before
// cutting. For a final C3 A9 it skips A9 and erases from C3, taking both bytes. A count beyond the
// text's length gives an empty string.
std::string LoginLoading::loadingText(int count)
{
    std::string text = RUtils::getInstance()->getString(R::string::loading);
    // Whole UTF-8 characters come off the end.
    for (int i = 0; i < count && !text.empty(); ++i) {
        size_t cut = text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text.erase(cut);
    }
    return text;
}

void LoginLoading::placeLabel()
{
    // Run again after each text change, because the label's width changes with its text.
    LayoutUtil::layoutRight(label_, indicator_, kLabelGap);
}

void LoginLoading::update(float dt)
{
    elapsed_ += dt;
    if (elapsed_ <= kDotStep) {
        return;
    }
    // Time beyond the step is dropped, so a slow frame causes one step and not several.
    elapsed_ = 0;
    // The counter runs -3, -2, -1, 0, cutting 3, 2, 1 and then 0 characters, and starts over: four
    // steps to a cycle.
    if (dotCounter_ < 0) {
        label_->setString(loadingText(-dotCounter_));
        ++dotCounter_;
    } else {
        label_->setString(loadingText(0));
        dotCounter_ = -3;
    }
    placeLabel();
}

void LoginLoading::startLoading()
{
    setVisible(true);
    indicator_->startLoading();
}

void LoginLoading::stopLoading()
{
    setVisible(false);
    indicator_->stopLoading();
}
