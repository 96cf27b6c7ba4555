#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class ClippingNode;
class Ref;
class Scale9Sprite;
} // namespace engine

class BaseButton;
class BaseTab;
class EventListTab;
class MissionListTab;

// The lobby's missions panel: DAILY, EVENT and COMMON tabs over the three list pages, and a close
// button. Tab i, page i and mission list i name the same list. Each showing opens the tab with a
// claimable mission first (event, daily, common), else one with a mission in progress, else EVENT.
// The event countdown runs exactly while the dialog shows with EVENT chosen.
class MissionDialog : public BaseDialog {
public:
    static constexpr int TAB_COUNT = 3;

    static MissionDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void showFinished() override;
    void setBeforeShow() override;

    void refreshAllMission();
    void refreshMission(int type);
    void rewardSuccess(int missionId);
    void rewardFailed(int missionId);
    void rewardShareSuccess(int missionId);
    void rewardShareFailed(int missionId);

    void setSelectTab(int index);
    void showNode(int index);
    void selectCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

    const std::vector<BaseTab*>& getTabs() const { return tabs_; }
    const std::vector<MissionListTab*>& getPages() const { return pages_; }
    BaseButton* getCloseButton() const { return closeButton_; }
    engine::ClippingNode* getClippingNode() const { return clippingNode_; }
    // The index of the page now shown.
    int getSelectedIndex() const;

protected:
    MissionDialog() = default;

private:
    void initItems();
    EventListTab* eventPage() const;
    // The tab a showing opens on.
    static int chooseTab();

    engine::Scale9Sprite* background_ = nullptr; // in the animation node
    engine::ClippingNode* clippingNode_ = nullptr;
    BaseButton* closeButton_ = nullptr;          // in the dialog's menu
    std::vector<BaseTab*> tabs_;
    std::vector<MissionListTab*> pages_;         // in the clipping node
};
