#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "manager/TableControl.h"
#include "model/TableEvents.h"

class MainGameLayer;
class TableScreen;

// The table controller: the one entry of game-server events into the card table. Each server
// message's main-thread step calls exactly one of these handlers after it has updated the models.
// Every handler reports itself to the listener, if one is set; handlers of table events do nothing
// while no table screen exists, and seat and ready changes wait while a settlement plays.
class MainGameManager : public TableEvents, public TableControl {
public:
    // Receives each handler call as "name(arg, arg)".
    using HandlerListener = std::function<void(const std::string& call)>;

    using ScreenBuilder = std::function<TableScreen*()>;

    static MainGameManager* getInstance();
    // How the table screen is made; the app's start sets it. Without it no screen is made.
    static void setScreenBuilder(ScreenBuilder builder);

    MainGameManager(const MainGameManager&) = delete;
    MainGameManager& operator=(const MainGameManager&) = delete;

    void setHandlerListener(HandlerListener listener) { listener_ = std::move(listener); }

    bool getInGame() const override { return inGame_; }
    virtual void setInGame(bool value) { inGame_ = value; }
    virtual bool getPlayerChange() const { return playerChange_; }
    virtual void setPlayerChange(bool value) { playerChange_ = value; }
    virtual bool getPlayerStateChange() const { return playerStateChange_; }
    virtual void setPlayerStateChange(bool value) { playerStateChange_ = value; }
    int64_t getEnterGameCoin() const override { return enterGameCoin_; }
    virtual void setEnterGameCoin(int64_t value) { enterGameCoin_ = value; }
    virtual int getUserStandByReason() const { return userStandByReason_; }
    virtual void setUserStandByReason(int value) { userStandByReason_ = value; }
    virtual int getHasSubmitPoker() const { return hasSubmitPoker_; }
    virtual void setHasSubmitPoker(int value) { hasSubmitPoker_ = value; }

    void pingResponsed(bool inDesk);
    void snapshotResponsed();
    void gameStart();
    void newPlayer(int playerId);
    void playerSitDown(int playerId);
    void rawCards(int playerId);
    void userSubmitted();
    void playerSubmitted(int playerId);
    void playerFantasySubmitted(int playerId);
    void playerFantasyCard(int playerId);
    void resultReceived();
    void playerQuitResponsed(int seat);
    void userQuitResponsed(int reason);
    void playerStandUp(int clientSeat);
    void userStandUp(int reason);
    void playerTakeOver(int playerId);
    void playerReconnect(int playerId);
    void playerReady(int playerId);
    void addFriend(int playerId);
    void sendGift(int sendSeat, int toSeat, int giftId);
    void serverErrorResponed(int errorCode);

    // The settlement timeline has ended.
    void accountFinish() override;
    // The user's chips changed outside the table flow.
    void changeUserCoinNum() override;
    // Cards a deal gives the player, by game type, Fantasyland and deal number.
    int getRawCardsNum(int playerId) const;

    // The table screen. The layer is kept with a reference until quit forgets it.
    MainGameLayer* getGameLayer();
    void quit();
    void reconnectFromUser();
    void exitMainGame();
    void clientExitMainGame();
    // Whether the Fantasyland arrangement screen is shown; false while no table screen exists.
    static bool isFantasyVisible();
    bool isFantasyShown() const override { return isFantasyVisible(); }
    // Shows or hides the Fantasyland arrangement screen of the table screen, if there is one.
    void setFantasyVisible(bool show) override;

private:
    MainGameManager();
    virtual ~MainGameManager() = default;

    void report(const std::string& call) const;
    void enterMainGame();
    void doRawVespraCards(int playerId);
    void rawFantasyCards();
    void dealUserStandByReason();
    void rechooseGameServer();
    bool takeSeatChange();
    // The seat steps shared by a join and a sit-down.
    void showNewPlayer(int playerId);

    HandlerListener listener_;
    bool inGame_ = false;
    bool playerChange_ = false;
    bool playerStateChange_ = false;
    int64_t enterGameCoin_ = 0;
    int userStandByReason_ = -1;
    int hasSubmitPoker_ = 0;
    TableScreen* gameLayer_ = nullptr;
};
