#pragma once

#include "engine/Node.h"

// A seat's board of the table as the hand-type effects and the settlement drive it; the board node
// is one.
class SeatBoard : public engine::Node {
public:
    virtual void setFrame(bool fantasy) = 0;
    virtual void showFoul() = 0;
    virtual void showRowWin(int top, int middle, int bottom, float delay, int side) = 0;
    virtual void hideRowWin() = 0;
    virtual void showScoop(int value, float delay) = 0;
    virtual void hideScoop() = 0;
    virtual void showPokerTypeNode(int row, int type, int score) = 0;
    virtual void playPokerTypeNode(int row, int type, int score, float delay) = 0;
    virtual void hidePokerTypeNode() = 0;
    virtual void playPokerTypeAct(int row, int level) = 0;
};
