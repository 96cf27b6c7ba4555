#pragma once

#include "manager/LobbyScreen.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;
class DeskSelectListTab;
class NumberChangableNode;
class PlayNowLoading;
class PromotionNode;
class ShiningNode;
class StoreBtnNode;
class UserInfoNode;

// The lobby screen: the user panel, the store button with the chips, the promotion button, the
// missions, friends and settings buttons with their badge lights, the table list, the join-table
// overlay, and the twenty lobby dialogs as children. Once its entrance has finished it runs, each
// frame, the missions' expiry, one pop-up, the chip animation, one queued notice and the room
// invitations, unless the Fantasyland lesson is unfinished (guide mode: shaded, only the
// fourteen-card choice responds, no per-frame work on that visit).
class HallLayer : public LobbyScreen {
public:
    static constexpr int OVERLAY_Z = 2;
    // Offsets from the window's corners, design units.
    static constexpr float USER_PANEL_X = 27;
    static constexpr float TOP_ROW_Y = -72;
    static constexpr float STORE_X = 362;
    static constexpr float PROMOTION_X = -268;
    static constexpr float SETTINGS_X = -16;
    static constexpr float TOP_BUTTON_GAP = 6;
    static constexpr float BADGE_Y = -18;
    static constexpr float DISCOUNT_BADGE_X = 403;
    static constexpr float GIFT_BADGE_X = -103;
    static constexpr float MISSION_BADGE_GAP = 36;
    static constexpr float TABLE_LIST_Y = -44;
    // The store button's count stays within the window width less this.
    static constexpr float STORE_COUNT_MARGIN = 804;

    static HallLayer* create();

    ~HallLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showFinished() override;
    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key) override;

    HallLayer* asHallLayer() override { return this; }

    virtual bool getCoinNeedChange() const { return coinNeedChange_; }
    virtual void setCoinNeedChange(bool value) { coinNeedChange_ = value; }

    void refreshUserInfo() override;
    void changeUserCoinNum() override;
    void changeUserName() override;
    void changeUserIcon() override;
    void checkShining() override;
    void refresh30MinOfferShining() override;
    void setPromotionBtn() override;
    void showPlayNowLoading(bool show) override;
    bool isPlayNowLoadingVisible() const override;
    // A table join failed: the overlay goes.
    void joinDeskFailed() override;
    void guideFantasyland() override;
    // Undoes guide mode and starts the per-frame work the visit skipped; nothing outside guide mode.
    void leaveGuideFantasyland() override;

    void registToAutoShow();
    void checkNeedLoadAfterDesk();
    void checkBankruptcy();
    void checkCoinNeedChange();
    void checkNotificationDialog();

    void minaConnectFailed(const engine::NotificationCenter::Payload& payload);
    void iconUploadSuccess(const engine::NotificationCenter::Payload& payload);
    void iconUploadFailed(const engine::NotificationCenter::Payload& payload);
    void iconSaveSuccess(const engine::NotificationCenter::Payload& payload);

    UserInfoNode* getUserInfoNode() const { return userInfoNode_; }
    engine::Menu* getTopMenu() const { return topMenu_; }
    BaseButton* getMissionBtn() const { return missionBtn_; }
    BaseButton* getFriendBtn() const { return friendBtn_; }
    BaseButton* getSettingBtn() const { return settingBtn_; }
    StoreBtnNode* getStoreBtnNode() const { return storeBtnNode_; }
    NumberChangableNode* getCoinNode() const { return coinNode_; }
    PromotionNode* getPromotionNode() const { return promotionNode_; }
    DeskSelectListTab* getDeskSelectListTab() const { return deskSelectListTab_; }
    ShiningNode* getDiscountShining() const { return discountShining_; }
    ShiningNode* getMissionShining() const { return missionShining_; }
    ShiningNode* getGiftShining() const { return giftShining_; }
    ShiningNode* getMessageShining() const { return messageShining_; }
    engine::Scale9Sprite* getGuideShade() const { return guideShade_; }
    PlayNowLoading* getPlayNowLoading() const { return playNowLoading_; }

protected:
    HallLayer() = default;

private:
    bool initItems();
    void layout();
    void placeStoreBtn();
    // The per-frame work and the checks of a visit outside guide mode.
    void startVisit();
    void coinNumChangeCallback(void* value);

    bool coinNeedChange_ = false;
    engine::Sprite* background_ = nullptr;
    engine::Scale9Sprite* guideShade_ = nullptr;
    UserInfoNode* userInfoNode_ = nullptr;
    BaseButton* missionBtn_ = nullptr; // in the top menu
    BaseButton* friendBtn_ = nullptr;  // in the top menu
    BaseButton* settingBtn_ = nullptr; // in the top menu
    engine::Menu* topMenu_ = nullptr;
    StoreBtnNode* storeBtnNode_ = nullptr;
    NumberChangableNode* coinNode_ = nullptr;
    PromotionNode* promotionNode_ = nullptr;
    DeskSelectListTab* deskSelectListTab_ = nullptr;
    ShiningNode* discountShining_ = nullptr;
    ShiningNode* missionShining_ = nullptr;
    ShiningNode* giftShining_ = nullptr;
    ShiningNode* messageShining_ = nullptr;
    PlayNowLoading* playNowLoading_ = nullptr; // z 2
};
