/*
 * Declares the friend row, which holds both its collapsed and its expanded parts and shows one set
 * at a time. The page creates a row, gives it a record with setInfo(), and later drives it by
 * friend id for gifts, by setDeleteState() for ticking and by showDetail() for expanding. The row
 * reads the record again after setInfo(), so the record must live as long as the row is used.
 */
#pragma once

#include "engine/Geometry.h"
#include "friend/FriendRowItem.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

class BaseButton;
class BestHandNode;
class CoinNode;
class FriendData;
class HeadIconNode;
class LoadingNode;
class ProgressBar;
class SelectToDeleteBtn;
class TabelViewMenu;

// One friend on the friends page: avatar, online mark, name and chips with Send and Write, or, when
// expanded, the friend's level, statistics and best hand. It points at the model's record, which the
// model replaces only right before it has the page rebuild every row.
class FriendsListItem : public FriendRowItem {
public:
    // Twice HEIGHT. FriendsListTab corrects its scroll position by HEIGHT when a row opens or
    // closes, which is right only while the difference, 152 - 76 = 76, equals HEIGHT; change the
    // two together.
    static constexpr float DETAIL_HEIGHT = 152;

    static FriendsListItem* create();
    bool init() override;

    void setInfo(FriendData* friendData);
    void showDetail(bool detail);
    bool isDetail() const { return detail_; }
    // Both layouts measure from the current content size, so set that first, as showDetail() does.
    void layout();
    void layoutDetail();

    void startSendGift();
    void sendGiftSuccess();
    void sendGiftFailed();

    void setDeleteState(bool deleteState);
    bool isSelectDelete() const;
    void setTouchRect(const engine::Rect& rect);
    int getFriendId() const;

    void sendCallback(engine::Ref* sender);
    void writeCallback(engine::Ref* sender);
    void selectCallback();

    // For a row from create(), these are non-null except getOfflineMark(), whose sprite is
    // optional.
    HeadIconNode* getHeadIcon() const { return headIcon_; }
    engine::Sprite* getOfflineMark() const { return offlineMark_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getIdLabel() const { return idLabel_; }
    CoinNode* getCoinNode() const { return coinNode_; }
    BaseButton* getSendButton() const { return sendButton_; }
    BaseButton* getWriteButton() const { return writeButton_; }
    LoadingNode* getLoadingNode() const { return loadingNode_; }
    TabelViewMenu* getMenu() const { return menu_; }
    SelectToDeleteBtn* getSelectBox() const { return selectBox_; }
    engine::Label* getLevelLabel() const { return levelLabel_; }
    ProgressBar* getExpBar() const { return expBar_; }
    engine::Label* getHandsLabel() const { return handsLabel_; }
    engine::Label* getWinLabel() const { return winLabel_; }
    engine::Label* getFantasyLabel() const { return fantasyLabel_; }
    engine::Label* getBiggestWinLabel() const { return biggestWinLabel_; }
    BestHandNode* getBestHandNode() const { return bestHandNode_; }
    engine::Label* getNoBestHandLabel() const { return noBestHandLabel_; }

protected:
    FriendsListItem() = default;

private:
    void initItems();
    bool hasBestHand() const;
    // The parts shown only when expanded.
    void showDetailParts(bool visible);

    // Null until setInfo(); the row does not delete it.
    FriendData* friend_ = nullptr; // the model's record
    // Changed by showDetail() alone, so that it agrees with the row's height and visible parts.
    bool detail_ = false;
    HeadIconNode* headIcon_ = nullptr;
    // May be null, as init() succeeds without it.
    engine::Sprite* offlineMark_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* idLabel_ = nullptr;
    CoinNode* coinNode_ = nullptr;
    BaseButton* sendButton_ = nullptr;  // in menu_
    BaseButton* writeButton_ = nullptr; // in menu_
    LoadingNode* loadingNode_ = nullptr;
    TabelViewMenu* menu_ = nullptr;
    SelectToDeleteBtn* selectBox_ = nullptr;
    // May be null; the level label then takes its place at the left.
    engine::Sprite* levelIcon_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    ProgressBar* expBar_ = nullptr;
    engine::Label* handsLabel_ = nullptr;
    engine::Label* winLabel_ = nullptr;
    engine::Label* fantasyLabel_ = nullptr;
    engine::Label* biggestWinLabel_ = nullptr;
    BestHandNode* bestHandNode_ = nullptr;
    engine::Label* noBestHandLabel_ = nullptr;
};
