// The table controller's answer to the table's nodes (card flips, row effects), which mute their
// sounds while the Fantasyland arrangement screen is up.
#include "manager/MainGameManager.h"

#include "gamescene/MainGameLayer.h"

bool MainGameManager::isFantasyVisible()
{
    // Asked through the screen's virtual, so the nodes link without the screens.
    const MainGameLayer* layer = getInstance()->gameLayer_;
    return layer != nullptr && layer->isFantasyVisible();
}
