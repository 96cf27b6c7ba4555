#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
}

// The store header's "SPECIAL +p% IN" with the time left of the running chip discount or of the
// thirty-minute offer. It counts every frame while visible and hides itself when the time is up;
// only the store sets it again. Anchor (0, 0.5).
class ExtraChipsCountdownNode : public engine::Node {
public:
    static ExtraChipsCountdownNode* create();

    bool init() override;
    // Discount mode: shown while the percent is at least 1 and the end time is ahead.
    void setExtraChipsDate(int percent, int endTime);
    // Thirty-minute mode, only while that offer runs on the client and the catalogue has its packs.
    void set30MinOffer();
    void update(float dt) override;

    engine::Label* getTitleLabel() const { return title_; }
    engine::Label* getTimeLabel() const { return time_; }
    bool isThirtyMinuteMode() const { return thirtyMinuteMode_; }

private:
    ExtraChipsCountdownNode() = default;
    void setTitle(int percent);
    void layout();

    engine::Label* title_ = nullptr; // children
    engine::Label* time_ = nullptr;
    int endTime_ = 0;
    bool thirtyMinuteMode_ = false;
};
