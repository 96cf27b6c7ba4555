#include "utils/PokerUtil.h"

#include <algorithm>
#include <cstdint>

#include "engine/Sprite.h"
#include "gamescene/PokerNode.h"
#include "model/GameDeskModel.h"
#include "resources/ResourceManager.h"
#include "utils/PokerRow.h"
#include "utils/RowStrength.h"
#include "utils/VespraUtil.h"

namespace {

const int kMiddleRoyalties[10] = {0, 0, 0, 2, 4, 8, 12, 20, 30, 50};
const int kBottomRoyalties[10] = {0, 0, 0, 0, 2, 4, 6, 10, 15, 25};

int sizeOf(const std::vector<Poker>& pokers) {
    return static_cast<int>(pokers.size());
}

// Runs one same-category rule on rows that the caller has already sorted.
template <class Rule>
int compareSorted(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs, Rule rule) {
    PokerRow::RankBuffer lhsRanks(sizeOf(lhs));
    PokerRow::RankBuffer rhsRanks(sizeOf(rhs));
    for (const Poker& card : lhs) lhsRanks.push(card.getNum());
    for (const Poker& card : rhs) rhsRanks.push(card.getNum());
    return rule(lhsRanks.ranks(), rhsRanks.ranks());
}

int rankCount(const std::vector<Poker>& pokers, int num) {
    return static_cast<int>(
        std::count_if(pokers.begin(), pokers.end(), [num](const Poker& card) { return card.getNum() == num; }));
}

std::vector<int> indexesOfRank(const std::vector<Poker>& pokers, int num) {
    std::vector<int> indexes;
    for (int i = 0; i < sizeOf(pokers); ++i) {
        if (pokers[i].getNum() == num) indexes.push_back(i);
    }
    return indexes;
}

// The first rank group of exactly `wanted` cards, scanning cards in order; else the last card's group.
std::vector<int> firstRankGroupOf(const std::vector<Poker>& pokers, size_t wanted) {
    std::vector<int> indexes;
    for (const Poker& card : pokers) {
        indexes = indexesOfRank(pokers, card.getNum());
        if (indexes.size() == wanted) break;
    }
    return indexes;
}

} // namespace

bool PokerUtil::equal(const Poker& a, const Poker& b) {
    return a.getType() == b.getType() && a.getNum() == b.getNum();
}

bool PokerUtil::sortByNumType(const Poker& a, const Poker& b) {
    return static_cast<int64_t>(a.getNum()) * 10 + a.getType() > static_cast<int64_t>(b.getNum()) * 10 + b.getType();
}

bool PokerUtil::sortByTypeNum(const Poker& a, const Poker& b) {
    return static_cast<int64_t>(a.getType()) * 100 + a.getNum() > static_cast<int64_t>(b.getType()) * 100 + b.getNum();
}

bool PokerUtil::sortByPos(const Poker& a, const Poker& b) {
    return a.getPos() < b.getPos();
}

void PokerUtil::sortPokerByNum(std::vector<Poker>& pokers) {
    std::sort(pokers.begin(), pokers.end(), sortByNumType);
}

void PokerUtil::sortPokerByType(std::vector<Poker>& pokers) {
    std::sort(pokers.begin(), pokers.end(), sortByTypeNum);
}

void PokerUtil::sortPokerByPos(std::vector<Poker>& pokers) {
    std::sort(pokers.begin(), pokers.end(), sortByPos);
}

std::vector<Poker> PokerUtil::getPokerByRow(int row, const std::vector<Poker>& pokers) {
    std::vector<Poker> result;
    for (const Poker& card : pokers) {
        if (row >= ROW_TOP && transformRow(card.getPos()) == row) {
            result.push_back(card);
        }
    }
    return result;
}

int PokerUtil::transformPos(int row, int col) {
    switch (row) {
    case ROW_TOP: return col;
    case ROW_MIDDLE: return col + 3;
    case ROW_BOTTOM: return col + 8;
    default: return -1;
    }
}

int PokerUtil::transformRow(int pos) {
    if (pos >= 0 && pos <= 2) return ROW_TOP;
    if (pos >= 3 && pos <= 7) return ROW_MIDDLE;
    if (pos >= 8 && pos <= 12) return ROW_BOTTOM;
    return -1;
}

int PokerUtil::transformCol(int pos) {
    if (pos >= 0 && pos <= 2) return pos;
    if (pos >= 3 && pos <= 7) return pos - 3;
    if (pos >= 8 && pos <= 12) return pos - 8;
    if (pos >= 13 && pos <= 15) return pos - 13;
    return -1;
}

int PokerUtil::categoryCardByCard(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).category();
}

int PokerUtil::compareCardByCard(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return PokerRow::compare(PokerRow(lhs), PokerRow(rhs));
}

int PokerUtil::comparePoker(int type, const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, [type](PokerRow::Ranks a, PokerRow::Ranks b) {
        return PokerRow::compareCategory(type, a, b);
    });
}

int PokerUtil::compareHighCard(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareHighCard);
}

int PokerUtil::comparePair(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::comparePair);
}

int PokerUtil::compareTwoPair(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareTwoPair);
}

int PokerUtil::compareThreeOfAKind(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareThreeOfAKind);
}

int PokerUtil::compareStraight(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareStraight);
}

int PokerUtil::compareFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareFlush);
}

int PokerUtil::compareFullHouse(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareFullHouse);
}

int PokerUtil::compareFourOfAKind(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareFourOfAKind);
}

int PokerUtil::compareStraightFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareStraight);
}

int PokerUtil::compareRoyalStraightFlush(const std::vector<Poker>&, const std::vector<Poker>&) {
    return 0;
}

bool PokerUtil::isRoyalStraightFlush(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isRoyalStraightFlush();
}

bool PokerUtil::isStraightFlush(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isStraightFlush();
}

bool PokerUtil::isFourOfAKind(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isFourOfAKind();
}

bool PokerUtil::isFullHouse(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isFullHouse();
}

bool PokerUtil::isFlush(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isFlush();
}

bool PokerUtil::isStraight(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isStraight();
}

bool PokerUtil::isThreeOfAKind(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isThreeOfAKind();
}

bool PokerUtil::isTwoPair(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isTwoPair();
}

bool PokerUtil::isPair(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isPair();
}

Poker PokerUtil::getPairPoker(const std::vector<Poker>& pokers) {
    for (const Poker& card : pokers) {
        if (rankCount(pokers, card.getNum()) > 1) return card;
    }
    // An empty list has no card 0 to fall back on.
    return pokers.empty() ? Poker(0, 0, -1) : pokers.front();
}

std::vector<Poker> PokerUtil::getPairSinglePoker(const std::vector<Poker>& pokers) {
    std::vector<Poker> singles;
    for (const Poker& card : pokers) {
        if (rankCount(pokers, card.getNum()) == 1) singles.push_back(card);
    }
    return singles;
}

Poker PokerUtil::getTwoPairSinglePoker(const std::vector<Poker>& pokers) {
    for (const Poker& card : pokers) {
        if (rankCount(pokers, card.getNum()) == 1) return card;
    }
    return pokers.empty() ? Poker(0, 0, -1) : pokers.front();
}

int PokerUtil::getPokerTypeScore(int row, const std::vector<Poker>& pokers) {
    const int category = getPokerGroupType(pokers);
    switch (row) {
    case ROW_TOP:
        if (category == POKER_TYPE_THREE_OF_A_KIND) return pokers.front().getNum() + 8;
        if (category == POKER_TYPE_PAIR) {
            const int pairNum = getPairNum(pokers);
            return pairNum > 5 ? pairNum - 5 : 0;
        }
        return 0;
    case ROW_MIDDLE: return kMiddleRoyalties[category];
    case ROW_BOTTOM: return kBottomRoyalties[category];
    default: return 0;
    }
}

std::vector<int> PokerUtil::getPokerTypeScore(const std::vector<Poker>& pokers) {
    std::vector<Poker> board = pokers;
    sortPokerByPos(board);
    std::vector<int> scores;
    for (int row = ROW_TOP; row <= ROW_BOTTOM; ++row) {
        scores.push_back(getPokerTypeScore(row, getPokerByRow(row, board)));
    }
    return scores;
}

std::vector<int> PokerUtil::getPokerType(const std::vector<Poker>& pokers) {
    std::vector<Poker> board = pokers;
    sortPokerByPos(board);
    std::vector<int> types;
    for (int row = ROW_TOP; row <= ROW_BOTTOM; ++row) {
        types.push_back(getPokerGroupType(getPokerByRow(row, board)));
    }
    return types;
}

int PokerUtil::getPairNum(const std::vector<Poker>& pokers) {
    if (pokers.size() < 3) return 0;
    const int first = pokers[0].getNum();
    return (first == pokers[1].getNum() || first == pokers[2].getNum()) ? first : pokers[1].getNum();
}

std::vector<int> PokerUtil::getHighCardIndex(const std::vector<Poker>& pokers) {
    std::vector<int> indexes;
    for (int i = 0; i < sizeOf(pokers); ++i) {
        const int num = pokers[i].getNum();
        const auto lower = std::count_if(pokers.begin(), pokers.end(), [num](const Poker& card) { return card.getNum() < num; });
        if (lower >= 2) indexes.push_back(i);
    }
    return indexes;
}

std::vector<int> PokerUtil::getPairIndex(const std::vector<Poker>& pokers) {
    if (pokers.empty()) return {};
    std::vector<int> indexes = firstRankGroupOf(pokers, 2);
    int best = -1;
    for (int i = 0; i < sizeOf(pokers); ++i) {
        const int num = pokers[i].getNum();
        if (rankCount(pokers, num) == 1 && (best < 0 || num > pokers[best].getNum())) best = i;
    }
    indexes.push_back(best >= 0 ? best : sizeOf(pokers) - 1);
    return indexes;
}

std::vector<int> PokerUtil::getThreeOfAKindIndex(const std::vector<Poker>& pokers) {
    return firstRankGroupOf(pokers, 3);
}

// Card nodes of the table screens.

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
    nodes.clear();
    for (Poker& poker : pokers) {
        if (PokerNode* node = createPoker(parent, poker, visible, faceUp, scale)) {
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
    node = nullptr;
}

void PokerUtil::cleanPokerNode(std::vector<PokerNode*>& nodes) {
    for (PokerNode*& node : nodes) {
        cleanPokerNode(node);
    }
    nodes.clear();
}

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
