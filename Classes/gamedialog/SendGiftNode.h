#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
} // namespace engine
class BaseButton;
class GameGiftTab;
class SendGiftPlayerNode;

// The gift panel of the table, hosted by the gift dialog and by the player card's gift page: the
// two opponents' check boxes (left seat, then right seat), the gift grid and Send. Send is offered
// only while someone is ticked and the user's chips cover the gift for every ticked player.
class SendGiftNode : public engine::Node {
public:
    static SendGiftNode* create();
    bool init() override;

    void setBeforeShow();
    void refreshPlayer();
    void giftSelected(int row, int column);
    void setSendBtnEnable();
    void setTouchRect();
    void sendCallback(engine::Ref* sender);

    const std::vector<SendGiftPlayerNode*>& getPlayerNodes() const { return playerNodes_; }
    GameGiftTab* getGiftTab() const { return giftTab_; }
    BaseButton* getSendBtn() const { return sendBtn_; }

protected:
    SendGiftNode() = default;

private:
    void layout();

    std::vector<SendGiftPlayerNode*> playerNodes_; // children: client seat 0, then 1
    engine::Sprite* lowerLine_ = nullptr;
    engine::Sprite* upperLine_ = nullptr;
    GameGiftTab* giftTab_ = nullptr;
    engine::Menu* menu_ = nullptr;
    BaseButton* sendBtn_ = nullptr; // in menu_
};
