#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Ref;
class Scale9Sprite;
} // namespace engine
class Player;
class PlayerInfoNode;
class SendGiftNode;

// Table dialog 0: a seated player's card. Every show opens on the profile page; its Send turns to
// the gift page, and a card for another player turns back.
class PlayerDialog : public BaseDialog {
public:
    static PlayerDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void showFinished() override;
    void setBeforeShow() override;
    virtual int getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int playerId) { playerId_ = playerId; }

    // No player (he left): the card goes at once.
    void setInfo(const Player* player);
    void setGiftSelect(int row, int column);
    void changeSelectPlayer();
    void setSendGiftNotEnable();
    void playerChange();
    void sendCallback();

    PlayerInfoNode* getInfoNode() const { return infoNode_; }
    SendGiftNode* getSendGiftNode() const { return sendGiftNode_; }

protected:
    PlayerDialog() = default;

private:
    int playerId_ = -1;
    engine::Scale9Sprite* bg_ = nullptr; // in the animation node
    PlayerInfoNode* infoNode_ = nullptr;
    SendGiftNode* sendGiftNode_ = nullptr;
};
