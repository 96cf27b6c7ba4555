#pragma once

#include <cstddef>
#include <string>

class MainGameLayer;
class PlayClock;
class PlayPictures;

// The scripted player at the table: whole hands (two or five cards dragged to the board, OK, the
// third card to the discard; a Fantasyland hand row by row), with pictures of each round, of the
// result and of the scoring.
class HandPlayer {
public:
    enum class Progress { Playing, AllPlayed, Stuck };

    HandPlayer(int hands, PlayClock& clock, PlayPictures& pictures);

    // One step at the table. Stuck: a dealt card found no free cell.
    Progress step(MainGameLayer& screen);
    int played() const { return handsPlayed_; }

private:
    // False when a dealt card finds no free cell.
    bool arrange(MainGameLayer& screen);
    void arrangeFantasy(MainGameLayer& screen);
    bool handFinished() const;
    // The result and the scoring are pictured; true once the hand is over.
    bool finish();
    std::string handName() const;

    int hands_;
    PlayClock& clock_;
    PlayPictures& pictures_;
    int handsPlayed_ = 0;
    size_t recordsAtStart_ = 0;
    bool handRunning_ = false;
    bool resultShot_ = false;
    int scoringShots_ = 0;
    int round_ = 0;
    std::string lastDeal_; // the cards of the deal being placed
    bool shotThisRound_ = false;
};
