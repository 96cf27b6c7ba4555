#pragma once

#include <functional>

#include "model/TableButtonEvents.h"

namespace engine {
class Menu;
class Node;
class Ref;
class Sprite;
} // namespace engine
class AutoReadyCountdown;
class BaseButton;

// The OK, Ready, auto-ready and switch buttons of the table screen. The desk model holds the
// auto-ready time and sends the requests; this shows, hides and enables the buttons. Plain pointers
// to nodes the table layer owns; every operation but initButton does nothing before it.
class GameButtonManager : public TableButtonEvents {
public:
    using CountdownBuilder = std::function<AutoReadyCountdown*()>;

    static GameButtonManager* getInstance();
    // How the auto-ready button's countdown is made; the app's start sets it. Without it the button
    // shows no seconds.
    static void setCountdownBuilder(CountdownBuilder builder);

    GameButtonManager(const GameButtonManager&) = delete;
    GameButtonManager& operator=(const GameButtonManager&) = delete;

    void initButton(engine::Node* layer);

    void okCallback(engine::Ref* sender);
    void readyCallback(engine::Ref* sender);
    void autoReadyCallback(engine::Ref* sender);
    // Brings the Fantasyland arrangement screen back over the table.
    void switchCallback(engine::Ref* sender);
    void cancelAutoReady();

    // Starts (shown) or stops (hidden) the desk's auto-ready countdown; hides Ready either way.
    void setAutoReadyBtnVisible(bool visible) override;
    bool autoReadyBtnIsVisible() const;
    void setOkBtnEnable(bool enabled);
    void setOkBtnVisibel(bool visible);
    void setSwitchBtn(bool visible);
    // The buttons as the models leave them when the table is rebuilt.
    void setOkAndReadyBtn();

    BaseButton* getOkBtn() const { return okBtn_; }
    BaseButton* getReadyBtn() const { return readyBtn_; }
    BaseButton* getAutoReadyBtn() const { return autoReadyBtn_; }
    BaseButton* getSwitchBtn() const { return switchBtn_; }

    void quit();

private:
    GameButtonManager();
    ~GameButtonManager() = default;

    BaseButton* okBtn_ = nullptr;
    BaseButton* readyBtn_ = nullptr;
    BaseButton* autoReadyBtn_ = nullptr;
    engine::Sprite* autoReadyTick_ = nullptr;
    AutoReadyCountdown* autoReadyCountdown_ = nullptr;
    BaseButton* switchBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
};
