/*
 * Plays the splash as a chain of actions in which each stage starts the next from a CallFunc at
 * its end: line, logo frames, initials, title, highlights. The highlights run side by side on the
 * three pictures, and each sets its own flag when its picture has faded out. The last flag
 * triggers the function given to setLogoFinished(), once. The owner should set that function
 * before the chain ends.
 */
#include "login/LogoLayer.h"

#include <utility>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"

namespace logo = TextureConstants::image::en::tarnwick_logo;

namespace {
constexpr float kDesignWidth = 1024;
constexpr float kLineStartScale = 0.1f;
constexpr float kLineEndScale = 1.25f;
constexpr float kLineSweep = 0.5f;
constexpr float kLineFade = 0.1f;
constexpr float kLogoFrameTime = 0.05f;
constexpr float kFadeIn = 0.5f;
constexpr float kShineIn = 0.5f;
constexpr float kShineOut = 0.5f;
constexpr float kShineHold = 1.0f;
constexpr float kBaseFade = 0.5f;
} // namespace

LogoLayer* LogoLayer::create()
{
    auto* layer = new LogoLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Gives back the reference taken in initAnimation(); the pointer is still null if init() failed
// before that.
LogoLayer::~LogoLayer()
{
    if (animation_ != nullptr) {
        animation_->release();
    }
}

bool LogoLayer::init()
{
    // The animation is loaded before any picture is added or action started, so a missing frame
    // fails the layer before the sound plays.
    if (!MainLayer::init() || !initAnimation()) {
        return false;
    }
    initItems();
    startLine();
    return true;
}

bool LogoLayer::initAnimation()
{
    const char* const frames[] = {logo::TARNWICK_1, logo::TARNWICK_2, logo::TARNWICK_3, logo::TARNWICK_4,
                                  logo::TARNWICK_5};
    std::vector<engine::SpriteFrame*> sprites;
    for (const char* path : frames) {
        engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path, false);
        if (frame == nullptr) {
            engine::Log::print("LogoLayer: missing logo frame %s", path);
            return false;
        }
        sprites.push_back(frame);
    }
    animation_ = engine::Animation::create(sprites, kLogoFrameTime);
    if (animation_ == nullptr) {
        return false;
    }
    // The animation is first used in startLogo(), after the line's 0.5 s sweep and 0.1 s fade, so
    // the layer holds its own reference until then.
    animation_->retain();
    return true;
}

// The result is not null, so callers use it unchecked. Pictures start hidden, and the stage that
// needs one shows it.
engine::Sprite* LogoLayer::addPicture(const char* path, float x, float y, int z)
{
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, path, false);
    if (sprite == nullptr) {
        engine::Log::print("LogoLayer: missing picture %s", path);
        sprite = engine::Sprite::create();
    }
    sprite->setPosition(x, y);
    sprite->setVisible(false);
    addChild(sprite, z);
    return sprite;
}

void LogoLayer::initItems()
{
    const engine::Size size = getContentSize();
    const float centre = size.width / 2;
    logo_ = addPicture(logo::TARNWICK_1, centre, size.height * 0.58f + 20, 0);
    // Each shine takes its height from the picture it covers, so that picture has to be created
    // first.
    logoShine_ = addPicture(logo::TARNWICK_008, centre, logo_->getPositionY(), 0);
    initials_ = addPicture(logo::TARNWICK_QV, centre, size.height * 0.325f, 0);
    initialsShine_ = addPicture(logo::QV_F, centre, initials_->getPositionY(), 0);
    title_ = addPicture(logo::GAME, centre, size.height * 0.23f, 0);
    titleShine_ = addPicture(logo::GAME_F, centre, title_->getPositionY(), 0);

    // Left edge of a 1024-wide area centred in the window: 128 for a width of 1280, and -32 for
    // 960.
    const float left = (engine::Director::getInstance()->getWinSize().width - kDesignWidth) / 2;
    line_ = addPicture(logo::LINE_01, left, size.height * 0.58f, 1);
    // With the anchor on the left edge, the growing X scale stretches the line to the right
    // instead of from its middle.
    line_->setAnchorPoint(engine::Vec2(0, 0.5f));
    line_->setScaleX(kLineStartScale);
    line_->setVisible(true);
}

void LogoLayer::startLine()
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::TARNWICK_LOGO_SOUND);
    line_->runAction(engine::Sequence::create(engine::ScaleTo::create(kLineSweep, kLineEndScale, 1.0f),
                                              engine::FadeOut::create(kLineFade),
                                              engine::CallFunc::create([this] { startLogo(); })));
}

void LogoLayer::startLogo()
{
    logo_->setVisible(true);
    logo_->runAction(engine::Sequence::create(engine::Animate::create(animation_),
                                              engine::CallFunc::create([this] { startInitials(); })));
}

void LogoLayer::startInitials()
{
    // Made transparent before it is shown, so it does not appear at full opacity ahead of the
    // fade.
    initials_->setOpacity(0);
    initials_->setVisible(true);
    initials_->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeIn),
                                                  engine::CallFunc::create([this] { startTitle(); })));
}

void LogoLayer::startTitle()
{
    title_->setOpacity(0);
    title_->setVisible(true);
    title_->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeIn),
                                               engine::CallFunc::create([this] { startHighlights(); })));
}

void LogoLayer::startHighlights()
{
    highlight(logo_, logoShine_, &logoFadedOut_);
    highlight(initials_, initialsShine_, &initialsFadedOut_);
    highlight(title_, titleShine_, &titleFadedOut_);
}

// The shine takes 0.5 s in, 0.5 s out and a 1 s hold before the base fades for another 0.5 s, so
// each highlight lasts 2.5 s. fadedOut must point to a member of this layer, as it is written long
// after this call returns.
void LogoLayer::highlight(engine::Sprite* base, engine::Sprite* shine, bool* fadedOut)
{
    shine->setOpacity(0);
    shine->setVisible(true);
    base->setVisible(true);
    // Captures the pointers by value, because it runs after highlight() and its parameters are
    // gone.
    auto fadeBase = [this, base, fadedOut] {
        base->runAction(engine::Sequence::create(engine::FadeOut::create(kBaseFade),
                                                 engine::CallFunc::create([this, fadedOut] { baseFadedOut(fadedOut); })));
    };
    shine->runAction(engine::Sequence::create(engine::FadeIn::create(kShineIn), engine::FadeOut::create(kShineOut),
                                              engine::DelayTime::create(kShineHold),
                                              engine::CallFunc::create(fadeBase)));
}

void LogoLayer::setLogoFinished(std::function<void()> finished)
{
    // A function set after the splash has ended is stored but not called, as sceneChanged_ is
    // already true.
    logoFinished_ = std::move(finished);
}

void LogoLayer::baseFadedOut(bool* fadedOut)
{
    *fadedOut = true;
    // The three fades may end in any order; the last to report passes this test. sceneChanged_ is
    // set before the call, so a repeated report cannot run the function twice.
    if (logoFadedOut_ && initialsFadedOut_ && titleFadedOut_ && !sceneChanged_) {
        sceneChanged_ = true;
        if (logoFinished_) {
            logoFinished_();
        }
    }
}
