#include "manager/PlayerManager.h"

#include "engine/NotificationCenter.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Messages.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"

PlayerManager* PlayerManager::getInstance()
{
    static PlayerManager instance;
    return &instance;
}

PlayerManager::~PlayerManager()
{
    quit();
}

void PlayerManager::refreshPlayerInfo(int)
{
    // Redraws a seat node; the seat nodes join this controller with the table screen.
}

void PlayerManager::showChatNode(int, const std::string&)
{
    // The bubble belongs to a seat of the table screen, which joins this controller later.
}

void PlayerManager::startCountDown(int playerId)
{
    if (!MainGameManager::getInstance()->getInGame()) {
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player == nullptr || player->getClientSeat() < 0 || player->getClientSeat() > 2) {
        return;
    }
    GameDeskModel* desk = GameDeskModel::getInstance();
    const float total = player->getInFantasy() ? desk->getFantasyActionTimeTotal() : desk->getNorActionTimeTotal();
    if (PlayerModel::getInstance()->isUser(player)) {
        autoSubmitCountDown(total, player->getSubmitLeftTime());
    }
}

void PlayerManager::autoSubmitCountDown(float total, float left)
{
    if (total <= 0 || left <= 0) {
        return;
    }
    turnTimeTotal_ = total;
    turnTimeLeft_ = left;
    scheduleUpdate();
    resume();
}

void PlayerManager::stopAutoSubmitCountDown()
{
    unscheduleUpdate();
}

void PlayerManager::stopCountDown(int playerId)
{
    if (!MainGameManager::getInstance()->getInGame()) {
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayer(playerId);
    if (player != nullptr && PlayerModel::getInstance()->isUser(player)) {
        stopAutoSubmitCountDown();
    }
}

void PlayerManager::update(float dt)
{
    turnTimeLeft_ -= dt;
    const float third = turnTimeTotal_ / 3;
    if (turnTimeLeft_ <= third && turnTimeLeft_ + dt > third) {
        countDownSoundId_ = AudioManager::getInstance()->playSound(TextureConstants::sound::COUNTDOWN);
        AudioManager::getInstance()->vibrate();
    }
    if (turnTimeLeft_ > 0) {
        return;
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && !user->getHasSubmitted()) {
        engine::NotificationCenter::getInstance()->postNotification(
            user->getInFantasy() ? Messages::AUTO_SUBMIT_FANTASY : Messages::AUTO_SUBMIT_POKER);
    }
    unscheduleUpdate();
}

void PlayerManager::quit()
{
    unscheduleUpdate();
    turnTimeTotal_ = 0;
    turnTimeLeft_ = 0;
}
