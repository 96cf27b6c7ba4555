#pragma once

#include <string>

#include "common/BaseButton.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

class HeadIconNode;
class ProgressBar;

// The lobby's user panel: avatar, name, level and experience bar, all one button. It follows renames
// and avatar changes of the account dialogs while it is in the running scene.
class UserInfoNode : public engine::Node {
public:
    static constexpr float WIDTH = 340;
    static constexpr float HEIGHT = 86;
    static constexpr float AVATAR_SIZE = 76;
    static constexpr float NAME_WIDTH = 220;
    // The widest level label that leaves the experience bar at full length.
    static constexpr float LEVEL_LABEL_WIDTH = 53;

    static UserInfoNode* create(BaseButton::Callback callback);

    ~UserInfoNode() override;
    void onEnter() override;
    void onExit() override;

    void refreshUserInfo();
    void setName();
    void setHeadIcon();
    void changeHeadIcon(const engine::NotificationCenter::Payload& payload);
    void changeName(const engine::NotificationCenter::Payload& payload);
    void setTouchEnable(bool enable);

    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Menu* getMenu() const { return menu_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getLevelLabel() const { return levelLabel_; }
    ProgressBar* getExpBar() const { return expBar_; }

protected:
    UserInfoNode() = default;
    bool init(BaseButton::Callback callback);
    using engine::Node::init;

private:
    void initItems(BaseButton::Callback callback);
    void layout();
    void showName(const std::string& name);

    HeadIconNode* headIcon_ = nullptr;    // child
    BaseButton* button_ = nullptr;        // in the menu, invisible, panel-sized
    engine::Menu* menu_ = nullptr;        // child
    engine::Label* nameLabel_ = nullptr;  // child
    engine::Sprite* levelIcon_ = nullptr; // child
    engine::Label* levelLabel_ = nullptr; // child
    ProgressBar* expBar_ = nullptr;       // child
};
