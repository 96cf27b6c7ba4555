/*
 * Describes a person at the desk as one mutable record that PlayerModel owns and looks up by
 * player id. Single setters store what they are given without a check; the longer methods further
 * down change groups of fields that belong together, such as a profile or the start of a hand.
 * Text, cards and the hand result are handed out as copies, so a change to them takes effect only
 * through a method of this class.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/GameResultData.h"
#include "model/Poker.h"

// setState stores whatever number it gets, so a value outside this list is possible and matches no
// state. Two of them steer code elsewhere: STANDING keeps PlayerModel::refreshClientSeats from
// turning the seats around this user, and PLAYING is what isPlaying looks for.
constexpr int PLAYER_STATE_NONE = 0;
constexpr int PLAYER_STATE_STANDING = 1;
constexpr int PLAYER_STATE_WAITING = 2;
constexpr int PLAYER_STATE_SEATED = 3;
constexpr int PLAYER_STATE_READY = 4;
constexpr int PLAYER_STATE_PLAYING = 5;

// One occupant of the current desk, seated or watching: profile, seats, state, this hand's cards
// and the last hand result.
class Player final {
public:
    // Only these four values are known at first; the profile stays at its cleared values until
    // setPlayerInfoDetail or setPlayerInfoSimple brings it.
    Player(int playerId, int seat, int64_t coins, int state);
    Player(const Player&) = default;
    Player& operator=(const Player&) = default;
    ~Player() = default;

    virtual int getPlayerID() const { return playerId_; }
    virtual void setPlayerID(int value) { playerId_ = value; }
    virtual std::string getIdCode() const { return idCode_; }
    virtual void setIdCode(std::string value) { idCode_ = std::move(value); }
    virtual std::string getPlayerName() const { return playerName_; }
    virtual void setPlayerName(std::string value) { playerName_ = std::move(value); }
    virtual std::string getIcon() const { return icon_; }
    virtual void setIcon(std::string value) { icon_ = std::move(value); }
    virtual int getGender() const { return gender_; }
    virtual void setGender(int value) { gender_ = value; }
    virtual std::string getFacebookID() const { return facebookId_; }
    virtual void setFacebookID(std::string value) { facebookId_ = std::move(value); }
    virtual int64_t getCoinNum() const { return coinNum_; }
    // Chip amounts are 64 bits wide; passing them through an int on the way here would cut large
    // balances short.
    virtual void setCoinNum(int64_t value) { coinNum_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getExp() const { return exp_; }
    virtual void setExp(int value) { exp_ = value; }
    virtual int getExpToNext() const { return expToNext_; }
    virtual void setExpToNext(int value) { expToNext_ = value; }
    virtual int getWin() const { return win_; }
    virtual void setWin(int value) { win_ = value; }
    virtual int getHand() const { return hand_; }
    virtual void setHand(int value) { hand_ = value; }
    virtual int getFantasy() const { return fantasy_; }
    virtual void setFantasy(int value) { fantasy_ = value; }
    virtual int64_t getBiggestWin() const { return biggestWin_; }
    virtual void setBiggestWin(int64_t value) { biggestWin_ = value; }
    virtual std::vector<Poker> getBestHand() const { return bestHand_; }
    virtual void setBestHand(std::vector<Poker> value) { bestHand_ = std::move(value); }
    // The seat as the table numbers it, 0 to 2, or -1 for none.
    virtual int getSeat() const { return seat_; }
    virtual void setSeat(int value) { seat_ = value; }
    // The place on this user's screen, worked out from the seat by
    // PlayerModel::refreshClientSeats. It does not follow setSeat by itself, so a changed seat
    // needs that call.
    virtual int getClientSeat() const { return clientSeat_; }
    virtual void setClientSeat(int value) { clientSeat_ = value; }
    virtual int getState() const { return state_; }
    virtual void setState(int value) { state_ = value; }
    virtual bool getInTakeOver() const { return inTakeOver_; }
    virtual void setInTakeOver(bool value) { inTakeOver_ = value; }
    virtual bool getInFantasy() const { return inFantasy_; }
    virtual void setInFantasy(bool value) { inFantasy_ = value; }
    virtual bool getHasSubmitted() const { return hasSubmitted_; }
    virtual void setHasSubmitted(bool value) { hasSubmitted_ = value; }
    virtual float getSubmitLeftTime() const { return submitLeftTime_; }
    virtual void setSubmitLeftTime(float value) { submitLeftTime_ = value; }
    // Marks the players whose statistics PlayerModel::loadSimplePlayerInfos asks for;
    // resetHasPlayLastHand takes the mark off again.
    virtual bool getHasPlayLastHand() const { return hasPlayLastHand_; }
    virtual void setHasPlayLastHand(bool value) { hasPlayLastHand_ = value; }
    virtual GameResultData getGameResult() const { return gameResult_; }
    virtual void setGameResult(GameResultData value) { gameResult_ = std::move(value); }
    virtual std::vector<Poker> getPokerDealt() const { return pokerDealt_; }
    virtual void setPokerDealt(std::vector<Poker> value) { pokerDealt_ = std::move(value); }
    // The cards on the board. They have no setter of their own: setDataInGame replaces them,
    // submitted cards are added to them, and clearPokerData empties them.
    virtual std::vector<Poker> getPokerCurrent() const { return pokerCurrent_; }
    // Grows card by card through addPokerAbandoned, which skips duplicates, while setDataInGame
    // replaces the whole list as given.
    virtual std::vector<Poker> getPokerAbandoned() const { return pokerAbandoned_; }
    virtual bool getIsNewPlayer() const { return isNewPlayer_; }
    virtual void setIsNewPlayer(bool value) { isNewPlayer_ = value; }
    // Counts hands at this desk and goes back to 0 on standing up, unlike getHand, which holds the
    // number from the profile.
    virtual int getDeskHands() const { return deskHands_; }
    virtual void setDeskHands(int value) { deskHands_ = value; }
    virtual int getDeskWin() const { return deskWin_; }
    virtual void setDeskWin(int value) { deskWin_ = value; }
    // Stays as it is when the same player is added to the desk again, so a request already sent is
    // not forgotten.
    virtual bool getAddRequestSend() const { return addRequestSend_; }
    virtual void setAddRequestSend(bool value) { addRequestSend_ = value; }
    // -1 stands for no gift, both after clearing and after standing up.
    virtual int getReceiveGiftId() const { return receiveGiftId_; }
    virtual void setReceiveGiftId(int value) { receiveGiftId_ = value; }

    std::vector<Poker> getPokerSubmitted() const { return pokerSubmitted_; }
    // Also adds to the board every submitted card it does not hold yet.
    void setPokerSubmitted(std::vector<Poker> cards);

    // Sets the identity fields and passes the last eight values on to setPlayerInfoSimple, so a
    // new statistic has to be added to both.
    void setPlayerInfoDetail(std::string idCode, std::string name, std::string facebookId, std::string icon,
                             int gender, int level, int exp, int expToNext, int win, int hand, int fantasy,
                             int64_t biggestWin, std::vector<Poker> bestHand);
    void setPlayerInfoSimple(int level, int exp, int expToNext, int win, int hand, int fantasy,
                             int64_t biggestWin, std::vector<Poker> bestHand);
    // Puts back a whole hand in progress, replacing the cards of all four lists. Submitted cards
    // missing from current are added to the board as well: current with 3 cards and submitted with
    // 2 others give a board of 5.
    void setDataInGame(bool hasSubmitted, float submitLeftTime, std::vector<Poker> current,
                       std::vector<Poker> submitted, std::vector<Poker> dealt, std::vector<Poker> abandoned);
    // Also drops the last hand's cards.
    void setGameStartData(int seat, int64_t coins, int state, bool inFantasy);
    // Changes seat, coins and state only. The client seat keeps its old value until
    // PlayerModel::refreshClientSeats runs.
    void setSitDownData(int seat, int64_t coins, int state);
    // Clears both seats and the desk counters but not the cards; those go with clearPokerData or
    // the next setGameStartData.
    void setStandUpData();
    void addDeskHands();
    void addDeskWin();
    void addPokerAbandoned(const Poker& card);
    void clearPokerData();
    // Every field back to its cleared value, except the last hand result.
    void clearData();
    bool isPlaying() const;

    // Suit and rank decide; the cell does not.
    static bool hasPoker(const std::vector<Poker>& cards, const Poker& card);

private:
    // Reads pokerSubmitted_ and not an argument, so the new cards must be stored before it is
    // called.
    void addSubmittedToCurrent();

    // The plain fields have no initial values here and rely on clearData, which the constructor
    // calls. A new number or flag needs a line there, or it holds garbage in a new player; if it
    // is table state, takeTableState in PlayerModel.cpp needs one too.
    int32_t playerId_;
    std::string idCode_;
    std::string playerName_;
    std::string icon_;
    int32_t gender_;
    std::string facebookId_;
    int64_t coinNum_;
    int32_t level_;
    int32_t exp_;
    int32_t expToNext_;
    int32_t win_;
    int32_t hand_;
    int32_t fantasy_;
    int64_t biggestWin_;
    std::vector<Poker> bestHand_;
    int32_t seat_;
    int32_t clientSeat_;
    int32_t state_;
    bool inTakeOver_;
    bool inFantasy_;
    bool hasSubmitted_;
    float submitLeftTime_;
    bool hasPlayLastHand_;
    GameResultData gameResult_;
    std::vector<Poker> pokerDealt_;
    std::vector<Poker> pokerCurrent_;
    std::vector<Poker> pokerAbandoned_;
    bool isNewPlayer_;
    int32_t deskHands_;
    int32_t deskWin_;
    bool addRequestSend_;
    int32_t receiveGiftId_;
    std::vector<Poker> pokerSubmitted_;
};
