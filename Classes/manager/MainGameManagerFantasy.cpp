// The table controller's side of the Fantasyland arrangement screen: the table's nodes (card flips,
// row effects) mute their sounds while it is up, and the table's switch button brings it back.
#include "manager/MainGameManager.h"

#include <string>

#include "gamescene/MainGameLayer.h"

bool MainGameManager::isFantasyVisible()
{
    // Asked through the screen's virtual, so the nodes link without the screens.
    const MainGameLayer* layer = getInstance()->gameLayer_;
    return layer != nullptr && layer->isFantasyVisible();
}

void MainGameManager::setFantasyVisible(bool show)
{
    report(std::string("setFantasyVisible(") + (show ? "1" : "0") + ")");
    if (gameLayer_ == nullptr) {
        return;
    }
    gameLayer_->setFantasyVisible(show);
}
