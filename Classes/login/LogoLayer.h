#pragma once

#include <functional>

#include "common/MainLayer.h"

namespace engine {
class Animation;
class Sprite;
} // namespace engine

// The maker-logo splash, the first screen: a sweeping line, the logo's frame animation, the
// initials and the title fading in, a highlight over each, and then one move to the login screen.
// It cannot be skipped.
class LogoLayer : public MainLayer {
public:
    static LogoLayer* create();
    bool init() override;
    ~LogoLayer() override;
    // What runs once the splash has faded out: the move to the login screen.
    void setLogoFinished(std::function<void()> finished);

protected:
    LogoLayer() = default;

private:
    // A picture of the splash; an empty sprite stands in for a missing file so the splash still ends.
    engine::Sprite* addPicture(const char* path, float x, float y, int z);
    void initItems();
    bool initAnimation();
    void startLine();
    void startLogo();
    void startInitials();
    void startTitle();
    void startHighlights();
    void highlight(engine::Sprite* base, engine::Sprite* shine, bool* fadedOut);
    void baseFadedOut(bool* fadedOut);

    engine::Sprite* line_ = nullptr;
    engine::Sprite* logo_ = nullptr;
    engine::Sprite* logoShine_ = nullptr;
    engine::Sprite* initials_ = nullptr;
    engine::Sprite* initialsShine_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* titleShine_ = nullptr;
    engine::Animation* animation_ = nullptr;
    bool logoFadedOut_ = false;
    bool initialsFadedOut_ = false;
    bool titleFadedOut_ = false;
    bool sceneChanged_ = false;
    std::function<void()> logoFinished_;
};
