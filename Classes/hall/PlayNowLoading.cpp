/*
 * Covers the lobby with a shadow, a spinner and a loading text while something is awaited. show
 * starts the spinner and opens without an animation, hide undoes both, and nothing here closes the
 * overlay by itself, so whoever shows it must also hide it.
 */
#include "hall/PlayNowLoading.h"

#include "common/LoadingNode.h"
#include "engine/Label.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kShadeOpacity = 165;
constexpr int kContentZ = 1;
constexpr float kLabelOffsetX = 10;

} // namespace

PlayNowLoading* PlayNowLoading::create()
{
    auto* overlay = new PlayNowLoading();
    if (!overlay->init()) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

bool PlayNowLoading::init()
{
    if (!BaseDialog::init()) {
        return false;
    }
    setShadowMaxOpacity(kShadeOpacity);
    namespace login = TextureConstants::image::en::loginscene;
    spinner_ = LoadingNode::create(login::LOADING, login::LOADING_HEART);
    label_ = VespraUtil::createLabel(LabelData(RUtils::getInstance()->getString(R::string::loading),
                                               TextureConstants::fonts::SWISSB, 40, engine::Size(0, -1),
                                               0x000000, 0xFFFFFF));
    if (spinner_ == nullptr || label_ == nullptr) {
        return false;
    }
    addToAnimationNode(spinner_, kContentZ);
    addToAnimationNode(label_, kContentZ);
    layout();
    return true;
}

void PlayNowLoading::layout()
{
    BaseDialog::layout();
    // Both nodes are null until init has made them, so an earlier layout call stops after the base
    // class.
    if (spinner_ == nullptr || label_ == nullptr) {
        return;
    }
    LayoutUtil::layoutParentCenter(spinner_);
    // The text hangs below the spinner, so the spinner is placed first.
    LayoutUtil::layoutBottom(label_, spinner_, kLabelOffsetX, 0);
}

void PlayNowLoading::show()
{
    spinner_->startLoading();
    showShadow();
    showImmediately();
}

void PlayNowLoading::hide()
{
    hideShadow();
    hideImmediately();
    // Stopped last, once the overlay is hidden, so the spinner is not seen standing still.
    spinner_->stopLoading();
}

// Empty so that the base class's key handling does not run.
void PlayNowLoading::onKeyReleased(engine::KeyCode) {}
