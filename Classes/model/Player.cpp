/*
 * Moves one person at the desk through the stages of play: cleared, seated, in a hand, submitting
 * cards, standing up. Each stage sets its own group of fields and leaves the rest, so callers rely
 * on what a method does not touch as much as on what it sets. The cards sit in four lists, dealt,
 * current, submitted and abandoned, and submitting also feeds the current ones.
 */
#include "model/Player.h"

#include <utility>

#include "resources/Constants.h"

Player::Player(int playerId, int seat, int64_t coins, int state)
{
    // Has to come first: the number and flag fields have no value until it runs, and run later it
    // would wipe the four arguments.
    clearData();
    setPlayerID(playerId);
    setSeat(seat);
    setCoinNum(coins);
    setState(state);
}

void Player::setPokerSubmitted(std::vector<Poker> cards)
{
    pokerSubmitted_ = std::move(cards);
    addSubmittedToCurrent();
}

// Submitted cards are replaced by each submit, but the board only grows: two cards on the board
// and a submit of one of them plus a new one leave three. Sending the same submit twice adds
// nothing.
void Player::addSubmittedToCurrent()
{
    for (const Poker& card : pokerSubmitted_) {
        if (!hasPoker(pokerCurrent_, card)) {
            pokerCurrent_.push_back(card);
        }
    }
}

void Player::setPlayerInfoDetail(std::string idCode, std::string name, std::string facebookId, std::string icon,
                                 int gender, int level, int exp, int expToNext, int win, int hand, int fantasy,
                                 int64_t biggestWin, std::vector<Poker> bestHand)
{
    setIdCode(std::move(idCode));
    setPlayerName(std::move(name));
    setFacebookID(std::move(facebookId));
    setIcon(std::move(icon));
    setGender(gender);
    setPlayerInfoSimple(level, exp, expToNext, win, hand, fantasy, biggestWin, std::move(bestHand));
}

// Leaves id code, name, icon, gender and Facebook id alone, for replies that bring only level and
// statistics.
void Player::setPlayerInfoSimple(int level, int exp, int expToNext, int win, int hand, int fantasy,
                                 int64_t biggestWin, std::vector<Poker> bestHand)
{
    setLevel(level);
    setExp(exp);
    setExpToNext(expToNext);
    setWin(win);
    setHand(hand);
    setFantasy(fantasy);
    setBiggestWin(biggestWin);
    setBestHand(std::move(bestHand));
}

void Player::setDataInGame(bool hasSubmitted, float submitLeftTime, std::vector<Poker> current,
                           std::vector<Poker> submitted, std::vector<Poker> dealt, std::vector<Poker> abandoned)
{
    setHasSubmitted(hasSubmitted);
    setSubmitLeftTime(submitLeftTime);
    // The board is stored before the submitted cards, since setPokerSubmitted adds to it; in the
    // other order this assignment would throw the added cards away.
    pokerCurrent_ = std::move(current);
    setPokerSubmitted(std::move(submitted));
    setPokerDealt(std::move(dealt));
    pokerAbandoned_ = std::move(abandoned);
}

void Player::setGameStartData(int seat, int64_t coins, int state, bool inFantasy)
{
    setSeat(seat);
    setCoinNum(coins);
    setState(state);
    setInFantasy(inFantasy);
    setHasSubmitted(false);
    // A hand can start with no ready message for this seat: the last hand's cards must not stay on
    // the board, or the new hand's submits land beside them and matching cards are lost.
    clearPokerData();
}

void Player::setSitDownData(int seat, int64_t coins, int state)
{
    setSeat(seat);
    setCoinNum(coins);
    setState(state);
}

// Seat -1 makes the player a watcher for PlayerModel. Coins, cards and profile stay, while the
// desk counters start again from 0 for the next time in a seat.
void Player::setStandUpData()
{
    setSeat(-1);
    setClientSeat(-1);
    setState(PLAYER_STATE_STANDING);
    setDeskHands(0);
    setDeskWin(0);
    setReceiveGiftId(-1);
}

void Player::addDeskHands()
{
    setDeskHands(getDeskHands() + 1);
}

void Player::addDeskWin()
{
    setDeskWin(getDeskWin() + 1);
}

void Player::addPokerAbandoned(const Poker& card)
{
    // A card reported twice is kept once.
    if (!hasPoker(pokerAbandoned_, card)) {
        pokerAbandoned_.push_back(card);
    }
}

void Player::clearPokerData()
{
    pokerDealt_.clear();
    pokerCurrent_.clear();
    pokerAbandoned_.clear();
    pokerSubmitted_.clear();
}

void Player::clearData()
{
    setPlayerID(-1);
    setIdCode("");
    setPlayerName("");
    setIcon(Constants::DEFAULT_ICON);
    setGender(1);
    setFacebookID("");
    setCoinNum(0);
    setLevel(0);
    setExp(0);
    setExpToNext(1);
    setWin(0);
    setHand(0);
    setFantasy(0);
    setBiggestWin(0);
    setBestHand({});
    setSeat(-1);
    setClientSeat(-1);
    setState(PLAYER_STATE_NONE);
    setInTakeOver(false);
    setInFantasy(false);
    setHasSubmitted(false);
    setSubmitLeftTime(0.0f);
    setHasPlayLastHand(false);
    setIsNewPlayer(false);
    setDeskHands(0);
    setDeskWin(0);
    setAddRequestSend(false);
    setReceiveGiftId(-1);
    clearPokerData();
}

// True for PLAYING alone; a player who is READY is not yet in a hand.
bool Player::isPlaying() const
{
    return getState() == PLAYER_STATE_PLAYING;
}

bool Player::hasPoker(const std::vector<Poker>& cards, const Poker& card)
{
    for (const Poker& held : cards) {
        if (held.getType() == card.getType() && held.getNum() == card.getNum()) {
            return true;
        }
    }
    return false;
}
