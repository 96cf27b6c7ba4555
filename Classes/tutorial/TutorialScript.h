#pragma once

#include <memory>
#include <vector>

#include "model/Poker.h"
#include "model/ResultRecord.h"

// The lessons' fixed cards and results: what the scripted table deals, shows and scores.
class TutorialScript {
public:
    TutorialScript() = delete;

    struct OpponentEffect {
        int row;
        int level;
        int category;
        int points;
    };

    // One turn of the Pineapple hand as the script deals it.
    struct Turn {
        std::vector<Poker> opponent;
        bool hasEffect;
        OpponentEffect effect;
        std::vector<Poker> user; // in placing order; a three-card deal's fold comes last
    };

    // A row compare's frames: widths on the user's and the opponent's board and the cell they centre on.
    struct CompareFrame {
        float centerWidth;
        float rightWidth;
        int cell;
    };

    static const std::vector<Turn>& turns();
    // The row labels' demonstration board.
    static std::vector<Poker> demoBoard();
    // The boards of the two Fantasyland results.
    static std::vector<Poker> pineappleFantasyUser();
    static std::vector<Poker> pineappleFantasyOpponent();
    static std::vector<Poker> fantasyLessonUser();
    static std::vector<Poker> fantasyLessonOpponent();
    // The thirteen cards each side placed in the Pineapple hand, three top, five middle, five bottom.
    static std::unique_ptr<ResultRecord> pineappleRecord();
    // Row 0 top, 1 middle, 2 bottom.
    static const CompareFrame& compareFrame(int row);
};
