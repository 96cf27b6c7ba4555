#pragma once

#include "common/BaseDialog.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "manager/HallDialogManager.h"

class MainGameLayer;

// What the scripted player sees: the screens of the running scene, the lobby's dialogs, and whether
// a control is shown at all.
class PlayScreens {
public:
    template <class Screen>
    static Screen* find() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) {
                return screen;
            }
        }
        return nullptr;
    }

    // The table screen while the user is in a game.
    static MainGameLayer* table();

    template <class Dialog = BaseDialog>
    static Dialog* hallDialog(int id) {
        return dynamic_cast<Dialog*>(HallDialogManager::getInstance()->getDialog(id));
    }
    static bool hallShown(int id);
    static bool hallClear();

    // The node and all its parents up to the running scene are visible.
    static bool onScreen(const engine::Node* node);
};
