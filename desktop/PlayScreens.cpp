/*
 * Answers what is visible by asking the dialog manager, the game manager and the node tree afresh
 * on each call, keeping no state.
 */
#include "PlayScreens.h"

#include "gamescene/MainGameLayer.h"
#include "manager/MainGameManager.h"

MainGameLayer* PlayScreens::table() {
    return MainGameManager::getInstance()->getInGame() ? find<MainGameLayer>() : nullptr;
}

bool PlayScreens::hallShown(int id) {
    return HallDialogManager::getInstance()->isVisible(id);
}

bool PlayScreens::hallClear() {
    return !HallDialogManager::getInstance()->hasDialogVisible();
}

// A null node is not on screen, nor is one whose parents never lead to the running scene.
bool PlayScreens::onScreen(const engine::Node* node) {
    const engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
        if (at == scene) {
            return true;
        }
    }
    return false;
}
