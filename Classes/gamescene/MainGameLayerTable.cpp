// The table actions the table controller asks of the table screen. The seats, boards and cards
// they move come with the screen's nodes; until then they only stop or start the screen's steps.
#include "gamescene/MainGameLayer.h"

#include "utils/StopAllActUtil.h"

void MainGameLayer::resetAll() {}
void MainGameLayer::resetPlayer(int) {}
void MainGameLayer::showDealer() {}
void MainGameLayer::setStandUpEnable() {}
void MainGameLayer::setChatGiftEnable() {}
void MainGameLayer::setSendPokerDataToUser(const std::vector<Poker>&) {}
void MainGameLayer::sendPokerToUser(const std::vector<Poker>&) {}
void MainGameLayer::sendPoker(int, int) {}
void MainGameLayer::sendFantasyPoker(int, int, int, int) {}
void MainGameLayer::showUserSubmitResult() {}
void MainGameLayer::showUserSubmitFantasyResult() {}
void MainGameLayer::showSubmitResult(int) {}
void MainGameLayer::showSubmitFantasy(int) {}
void MainGameLayer::showSubmitFantasyResult(int) {}

void MainGameLayer::stopAllAct()
{
    StopAllActUtil::stopAllAct(this);
}
