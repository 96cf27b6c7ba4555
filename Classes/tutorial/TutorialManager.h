#pragma once

#include "tutorial/TutorialType.h"

namespace engine {
class Node;
}

class TutorialDialog;

// The scripted tutorial's controller. The lobby layer owns the one tutorial dialog; the manager only
// remembers it until the lobby is left. Main thread only.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Opens a lesson over the parent, making the dialog there on the first call.
    void initTutorialiDalog(int type, engine::Node* parent);
    // Closes the tutorial dialog when one exists.
    void hideDialog();
    // The tutorial dialog exists and is visible.
    bool isVisible() const;
    // Closes the tutorial's back menu when the dialog is visible and the menu is up.
    void hideGameBackDialog();
    // The lobby was left: its tutorial dialog is forgotten.
    void quit();

    TutorialDialog* getDialog() const { return dialog_; }

private:
    TutorialManager() = default;
    ~TutorialManager() = default;

    TutorialDialog* dialog_ = nullptr;
};
