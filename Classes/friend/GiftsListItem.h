#pragma once

#include "engine/Geometry.h"
#include "friend/FriendRowItem.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

class BaseButton;
class GiftData;
class HeadIconNode;
class LoadingNode;
class TabelViewMenu;

// One received gift: the sender, the date and, once opened, the amount, with Open and Send back.
// It keeps the sender's id; results come back by that id.
class GiftsListItem : public FriendRowItem {
public:

    static GiftsListItem* create();
    bool init() override;

    void setInfo(GiftData* gift);
    void openCallback(engine::Ref* sender);
    void sendBackCallback(engine::Ref* sender);

    void startSendGift();
    void sendGiftSuccess();
    void sendGiftFailed();
    // "openGiftSuccedd" is the name its page calls it by.
    void openGiftSuccedd();
    void openGiftFailed();
    void setSendBtn(bool enabled);
    int getFromId() const { return fromId_; }
    // An Open tapped and not yet answered.
    bool isOpening() const;
    void setTouchRect(const engine::Rect& rect);

    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getDateLabel() const { return dateLabel_; }
    engine::Label* getAmountLabel() const { return amountLabel_; }
    engine::Sprite* getCoin() const { return coin_; }
    BaseButton* getOpenButton() const { return openButton_; }
    BaseButton* getSendBackButton() const { return sendBackButton_; }
    LoadingNode* getOpenLoading() const { return openLoading_; }
    LoadingNode* getSendLoading() const { return sendLoading_; }

protected:
    GiftsListItem() = default;

private:
    void initItems();
    void layout();

    int fromId_ = 0;
    HeadIconNode* headIcon_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* dateLabel_ = nullptr;
    BaseButton* openButton_ = nullptr;     // in menu_
    BaseButton* sendBackButton_ = nullptr; // in menu_
    LoadingNode* openLoading_ = nullptr;
    LoadingNode* sendLoading_ = nullptr;
    TabelViewMenu* menu_ = nullptr;
    engine::Sprite* coin_ = nullptr;
    engine::Label* amountLabel_ = nullptr;
};
