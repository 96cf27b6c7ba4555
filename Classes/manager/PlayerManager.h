#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "model/SeatEvents.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
} // namespace engine
class BaseButton;
class ChatNode;
class DynamicImage;
class Player;
class PlayerNode;
class SeatChat;
class SeatCountdown;
class SeatPlayer;

// The seat controller of the table screen. A node only so that it owns the per-frame update of the
// user's turn timer; it is never added to a scene, so it resumes its own update.
class PlayerManager : public engine::Node, public SeatEvents {
public:
    // How the seat pieces are made, from the arguments of their own makers; the app's start sets
    // them. Without all three no seat is made.
    struct SeatBuilders {
        std::function<SeatPlayer*(int compact)> player;
        std::function<SeatChat*(int mirrored)> chat;
        std::function<SeatCountdown*(int alignment)> countdown;
    };

    // Whether the table's auto-ready button shows: the user's own next-hand countdown waits for it.
    // The app's start sets it; without it the countdown starts.
    using AutoReadyQuery = std::function<bool()>;

    static PlayerManager* getInstance();
    static void setSeatBuilders(SeatBuilders builders);
    static void setAutoReadyQuery(AutoReadyQuery query);

    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    virtual unsigned int getCountDownSoundId() const { return countDownSoundId_; }
    virtual void setCountDownSoundId(unsigned int id) { countDownSoundId_ = id; }

    // Seat pieces on the table layer, by client seat (0 left, 1 right, 2 the user).
    void initPlayers(engine::Node* layer);
    void layoutPlayerNode(engine::Node* reference, int clientSeat, float dx, float dy);
    void layoutPlayerPendant(int clientSeat);
    // The user's seat on the Fantasyland arrangement layer, which owns it.
    void initFantasyPlayer(engine::Node* layer);
    void layoutFantasyPlayer(int x, int y);

    PlayerNode* getPlayerNode(int playerId) const;
    PlayerNode* getSeatNode(int clientSeat) const;
    PlayerNode* getFantasyPlayerNode() const;
    void showPlayers();
    void refreshPlayers();
    void showPlayer(int playerId);
    void hidePlayer(int clientSeat);
    void refreshPlayerCoinNum();
    void refreshUserCoinNum();
    // The seat of a player whose avatar the user reported shows the default avatar.
    void reportPlayerIcon(int playerId);

    void startNextCountdown(int playerId);
    void setReady(int playerId);
    void refreshPlayerState();
    void closeNextCountdown();
    bool readyMarkIsVisible(int clientSeat) const;
    bool nextCountdownIsVisible(int clientSeat) const;

    // The sit-down buttons on empty seats while the user stands and may buy in here.
    void refreshSitDownBtns();
    void hideSitDownBtns();
    void sitDownCallback(engine::Ref* sender);
    BaseButton* getSitDownBtn(int clientSeat) const;

    // The invite buttons on the two empty opponent seats of a private table.
    void refreshInviteBtns();
    void inviteCallback(engine::Ref* sender);
    BaseButton* getInviteBtn(int clientSeat) const;

    void setTakeOver(int playerId);
    void cancelTakeOver(int playerId);
    bool takeOverIsVisible(int clientSeat) const;

    void refreshPlayerInfo(int playerId) override;
    // The chat bubble over a client seat, when chat bubbles are on.
    void showChatNode(int clientSeat, const std::string& text);
    void hideAllChatNode();
    ChatNode* getChatNode(int clientSeat) const;

    // A gift flies from the sender's seat to the receiver's icon; a sender without a seat shows it
    // on the receiver at once.
    void sendGift(engine::Node* layer, int fromClientSeat, int toClientSeat, int giftId);
    void sendGiftFinish(engine::Node* flying, int toClientSeat, int giftId);
    // Brings back the last gift of an opponent's seat; the user's own seat is not restored.
    void showGift(int clientSeat);
    DynamicImage* getGiftIcon(int clientSeat) const;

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
    PlayerManager();
    ~PlayerManager() override;

    // The seat of a player id at the table, or nullptr when off the table or outside 0..2.
    const Player* seatedPlayer(int playerId) const;
    bool ready() const { return seatNodes_.size() == 3; }
    SeatPlayer* seatAt(int clientSeat) const;
    SeatPlayer* findSeat(int playerId) const;
    // Forgets the table layer's pieces; the Fantasyland seat node belongs to another layer.
    void clearTablePieces();
    void initChatNode(engine::Node* layer);
    void initReadyCountdownNodes(engine::Node* layer);
    void initGiftIcon(engine::Node* layer);
    void initSitDownBtns(engine::Node* layer);
    void initInviteBtns();
    void initTakeOver(engine::Node* layer);
    // Sets the icon of a seat to a configured gift's picture and shows it; nothing without one.
    void showGiftIcon(int clientSeat, int giftId);

    unsigned int countDownSoundId_ = 0;
    std::vector<SeatPlayer*> seatNodes_;
    SeatPlayer* fantasyPlayerNode_ = nullptr;
    std::vector<SeatCountdown*> readyCountdowns_;
    std::vector<engine::Sprite*> readyMarks_;
    std::vector<SeatChat*> chatNodes_;
    std::vector<DynamicImage*> giftIcons_;
    std::vector<engine::Sprite*> takeOverMarks_;
    std::vector<BaseButton*> sitDownBtns_;
    std::vector<BaseButton*> inviteBtns_;
    engine::Menu* btnMenu_ = nullptr;
    float turnTimeTotal_ = 0;
    float turnTimeLeft_ = 0;
};
