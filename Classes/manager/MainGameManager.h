#pragma once

#include <functional>
#include <string>

class MainGameLayer;

// The table controller: the one entry of game-server events into the card table. Each server
// message's main-thread step calls exactly one of these handlers after it has updated the models.
// Until the table screen exists the handlers only report themselves to the listener, if one is set.
class MainGameManager {
public:
    // Receives each handler call as "name(arg, arg)".
    using HandlerListener = std::function<void(const std::string& call)>;

    static MainGameManager* getInstance();

    MainGameManager(const MainGameManager&) = delete;
    MainGameManager& operator=(const MainGameManager&) = delete;

    void setHandlerListener(HandlerListener listener) { listener_ = std::move(listener); }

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

    // The table screen's side (with the screens, in the app area). The layer is kept with a
    // reference until quit forgets it.
    MainGameLayer* getGameLayer();
    void quit();
    void reconnectFromUser();
    void exitMainGame();
    void clientExitMainGame();
    // Whether the Fantasyland arrangement screen is shown; false while no table screen exists.
    static bool isFantasyVisible();

private:
    MainGameManager() = default;
    ~MainGameManager() = default;

    void report(const std::string& call) const;

    HandlerListener listener_;
    MainGameLayer* gameLayer_ = nullptr;
};
