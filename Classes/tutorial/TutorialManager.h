#pragma once

namespace engine {
class Node;
}

constexpr int TUTORIAL_PINEAPPLE = 1;
constexpr int TUTORIAL_FANTASYLAND = 2;

// The scripted tutorial's controller: it owns the lobby's tutorial dialog.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Opens a lesson (TUTORIAL_PINEAPPLE or TUTORIAL_FANTASYLAND) over the lobby layer. The tutorial
    // table comes with the tutorial; until then the request is only logged.
    void initTutorialiDalog(int type, engine::Node* parent);
    // Closes the tutorial dialog when one exists. The dialog comes with the tutorial; until then
    // there is none to close.
    void hideDialog() {}
    // The tutorial dialog exists and is visible.
    bool isVisible() const { return false; }
    // The lobby was left: its tutorial dialog is forgotten.
    void quit() {}

private:
    TutorialManager() = default;
    ~TutorialManager() = default;
};
