#pragma once

#include <functional>

#include "common/BaseDialog.h"
#include "resources/R.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BaseButton;

// The back menu, grown from the table's back button: "To Lobby" leaves when the table can do without
// the user, else asks for confirmation; "Stand up" gives up the seat. The tutorial keeps its own
// instance, whose "To Lobby" only closes the tutorial.
class GameBackDialog : public BaseDialog {
public:
    // Closes the tutorial; the app hands it in at start.
    using TutorialLobbyHook = std::function<void()>;

    static GameBackDialog* create();
    static void setTutorialLobbyHook(TutorialLobbyHook hook);

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    // In tutorial mode the tutorial's toggle is the only back-key handler of this menu.
    void onKeyReleased(engine::KeyCode key) override;

    virtual bool getIsTutorial() const { return isTutorial_; }
    virtual void setIsTutorial(bool isTutorial) { isTutorial_ = isTutorial; }

    void lobbyCallback(engine::Ref* sender);
    void standUpCallback(engine::Ref* sender);
    void setLobbyEnable(bool enabled);
    void setStandupEnable(bool enabled);
    bool getLobbyEnable() const;
    bool getStandupEnable() const;

    BaseButton* getLobbyBtn() const { return lobby_.button; }
    BaseButton* getStandUpBtn() const { return standUp_.button; }
    engine::Sprite* getStandUpIcon() const { return standUp_.icon; }
    engine::Sprite* getStandUpDisabledRing() const { return standUp_.disabledRing; }
    engine::Label* getStandUpLabel() const { return standUp_.label; }

protected:
    GameBackDialog() = default;

private:
    // One action's button with its rings, icon and caption.
    struct Action {
        BaseButton* button = nullptr; // in the dialog's menu
        engine::Sprite* enabledRing = nullptr; // in the animation node
        engine::Sprite* disabledRing = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Label* label = nullptr;
    };

    bool initItems();
    bool initAction(Action& action, const char* pressed, const char* icon, R::string::name textId,
                    void (GameBackDialog::*callback)(engine::Ref*));
    void layoutAction(const Action& action, float centreY);
    static void setActionEnable(Action& action, bool enabled);

    bool isTutorial_ = false;
    engine::Scale9Sprite* bgLeft_ = nullptr; // in the animation node
    engine::Scale9Sprite* bgRight_ = nullptr;
    Action lobby_;
    Action standUp_;
    engine::Sprite* line_ = nullptr;
};
