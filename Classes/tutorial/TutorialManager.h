#pragma once

// The scripted tutorial's controller: it owns the lobby's tutorial dialog.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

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
