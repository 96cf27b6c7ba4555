#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One round stake button of the stake dialog: the stake and the buy-in it needs, a light while a
// finger is on it, and a spinning loading ring while its table is joined. Its hit area is the
// circle inside the stake picture. Hidden while it has no stake.
class SelectStakeBtn : public engine::Layer {
public:
    static constexpr int LOADING_FRAMES = 6;
    static constexpr float LOADING_FRAME_SECONDS = 0.2f;
    static constexpr float DISAPPEAR_SECONDS = 0.2f;

    static SelectStakeBtn* create();
    bool init() override;

    virtual int getStake() const { return stake_; }
    virtual void setStake(int stake) { stake_ = stake; }
    virtual bool getEnable() const { return enable_; }
    virtual void setEnable(bool enable) { enable_ = enable; }

    // The pictures of grid position n, 1 to 6.
    void setStakeIcon(int n);
    void setStakeBtnData(int stake, int64_t minCoin);
    void startLoading();
    void stopLoading();
    void startDisapper();
    void recoverNormal();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    bool isPressed() const { return pressed_; }
    float getRadius() const { return radius_; }
    engine::Sprite* getHighLight() const { return highLight_; }
    engine::Sprite* getStakeSprite() const { return stakeSprite_; }
    engine::Label* getStakeLabel() const { return stakeValue_; }
    engine::Label* getMinLabel() const { return minValue_; }
    const std::vector<engine::Sprite*>& getLoadingFrames() const { return loadingFrames_; }
    int getCurLoadingFrame() const { return curLoadingFrame_; }

protected:
    SelectStakeBtn() = default;

private:
    bool initItems();
    void layout();
    void registerTouch();
    // The touch lies within the radius of the button's position.
    bool inCircle(const engine::Touch* touch) const;
    void showLoadingFrame(int frame);
    // The tap: a lesson first while the chosen kind's lesson is unfinished, else the join.
    void stakeTapped();

    int stake_ = 0;
    bool enable_ = false;
    engine::Sprite* highLight_ = nullptr; // children, in drawing order
    engine::Sprite* stakeSprite_ = nullptr;
    engine::Sprite* decoration_ = nullptr;
    engine::Label* stakeTitle_ = nullptr;
    engine::Label* stakeValue_ = nullptr;
    engine::Label* minTitle_ = nullptr;
    engine::Label* minValue_ = nullptr;
    std::vector<engine::Sprite*> loadingFrames_;
    bool pressed_ = false;
    float radius_ = 0;
    int curLoadingFrame_ = 0;
};
