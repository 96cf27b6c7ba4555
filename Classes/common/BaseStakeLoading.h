#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// Six frame pictures cycling every 0.3 s over a stake and a heart picture; hidden until started.
class BaseStakeLoading : public engine::Node {
public:
    static constexpr int FRAME_COUNT = 6;
    static constexpr float FRAME_SECONDS = 0.3f;

    static BaseStakeLoading* create();
    bool init() override;

    // Shows frame 0 at once, then the next frame every 0.3 s; restarts when running.
    void startLoading();
    void changeLoading();
    void showLoading(int index);
    void stopLoading();
    int getFrameIndex() const { return frameIndex_; }
    engine::Sprite* getFrame(int index) const { return frames_.at(static_cast<size_t>(index)); }

protected:
    BaseStakeLoading() = default;

private:
    engine::Sprite* stake_ = nullptr; // children, in drawing order
    engine::Sprite* heart_ = nullptr;
    std::vector<engine::Sprite*> frames_;
    int frameIndex_ = 0;
};
