#pragma once

#include <string>

#include "engine/Node.h"

// The seat controller of the table screen. A node only so that it owns the per-frame update of the
// user's turn timer; it is never added to a scene, so it resumes its own update.
class PlayerManager : public engine::Node {
public:
    static PlayerManager* getInstance();

    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    virtual unsigned int getCountDownSoundId() const { return countDownSoundId_; }
    virtual void setCountDownSoundId(unsigned int id) { countDownSoundId_ = id; }

    void refreshPlayerInfo(int playerId);
    // The chat bubble over a client seat, when chat bubbles are on.
    void showChatNode(int clientSeat, const std::string& text);

    // The user's turn timer: warns once at a third of the total, posts the automatic submit at zero.
    void startCountDown(int playerId);
    void autoSubmitCountDown(float total, float left);
    void stopAutoSubmitCountDown();
    void stopCountDown(int playerId);
    void update(float dt) override;

    float getTurnTimeTotal() const { return turnTimeTotal_; }
    float getTurnTimeLeft() const { return turnTimeLeft_; }

    void quit();

private:
    PlayerManager() = default;
    ~PlayerManager() override;

    unsigned int countDownSoundId_ = 0;
    float turnTimeTotal_ = 0;
    float turnTimeLeft_ = 0;
};
