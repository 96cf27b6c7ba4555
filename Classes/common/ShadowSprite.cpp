/*
 * Fades a black picture in and out through the opacity of the node that holds it. init sizes the
 * picture and leaves the node fully transparent; show and hide then each stop running actions, set
 * a fixed starting opacity and start a new fade.
 */
#include "common/ShadowSprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Scale9Sprite.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kShowSeconds = 1.0f;
constexpr float kHideSeconds = 0.2f;

// The scaled design size; the window's design size before the screen is measured.
engine::Size shadeSize() {
    if (const Screen* screen = Screen::getCurrentScreen()) {
        return engine::Size(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight());
    }
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

ShadowSprite* ShadowSprite::create() {
    return engine::createWith(new ShadowSprite(), [](ShadowSprite& shade) { return shade.init(); });
}

ShadowSprite::~ShadowSprite() = default;

bool ShadowSprite::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    const engine::Size size = shadeSize();
    // The picture may be null; the node then keeps its own size and has no child to shade with.
    picture_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::loginscene::BLACK, size.width, size.height,
                                              engine::Rect(1, 1, 1, 1));
    if (picture_ != nullptr) {
        addChild(picture_);
        setContentSize(picture_->getContentSize());
    }
    // Passes the node's opacity on to the picture, without which the fades would not show.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    if (picture_ != nullptr) {
        LayoutUtil::layoutParentCenter(picture_);
    }
    return true;
}

// Clamping keeps the later casts to a byte from wrapping: 300 becomes 255. A shade already on
// screen keeps its opacity until the next show or hide.
void ShadowSprite::setMaxOpacity(int opacity) {
    maxOpacity_ = std::clamp(opacity, 0, 255);
}

void ShadowSprite::show() {
    // A fade still running would otherwise go on changing the same opacity as the new one.
    stopAllActions();
    setOpacity(0);
    runAction(engine::FadeTo::create(kShowSeconds, static_cast<uint8_t>(maxOpacity_)));
}

void ShadowSprite::hide() {
    stopAllActions();
    setOpacity(static_cast<uint8_t>(maxOpacity_));
    runAction(engine::FadeTo::create(kHideSeconds, 0));
}
