#pragma once

#include "engine/Geometry.h"
#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class LoadingNode;
class MissionData;
class ProgressBar;
class TabelViewMenu;

// What the daily, event and common rows share: the description, the reward with its coin, and on
// the right, by the mission's state, a progress bar with its count, a Reward button or the completed
// mark; a claim shows a spinner there until its outcome arrives by mission id. A row copies what it
// shows and keeps no pointer into the model, whose lists may be rebuilt under it.
class MissionListItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 988;
    static constexpr float HEIGHT = 89;

    ~MissionListItem() override;
    bool init() override;

    virtual void setInfo(const MissionData& mission);
    void setState(int state);
    void rewardCallback(engine::Ref* sender);
    // "rewardSucess" is the name its pages call it by.
    void rewardSucess(int missionId);
    void rewardFailed(int missionId);
    // A touch counts on the Reward button only when it begins inside this world rectangle.
    void setTouchRect(const engine::Rect& rect);

    int getMissionId() const { return missionId_; }
    engine::Label* getDescLabel() const { return descLabel_; }
    engine::Label* getRewardNumLabel() const { return rewardNumLabel_; }
    BaseButton* getRewardButton() const { return rewardButton_; }
    TabelViewMenu* getMenu() const { return menu_; }
    engine::Sprite* getCompletedMark() const { return completedMark_; }
    ProgressBar* getProgressBar() const { return progressBar_; }
    LoadingNode* getLoadingNode() const { return loadingNode_; }

protected:
    MissionListItem() = default;

    virtual int listType() const = 0;
    // The x of the description and the reward title.
    virtual float textColumn() const = 0;
    virtual void initOwnItems() = 0;
    virtual void layoutOwnItems() = 0;
    // The look after a claim's outcome; daily and common rows also change their state icon.
    virtual void showClaimState(int state);
    void layout();
    // The state picture of daily and common rows: `prefix` + "1", "2" or "3" (any later state) + ".png".
    engine::Sprite* createStateIcon(const char* prefix);
    void showStateIcon(engine::Sprite* icon, const char* prefix, int state);

private:
    void initItems();
    // The state the model holds for this row's mission, or `fallback` when it holds none.
    int modelState(int fallback) const;

    engine::Label* descLabel_ = nullptr;
    engine::Label* rewardTitleLabel_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;
    engine::Label* rewardNumLabel_ = nullptr;
    BaseButton* rewardButton_ = nullptr;
    TabelViewMenu* menu_ = nullptr;
    engine::Scale9Sprite* line_ = nullptr;
    engine::Sprite* completedMark_ = nullptr;
    ProgressBar* progressBar_ = nullptr;
    LoadingNode* loadingNode_ = nullptr;
    int missionId_ = 0;
};
