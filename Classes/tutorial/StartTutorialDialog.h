#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

class BaseButton;

// Lobby dialog 14: a welcome text offering one lesson, with "Yes,start the Tutorial" and "No,thanks".
// The lobby makes it with its other dialogs; the lessons are opened from elsewhere, so nothing shows it.
class StartTutorialDialog : public BaseDialog {
public:
    static StartTutorialDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    // Shows the welcome text of that lesson.
    void setTutorialType(int type);
    void startTutorialCallback(engine::Ref* sender);
    void thanksCallback(engine::Ref* sender);

    int getTutorialType() const { return tutorialType_; }
    BaseButton* getStartButton() const { return startBtn_; }
    BaseButton* getThanksButton() const { return thanksBtn_; }
    // Index 0 the Pineapple lesson's text, 1 the Fantasyland lesson's.
    const std::vector<engine::Label*>& getWelcomeLabels() const { return welcomeLabels_; }

protected:
    StartTutorialDialog() = default;

private:
    void initItems();

    int tutorialType_;
    engine::Sprite* background_ = nullptr; // in the animation node
    engine::Sprite* pokerDecoration_ = nullptr;
    engine::Sprite* mascot_ = nullptr;
    BaseButton* startBtn_ = nullptr; // in the dialog's menu
    BaseButton* thanksBtn_ = nullptr;
    std::vector<engine::Label*> welcomeLabels_;
};
