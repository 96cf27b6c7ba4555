#pragma once

#include <vector>

#include "common/MainLayer.h"
#include "engine/Geometry.h"
#include "gamescene/BoardArrangement.h"
#include "model/Poker.h"

#include "utils/Random.h"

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
class MainGameLayer : public MainLayer {
public:
    // Cells 0-12 are the user's board, 13-15 the three-card hand, 16-20 the five-card hand.
    static constexpr int CELL_POINT_COUNT = 21;
    static constexpr float SETTLE_TIME = 0.1f;
    static constexpr float USER_OPEN_DELAY = 0.3f;

    static MainGameLayer* create();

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
    void showSnapShotResult();

    void resetAll();
    void resetPlayer(int clientSeat);
    void showDealer();
    void setStandUpEnable();
    void setChatGiftEnable();
    void setSendPokerDataToUser(const std::vector<Poker>& cards);
    void sendPokerToUser(const std::vector<Poker>& cards);
    void sendPoker(int clientSeat, int count);
    void sendFantasyPoker(int count0, int count1, int count2, int firstSeat);
    void showUserSubmitResult();
    void showUserSubmitFantasyResult();
    void showSubmitResult(int clientSeat);
    void showSubmitFantasy(int playerId);
    void showSubmitFantasyResult(int playerId);
    void stopAllAct();
    // The Fantasyland arrangement screen exists and is shown.
    bool isFantasyVisible() const;
    void setFantasyVisible(bool show);
    // Opens the Fantasyland arrangement screen over the table.
    void enterFantasy();
    // The fold zone draws the user's discards of this hand.
    void showAbondonPoker();

    float getSendPokerLeftTime() const { return sendPokerLeftTime_; }
    void setSendPokerLeftTime(float seconds) { sendPokerLeftTime_ = seconds; }

    // Arranging: the target cell for a card at a point, the submit by OK and by the turn timer.
    int getPokerPos(const engine::Vec2& point) const;
    void submitPoker();
    void autoSubmitPoker();
    void showPokerSendUser(bool animate);

    // The deck pile shows fewer sprites as the deck count falls.
    void resetLeftSendPoker();
    int getLeftSendPokerNum() const { return leftSendPokerNum_; }
    int getLeftRealPokerNum() const { return leftRealPokerNum_; }
    const std::vector<engine::Sprite*>& getPokerSends(int clientSeat) const { return pokerSends_[clientSeat]; }
    engine::Sprite* getDealerSprite() const { return dealerSprite_; }
    MainGameBtnNode* getBtnNode() const { return btnNode_; }
    engine::Label* getTipLabel() const { return tipLabel_; }

    engine::Vec2 getCellPoint(int cell) const;
    const std::vector<PokerNode*>& getUserPokers() const { return userPokers_; }
    const std::vector<PokerNode*>& getFrontMovePokers() const { return frontMovePokers_; }
    PokerNode* getAbondonPoker() const { return abondonPoker_; }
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
    bool getCanOperate() const { return arrangement_.isOperable(); }
    bool getHasSubmit() const { return arrangement_.isSubmitted(); }
    const BoardArrangement& getArrangement() const { return arrangement_; }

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
    void layoutPoker(PokerNode* node);

    void pickUp(int index, const engine::Vec2& location);
    void setPokerToBottom();
    void setPokerToBottomFinished();
    // A card held at the timer's submit goes back on its cell at once.
    void putBackHeld(int index, int from);
    void movePokerToFront();
    void createAbondonPoker();
    void doSubmitPoker(bool isTimeOut);
    void doMovePokerToFront();
    void doMovePokerToFrontFinish();
    void playAbondonAct();
    void playAbondonActFinish();

    // The hand cards' nodes follow the arrangement.
    void dealToArrangement();
    // The user's hand nodes for the dealt cards, hidden, then the arrangement of them.
    void createUserPokers(std::vector<Poker>& cards, bool faceUp);
    void placeCard(int index, int cell);
    void placeNodes();
    BoardArrangement::Finished finishedCells() const;
    void cleanCopies();
    void createSendPoker(int clientSeat, int count);
    void hidePokerSend(int clientSeat);
    void flyAfter(engine::Sprite* sprite, int clientSeat, float delay);
    void playSendPokerMoveAct(engine::Sprite* sprite, int clientSeat);
    engine::Vec2 getSendPokerPoint(int clientSeat, int index);
    float getSendPokerScale(int clientSeat) const;
    bool userAtBottom() const;
    void doShowSubmitResult(int clientSeat, std::vector<Poker> cards);
    void showAbondonPokerTest(int clientSeat, int playerId);
    // The five-card act of the user's first deal.
    void showSendPokerActNode(int index);
    void startPlaySendPokerAct();
    void showSendPokerBg();
    void playSendPokerAct();
    void playSendPokerActFinish();
    void hideSendPokerAct();
    void openUserPokers(int firstCell, bool flip);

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
    std::vector<std::vector<engine::Sprite*>> pokerSends_ = std::vector<std::vector<engine::Sprite*>>(3);
    std::vector<std::vector<engine::Sprite*>> submitPokerSends_ = std::vector<std::vector<engine::Sprite*>>(3);
    std::vector<std::vector<Poker>> submitPokers_ = std::vector<std::vector<Poker>>(3);
    engine::Armature* sendPokerArmature_ = nullptr;
    std::vector<SendPokerActNode*> sendPokerActNodes_;
    engine::Sprite* pokerFrameHigh_ = nullptr;
    std::vector<AbondonPokerNodeTest*> abondonPokerTests_;
    std::vector<PokerNode*> userPokers_;
    std::vector<PokerNode*> frontMovePokers_;
    std::vector<PokerNode*> frontStayPokers_;
    PokerNode* abondonPoker_ = nullptr;
    float sendPokerLeftTime_ = 0;
    std::vector<engine::Vec2> allEmptyPoints_;
    BoardArrangement arrangement_;
    engine::Vec2 touchOffset_;
    int leftSendPokerNum_ = 7;
    int leftRealPokerNum_ = 52;
    Random random_;
};
