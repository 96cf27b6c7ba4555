#pragma once

#include "engine/Node.h"

// A seat's board of the table as the hand-type effects drive it; the board node is one.
class SeatBoard : public engine::Node {
public:
    virtual void showPokerTypeNode(int row, int type, int score) = 0;
    virtual void playPokerTypeNode(int row, int type, int score, float delay) = 0;
    virtual void hidePokerTypeNode() = 0;
    virtual void playPokerTypeAct(int row, int level) = 0;
};
