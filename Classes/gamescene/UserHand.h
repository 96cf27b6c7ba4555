#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "gamescene/BoardArrangement.h"
#include "model/Poker.h"

namespace engine {
class Label;
class Node;
class Sprite;
class Touch;
} // namespace engine
class AbondonPokerNode;
class PokerNode;
class PokerSlotsNode;
class SendPokerBgNode;

// The user's hand cards on the table screen: their nodes as dealt and opened, dragged onto the
// board's cells, submitted, the copies sliding to the front and the discard's flight to the fold
// zone. It drives nodes the screen made and times its steps with actions on the screen, so stopping
// the screen's actions stops them too. Main thread only.
class UserHand {
public:
    static constexpr int CELL_POINT_COUNT = 21;
    static constexpr float SETTLE_TIME = 0.1f;
    // The user's cards lie above the other seats' face-down deal (z 1): their parked cards share the
    // band of the user's dealt cards.
    static constexpr int CARD_Z_ORDER = 2;

    // Not owned: the screen's scene graph holds the nodes, the screen the cell points.
    struct Views {
        engine::Node* owner = nullptr; // parent of the card nodes, runs the timed steps
        PokerSlotsNode* board = nullptr;
        SendPokerBgNode* tray = nullptr;
        engine::Sprite* frameHigh = nullptr;
        engine::Label* tip = nullptr;
        AbondonPokerNode* discardPile = nullptr;
        const std::vector<engine::Vec2>* cells = nullptr;
    };

    void setViews(Views views);
    // The nodes are gone, the arrangement empty, no card held.
    void clear();

    // The user's hand nodes for the dealt cards, hidden, then the arrangement of them.
    void createUserPokers(std::vector<Poker>& cards, bool faceUp);
    void placeCard(int index, int cell);
    // The nodes on their cells, operable, with the hint; the three-card deal turns them over.
    void openUserPokers(int firstCell, bool flip);

    void onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded();

    int getPokerPos(const engine::Vec2& point) const;
    void submitPoker();
    void autoSubmitPoker();
    void showUserSubmitResult();

    engine::Vec2 getCellPoint(int cell) const;
    void setSubmitted(bool submitted) { arrangement_.setSubmitted(submitted); }
    const std::vector<PokerNode*>& getUserPokers() const { return userPokers_; }
    const std::vector<PokerNode*>& getFrontMovePokers() const { return frontMovePokers_; }
    PokerNode* getAbondonPoker() const { return abondonPoker_; }
    const BoardArrangement& getArrangement() const { return arrangement_; }

private:
    void layoutPoker(PokerNode* node);
    void dealToArrangement();
    void placeNodes();
    BoardArrangement::Finished finishedCells() const;
    void cleanCopies();
    void pickUp(int index, const engine::Vec2& location);
    void setPokerToBottom();
    void setPokerToBottomFinished();
    // A card held at the timer's submit goes back on its cell at once.
    void putBackHeld(int index, int from);
    void movePokerToFront();
    void createAbondonPoker();
    void doSubmitPoker(bool isTimeOut);
    void doMovePokerToFront();
    void doMovePokerToFrontFinish();
    void playAbondonAct();
    void playAbondonActFinish();

    const std::vector<engine::Vec2>& cells() const { return *views_.cells; }

    Views views_;
    std::vector<PokerNode*> userPokers_;
    std::vector<PokerNode*> frontMovePokers_;
    std::vector<PokerNode*> frontStayPokers_;
    PokerNode* abondonPoker_ = nullptr;
    BoardArrangement arrangement_;
    engine::Vec2 touchOffset_;
};
