#pragma once

#include "common/BaseDialog.h"
#include "engine/EditBox.h"
#include "engine/NotificationCenter.h"

namespace engine {
class Label;
class Sprite;
class Scale9Sprite;
} // namespace engine
class BaseButton;
class BestHandNode;
class HeadIconNode;
class ProgressBar;


// The user's own profile, a panel sliding in over the lobby's left side: avatar, name with inline
// renaming, level and experience, display id, play statistics and the best hand in miniature. A
// Facebook user can change neither avatar nor name here.
class UserInfoDialog : public BaseDialog, public engine::EditBoxDelegate {
public:
    static constexpr float PANEL_WIDTH = 400;
    static constexpr float NAME_WIDTH = 180;
    // UTF-8 bytes the server takes for a name.
    static constexpr size_t NAME_MAX_BYTES = 16;

    static UserInfoDialog* create();

    ~UserInfoDialog() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onKeyReleased(engine::KeyCode key) override;
    void show() override;
    void hide() override;
    void layout() override;
    void hideFinished() override;
    void showFinished() override;
    void setBeforeShow() override;
    void editBoxReturn(engine::EditBox* box) override;

    void refreshUserInfo();
    void initByLoginType();
    void setName();
    void setHeadIcon();
    void changeHeadIcon(const engine::NotificationCenter::Payload& payload);
    void editHeadIconCallback();
    void editNameCallback();
    void setEditName();

    // Win rate truncated toward zero, 0 without hands; experience share clamped to 0..100, 0 when
    // nothing is needed to the next level.
    static int winRate(int wins, int hands);
    static float expPercent(int exp, int expToNext);

    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Sprite* getEditMark() const { return editMark_; }
    BaseButton* getHeadBtn() const { return headBtn_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::EditBox* getNameEditBox() const { return nameEditBox_; }
    BaseButton* getEditNameBtn() const { return editNameBtn_; }
    engine::Label* getIdLabel() const { return idLabel_; }
    engine::Label* getLevelLabel() const { return levelLabel_; }
    ProgressBar* getExpBar() const { return expBar_; }
    engine::Label* getHandsLabel() const { return handsLabel_; }
    engine::Label* getWinLabel() const { return winLabel_; }
    engine::Label* getFantasyLabel() const { return fantasyLabel_; }
    engine::Label* getBiggestWinLabel() const { return biggestWinLabel_; }
    BestHandNode* getBestHandNode() const { return bestHandNode_; }
    engine::Label* getNoBestHandLabel() const { return noBestHandLabel_; }
    float getExpPercentShown() const { return expPercentShown_; }

protected:
    UserInfoDialog() = default;

private:
    bool initItems();
    void layoutItems();
    void layoutName();
    // A text other than the one shown, not blank, and at most NAME_MAX_BYTES once trimmed.
    bool acceptName(const std::string& entered, std::string& trimmed) const;
    bool inPanel(const engine::Vec2& point) const;

    engine::Scale9Sprite* background_ = nullptr; // children of the animation node
    HeadIconNode* headIcon_ = nullptr;
    engine::Sprite* editMark_ = nullptr;
    BaseButton* headBtn_ = nullptr;              // in the menu
    engine::Label* nameLabel_ = nullptr;
    engine::EditBox* nameEditBox_ = nullptr;
    BaseButton* editNameBtn_ = nullptr;          // in the menu
    engine::Label* idLabel_ = nullptr;
    engine::Sprite* levelIcon_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    ProgressBar* expBar_ = nullptr;
    engine::Label* handsLabel_ = nullptr;
    engine::Label* winLabel_ = nullptr;
    engine::Label* fantasyLabel_ = nullptr;
    engine::Label* biggestWinLabel_ = nullptr;
    engine::Label* bestHandCaption_ = nullptr;
    engine::Scale9Sprite* boardPanel_ = nullptr;
    BestHandNode* bestHandNode_ = nullptr;
    engine::Label* noBestHandLabel_ = nullptr;
    bool touchBeganOutside_ = false;
    float expPercentShown_ = 0;
};
