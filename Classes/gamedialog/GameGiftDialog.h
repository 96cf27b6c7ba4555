#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Scale9Sprite;
}
class SendGiftNode;

// Table dialog 5: the gift panel in a frame of two mirrored halves, opened from the table's gift
// button. It dims nothing behind it.
class GameGiftDialog : public BaseDialog {
public:
    static GameGiftDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void showFinished() override;
    void setBeforeShow() override;

    void setGiftSelect(int row, int column);
    void changeSelectPlayer();
    void playerChange();

    SendGiftNode* getSendGiftNode() const { return sendGiftNode_; }

protected:
    GameGiftDialog() = default;

private:
    engine::Scale9Sprite* bgLeft_ = nullptr;  // in the animation node
    engine::Scale9Sprite* bgRight_ = nullptr;
    SendGiftNode* sendGiftNode_ = nullptr;
};
