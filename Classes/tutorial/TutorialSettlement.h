#pragma once

#include <cstdint>
#include <functional>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Scale9Sprite;
} // namespace engine

class GiveCoinNode;
class PlayerNode;
class PokerSlotsNode;
class TutorialTipNode;

// The lesson's scoring: the shade, the row compares and their marks, the scoop badges and the chips
// flying from the loser to the winner. It drives views the dialog made and times its steps with
// actions on the dialog, so stopping the dialog's actions stops them too. Main thread only.
class TutorialSettlement {
public:
    static constexpr uint8_t SHADE_OPACITY = 153;
    // The lesson table's stake: a point is worth this many chips.
    static constexpr int STAKE = 100;

    // Not owned: the dialog's scene graph holds them.
    struct Views {
        engine::Node* owner = nullptr;   // runs the timed steps
        engine::Node* content = nullptr; // holds the seats and the flying chips
        engine::Scale9Sprite* shade = nullptr;
        PokerSlotsNode* userBoard = nullptr;
        PokerSlotsNode* opponentBoard = nullptr;
        engine::Scale9Sprite* userFrame = nullptr;
        engine::Scale9Sprite* opponentFrame = nullptr;
        PlayerNode* userSeat = nullptr;
        PlayerNode* opponentSeat = nullptr;
        GiveCoinNode* giveCoin = nullptr;
        TutorialTipNode* tip = nullptr;
        // A board cell's centre in the content: the user's board or the opponent's.
        std::function<engine::Vec2(bool user, int cell)> cellPosition;
    };

    void setViews(Views views);
    // Hides the chips and the shade and forgets a pending clear after the chips.
    void clear();

    void showShade();
    void startCompare();
    void compareRow(int row);
    void markRow(int row);
    void showScoop();
    void playCoinAnimation(int points);
    void playGiveCoinSound();
    void coinGivenFinish(int64_t amount);
    void hideCompareCoin();
    // Shade, all three rows won and lost, the scoop badges, then the chips, cleared when they arrive.
    void playScoopSettlement(int points);

private:
    void after(float delay, std::function<void()> step);

    Views views_;
    bool hideCoinAfterGive_ = false;
};
