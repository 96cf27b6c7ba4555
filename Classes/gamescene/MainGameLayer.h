#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "gamescene/BoardArrangement.h"
#include "gamescene/DealAnimator.h"
#include "gamescene/UserHand.h"
#include "manager/TableScreen.h"
#include "model/Poker.h"

namespace engine {
class Armature;
class Label;
class Sprite;
class Touch;
} // namespace engine
class AbondonPokerNode;
class AbondonPokerNodeTest;
class DeskStakeNode;
class FantasyLayer;
class MainGameBgNode;
class MainGameBtnNode;
class PokerNode;
class PokerSlotsNode;
class SendPokerActNode;
class SendPokerBgNode;

// The table screen: three boards by client seat (0 left, 1 right, 2 the user), the user's hand cards
// dragged onto the user's board, submitting.
class MainGameLayer : public TableScreen {
public:
    // Cells 0-12 are the user's board, 13-15 the three-card hand, 16-20 the five-card hand.
    static constexpr int CELL_POINT_COUNT = UserHand::CELL_POINT_COUNT;
    static constexpr float SETTLE_TIME = UserHand::SETTLE_TIME;
    static constexpr float USER_OPEN_DELAY = DealAnimator::USER_OPEN_DELAY;

    static MainGameLayer* create();
    MainGameLayer* asGameLayer() override { return this; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    // Rebuilds the whole table from the table models.
    void showSnapShotResult() override;

    void resetAll() override;
    void resetPlayer(int clientSeat) override;
    void showDealer() override;
    void setStandUpEnable() override;
    void setChatGiftEnable() override;
    void setSendPokerDataToUser(const std::vector<Poker>& cards) override;
    void sendPokerToUser(const std::vector<Poker>& cards) override;
    void sendPoker(int clientSeat, int count) override;
    void sendFantasyPoker(int count0, int count1, int count2, int firstSeat) override;
    void showUserSubmitResult() override;
    void showUserSubmitFantasyResult() override;
    void showSubmitResult(int clientSeat) override;
    void showSubmitFantasy(int playerId) override;
    void showSubmitFantasyResult(int playerId) override;
    void stopAllAct() override;
    // The Fantasyland arrangement screen exists and is shown.
    bool isFantasyVisible() const override;
    void setFantasyVisible(bool show) override;
    // Opens the Fantasyland arrangement screen over the table.
    void enterFantasy();
    // The fold zone draws the user's discards of this hand.
    void showAbondonPoker();

    float getSendPokerLeftTime() const { return deal_.getSendPokerLeftTime(); }
    void setSendPokerLeftTime(float seconds) { deal_.setSendPokerLeftTime(seconds); }

    // Arranging: the target cell for a card at a point, the submit by OK and by the turn timer.
    int getPokerPos(const engine::Vec2& point) const;
    void submitPoker();
    void autoSubmitPoker();
    void showPokerSendUser(bool animate);

    // The deck pile shows fewer sprites as the deck count falls.
    void resetLeftSendPoker();
    int getLeftSendPokerNum() const { return deal_.getLeftSendPokerNum(); }
    int getLeftRealPokerNum() const { return deal_.getLeftRealPokerNum(); }
    const std::vector<engine::Sprite*>& getPokerSends(int clientSeat) const { return deal_.getPokerSends(clientSeat); }
    engine::Sprite* getDealerSprite() const { return dealerSprite_; }
    MainGameBtnNode* getBtnNode() const { return btnNode_; }
    engine::Label* getTipLabel() const { return tipLabel_; }

    engine::Vec2 getCellPoint(int cell) const;
    const std::vector<PokerNode*>& getUserPokers() const { return hand_.getUserPokers(); }
    const std::vector<PokerNode*>& getFrontMovePokers() const { return hand_.getFrontMovePokers(); }
    PokerNode* getAbondonPoker() const { return hand_.getAbondonPoker(); }
    PokerSlotsNode* getPokerSlotsNode(int clientSeat) const;
    SendPokerBgNode* getSendPokerBgNode(int clientSeat) const
    {
        return clientSeat >= 0 && clientSeat < static_cast<int>(sendPokerBgNodes_.size()) ? sendPokerBgNodes_[clientSeat]
                                                                                         : nullptr;
    }
    FantasyLayer* getFantasyLayer() const { return fantasyLayer_; }
    AbondonPokerNode* getAbondonPokerNode() const { return abondonPokerNode_; }
    // The left (0) and right (1) opponents' discard rows.
    AbondonPokerNodeTest* getAbondonPokerTest(int side) const;
    SendPokerActNode* getSendPokerActNode(int index) const;
    engine::Armature* getSendPokerArmature() const { return sendPokerArmature_; }
    bool getCanOperate() const { return hand_.getArrangement().isOperable(); }
    bool getHasSubmit() const { return hand_.getArrangement().isSubmitted(); }
    const BoardArrangement& getArrangement() const { return hand_.getArrangement(); }

protected:
    MainGameLayer();

private:
    bool initItems();
    void layoutItems();
    void layoutStake();
    // The snapshot's steps, without animation.
    void setStake();
    void setPokerBottomFrame();
    void showCurrentPoker();
    void showPokerSend();
    void showPokerSendPlayer(int clientSeat, int count);
    void showHiddenBoard(int clientSeat);
    void setLeftRealPokerNum();
    void showCountDown();
    void showWelcomeBack();
    void initAllEmptyPoint();
    bool initSendPoker(int style);
    void setHelperViews();

    void hidePokerSend(int clientSeat);
    // The five-card act of the user's first deal.
    void startPlaySendPokerAct();
    void hideSendPokerAct();

    MainGameBgNode* bgNode_ = nullptr;
    MainGameBtnNode* btnNode_ = nullptr;
    engine::Sprite* dealerSprite_ = nullptr;
    std::vector<PokerSlotsNode*> pokerSlotsNodes_;
    AbondonPokerNode* abondonPokerNode_ = nullptr;
    DeskStakeNode* deskStakeNode_ = nullptr;
    engine::Label* tipLabel_ = nullptr;
    FantasyLayer* fantasyLayer_ = nullptr;
    std::vector<SendPokerBgNode*> sendPokerBgNodes_;
    std::vector<engine::Sprite*> leftSendPokers_;
    engine::Armature* sendPokerArmature_ = nullptr;
    std::vector<SendPokerActNode*> sendPokerActNodes_;
    engine::Sprite* pokerFrameHigh_ = nullptr;
    std::vector<AbondonPokerNodeTest*> abondonPokerTests_;
    std::vector<engine::Vec2> allEmptyPoints_;
    DealAnimator deal_;
    UserHand hand_;
};
