// The table controller's answer to the table's nodes (card flips, row effects), which mute their
// sounds while the Fantasyland arrangement screen is up.
#include "manager/MainGameManager.h"

bool MainGameManager::isFantasyVisible()
{
    // The Fantasyland arrangement screen is not built yet, so it is never shown.
    return false;
}
