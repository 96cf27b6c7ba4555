#pragma once

namespace engine {
class Node;
}

// The two lessons; the same numbers are the type of the completion report and the suffix of the
// locally stored finished key.
constexpr int TUTORIAL_TYPE_PINEAPPLE = 1;
constexpr int TUTORIAL_TYPE_FANTASY = 2;

// The scripted tutorial's controller: it owns the lobby's tutorial dialog.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Opens a lesson (TUTORIAL_TYPE_PINEAPPLE or TUTORIAL_TYPE_FANTASY) over the lobby layer. The
    // tutorial table comes with the tutorial; until then the request is only logged.
    void initTutorialiDalog(int type, engine::Node* parent);
    // Closes the tutorial dialog when one exists. The dialog comes with the tutorial; until then
    // there is none to close.
    void hideDialog() {}
    // The tutorial dialog exists and is visible.
    bool isVisible() const { return false; }
    // Closes the tutorial's back menu when the dialog is visible and the menu is up.
    void hideGameBackDialog() {}
    // The lobby was left: its tutorial dialog is forgotten.
    void quit() {}

private:
    TutorialManager() = default;
    ~TutorialManager() = default;
};
