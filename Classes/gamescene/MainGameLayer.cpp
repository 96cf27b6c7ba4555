#include "gamescene/MainGameLayer.h"

#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"

MainGameLayer* MainGameLayer::create()
{
    auto* layer = new MainGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Only the Fantasyland frames and the row labels are rebuilt from the models so far.
void MainGameLayer::showSnapShotResult()
{
    setPokerBottomFrame();
    PokerTypeActManager::getInstance()->setPokerTypeScore();
}

void MainGameLayer::setPokerBottomFrame()
{
    const bool fourteen = GameDeskModel::getInstance()->getGameType() == GAME_TYPE_FOURTEEN;
    for (int seat = 0; seat < 3; ++seat) {
        const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(seat);
        const bool fantasy = !fourteen && player != nullptr && player->getInFantasy();
        if (PokerSlotsNode* board = getPokerSlotsNode(seat)) {
            board->setFrame(fantasy);
        }
        GameAccountManager::getInstance()->showFantasyMark(seat, fantasy);
    }
}
