/*
 * Builds card nodes and dealing sprites for the table screens and takes them down again. A node is
 * fully set up before it joins its parent, and a failed creation gives null or is skipped.
 * Clean-up stops actions, hides and then removes, and it accepts null.
 */
#include "utils/PokerUtil.h"

#include "engine/Sprite.h"
#include "gamescene/PokerNode.h"
#include "model/GameDeskModel.h"
#include "resources/ResourceManager.h"
#include "utils/VespraUtil.h"

PokerNode* PokerUtil::createPoker(engine::Node* parent, Poker& poker, bool visible, bool faceUp, float scale) {
    const int style = GameDeskModel::getInstance()->getDeskStyleId();
    PokerNode* node = PokerNode::create();
    if (node == nullptr) {
        return nullptr;
    }
    node->setBack(style);
    node->setPokerInfo(poker);
    node->setPokerScale(scale);
    if (faceUp) {
        node->showPokerHand();
    } else {
        node->showPokerBack();
    }
    parent->addChild(node);
    node->setVisible(visible);
    return node;
}

void PokerUtil::createPoker(engine::Node* parent, std::vector<PokerNode*>& nodes, std::vector<Poker>& pokers,
                            bool visible, bool faceUp, float scale) {
    // This only forgets the old pointers; nodes still on screen need cleanPokerNode first.
    nodes.clear();
    for (Poker& poker : pokers) {
        if (PokerNode* node = createPoker(parent, poker, visible, faceUp, scale)) {
            // A card whose node could not be created is left out, so places in `nodes` may not
            // line up with `pokers`.
            nodes.push_back(node);
        }
    }
}

engine::Sprite* PokerUtil::createPokerSend(int style, engine::Node* owner, float scale) {
    const std::string path = PokerNode::BACK_BASE_STR + VespraUtil::getNumStrInConstants(style) + PokerNode::PNG_END;
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(owner, path);
    if (sprite != nullptr) {
        sprite->setScale(scale);
    }
    return sprite;
}

void PokerUtil::cleanPokerNode(PokerNode*& node) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
    // The reference clears the caller's own pointer, so a second clean-up does nothing.
    node = nullptr;
}

void PokerUtil::cleanPokerNode(std::vector<PokerNode*>& nodes) {
    for (PokerNode*& node : nodes) {
        cleanPokerNode(node);
    }
    nodes.clear();
}

// The pointer comes by value, so the caller must drop its own copy afterwards.
void PokerUtil::cleanSprite(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    sprite->stopAllActions();
    sprite->setVisible(false);
    sprite->removeFromParentAndCleanup(true);
}

void PokerUtil::cleanSprite(std::vector<engine::Sprite*>& sprites) {
    for (engine::Sprite* sprite : sprites) {
        cleanSprite(sprite);
    }
    sprites.clear();
}
