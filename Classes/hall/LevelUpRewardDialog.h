#pragma once

#include <cstdint>

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BaseButton;
class LevelUpData;
class LevelUpRewardNode;

// The level reached and its chips, with one Claim: the chips are added here, without a request.
// The back key does nothing; the queued records are shown one after the other.
class LevelUpRewardDialog : public BaseDialog {
public:
    static LevelUpRewardDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void setBeforeShow() override;
    void hideFinished() override;
    void onKeyReleased(engine::KeyCode key) override;

    // nullptr clears the reward and hides the dialog at once.
    void setInfo(const LevelUpData* record);
    void claimCallback();
    void playCoinSound();
    void layoutItems();

    int64_t getReward() const { return reward_; }
    engine::Label* getLevelLabel() const { return levelLabel_; }
    LevelUpRewardNode* getRewardNode() const { return rewardNode_; }
    BaseButton* getClaimButton() const { return claimButton_; }

private:
    LevelUpRewardDialog() = default;
    bool initItems();

    engine::Sprite* background_ = nullptr; // in the animation node
    engine::Sprite* title_ = nullptr;
    engine::Sprite* star_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    LevelUpRewardNode* rewardNode_ = nullptr;
    BaseButton* claimButton_ = nullptr;    // in the menu
    int64_t reward_ = 0;
};
