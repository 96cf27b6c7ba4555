#pragma once

#include <vector>

#include "utils/PokerRules.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine
class PokerNode;

// The card rules of PokerRules under their table names, and the table screens' card-node helpers.
class PokerUtil : public PokerRules {
public:
    PokerUtil() = delete;

    // Card nodes of the table screens: new nodes in the desk's card-back style, and their clean-up.
    static PokerNode* createPoker(engine::Node* parent, Poker& poker, bool visible, bool faceUp, float scale);
    static void createPoker(engine::Node* parent, std::vector<PokerNode*>& nodes, std::vector<Poker>& pokers,
                            bool visible, bool faceUp, float scale);
    // A face-down dealing sprite, not added to any parent.
    static engine::Sprite* createPokerSend(int style, engine::Node* owner, float scale);
    static void cleanPokerNode(PokerNode*& node);
    static void cleanPokerNode(std::vector<PokerNode*>& nodes);
    static void cleanSprite(engine::Sprite* sprite);
    static void cleanSprite(std::vector<engine::Sprite*>& sprites);

};
