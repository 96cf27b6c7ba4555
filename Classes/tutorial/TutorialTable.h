#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Armature;
class Menu;
class Node;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class AbondonPokerNode;
class ArrowNode;
class BaseButton;
class BaseDialog;
class CardTypeDialog;
class CardTypeNode;
class DeskStakeNode;
class GameBackDialog;
class GiveCoinNode;
class MainGameBgNode;
class PlayerNode;
class PokerNode;
class PokerSlotsNode;
class ResultDetailDialog;
class TutorialFantasyLayer;
class TutorialSendPokerNode;
class TutorialTipNode;

// The lesson table's pieces, made from the real table widgets and added to the dialog's content node
// in their drawing order, their places, and the reset to a lesson's start. The scene graph owns the
// nodes; the table keeps plain pointers to them. Main thread only.
class TutorialTable {
public:
    static constexpr int LEFT_BOARD = 0;
    static constexpr int RIGHT_BOARD = 1;
    static constexpr int USER_BOARD = 2;
    static constexpr int OPPONENT_SEAT = 0;
    static constexpr int USER_SEAT = 1;
    static constexpr int FOLDED_HAND_CARD = 2;
    static constexpr int HAND_CARD_COUNT = 5;
    static constexpr int64_t SEAT_CHIPS = 10000;

    // What the table's controls call on the dialog.
    struct Callbacks {
        std::function<void(engine::Ref*)> ok;
        std::function<void(engine::Ref*)> back;
        std::function<void(engine::Ref*)> detail;
        std::function<void(engine::Ref*)> next;
        std::function<void()> hideGameBackDialog;
    };

    // The order of adding decides the drawing order at equal z: the shade dims what was added before it.
    bool initItems(BaseDialog* dialog, Callbacks callbacks);
    bool initTopMiddleBottom();
    void layout();
    void layoutTip();
    // Every view as it stands when a lesson starts; the tip's text is the dialog's.
    void reset();
    // The result detail, the Fantasyland layer and the hand-type and royalty panels.
    void hideOverlays();
    engine::Vec2 getPokerButtomNodePosition(int board, int cell) const;

    MainGameBgNode* tableBg = nullptr;
    engine::Sprite* dealerSprite = nullptr;
    engine::Sprite* targetFrame = nullptr;
    engine::Sprite* guidanceHand = nullptr;
    engine::Scale9Sprite* cardTypePanelBg = nullptr;
    engine::Scale9Sprite* shade = nullptr;
    engine::Scale9Sprite* foldShade = nullptr; // child of hand card 2
    engine::Menu* okMenu = nullptr;
    engine::Menu* topMenu = nullptr;
    BaseButton* okBtn = nullptr;     // in the OK menu
    BaseButton* backBtn = nullptr;   // in the top menu
    BaseButton* detailBtn = nullptr; // in the top menu
    DeskStakeNode* stakeNode = nullptr;
    std::vector<PokerSlotsNode*> boards;
    AbondonPokerNode* foldPile = nullptr;
    std::vector<PlayerNode*> seats;
    TutorialSendPokerNode* sendNode = nullptr;
    GiveCoinNode* giveCoinNode = nullptr;
    TutorialTipNode* tipNode = nullptr;
    ArrowNode* arrow = nullptr;
    CardTypeNode* cardTypeNode = nullptr;
    CardTypeDialog* cardTypeDialog = nullptr;
    GameBackDialog* backDialog = nullptr;
    ResultDetailDialog* resultDetailDialog = nullptr;
    TutorialFantasyLayer* fantasyLayer = nullptr;
    std::deque<PokerNode*> handCards;
    PokerNode* demoCard = nullptr;
    engine::Armature* fantasyArmature = nullptr;
    std::vector<engine::Sprite*> rowLabels;
    engine::Scale9Sprite* compareBgCenter = nullptr;
    engine::Scale9Sprite* compareBgRight = nullptr;

private:
    bool initPokerSlotsNode();
    bool initPlayerNode();
    bool initButtons();
    bool initFantasyAnimation();
    bool initCompareBg();
    bool initOverlays();
    void add(engine::Node* node, int zOrder);

    BaseDialog* dialog_ = nullptr; // owns this table
    Callbacks callbacks_;
};
