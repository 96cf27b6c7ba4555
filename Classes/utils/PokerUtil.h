#pragma once

#include <vector>

#include "model/Poker.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine
class PokerNode;

constexpr int ROW_TOP = 0;
constexpr int ROW_MIDDLE = 1;
constexpr int ROW_BOTTOM = 2;

constexpr int POKER_TYPE_HIGH_CARD = 0;
constexpr int POKER_TYPE_PAIR = 1;
constexpr int POKER_TYPE_TWO_PAIR = 2;
constexpr int POKER_TYPE_THREE_OF_A_KIND = 3;
constexpr int POKER_TYPE_STRAIGHT = 4;
constexpr int POKER_TYPE_FLUSH = 5;
constexpr int POKER_TYPE_FULL_HOUSE = 6;
constexpr int POKER_TYPE_FOUR_OF_A_KIND = 7;
constexpr int POKER_TYPE_STRAIGHT_FLUSH = 8;
constexpr int POKER_TYPE_ROYAL_STRAIGHT_FLUSH = 9;

// The card rules: cells and orders, hand categories and row comparison, royalties.
// Card vectors taken by value are sorted on the copy, so no call reorders the caller's cards.
class PokerUtil {
public:
    PokerUtil() = delete;

    // Cards and cells.
    static bool equal(Poker a, Poker b);
    static bool sortByNumType(Poker a, Poker b);
    static bool sortByTypeNum(Poker a, Poker b);
    static bool sortByPos(Poker a, Poker b);
    static void sortPokerByNum(std::vector<Poker>& pokers);
    static void sortPokerByType(std::vector<Poker>& pokers);
    static void sortPokerByPos(std::vector<Poker>& pokers);
    static std::vector<Poker> getPokerByRow(int row, const std::vector<Poker>& pokers);
    static int transformPos(int row, int col);
    static int transformRow(int pos);
    static int transformCol(int pos);

    // Hand categories and row comparison. Comparisons answer raw differences: use the sign only.
    static int getPokerGroupType(std::vector<Poker> pokers);
    static int comparePoker(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int comparePoker(int type, std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareHighCard(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int comparePair(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareTwoPair(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareThreeOfAKind(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareStraight(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareFlush(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareFullHouse(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareFourOfAKind(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareStraightFlush(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static int compareRoyalStraightFlush(std::vector<Poker> lhs, std::vector<Poker> rhs);
    static bool isRoyalStraightFlush(std::vector<Poker> pokers);
    static bool isStraightFlush(std::vector<Poker> pokers);
    static bool isFourOfAKind(std::vector<Poker> pokers);
    static bool isFullHouse(std::vector<Poker> pokers);
    static bool isFlush(std::vector<Poker> pokers);
    static bool isStraight(std::vector<Poker> pokers);
    static bool isThreeOfAKind(std::vector<Poker> pokers);
    static bool isTwoPair(std::vector<Poker> pokers);
    static bool isPair(std::vector<Poker> pokers);
    static Poker getPairPoker(const std::vector<Poker>& pokers);
    static std::vector<Poker> getPairSinglePoker(const std::vector<Poker>& pokers);
    static Poker getTwoPairSinglePoker(const std::vector<Poker>& pokers);

    // Royalties and hand helpers.
    static int getPokerTypeScore(int row, const std::vector<Poker>& pokers);
    static std::vector<int> getPokerTypeScore(std::vector<Poker> pokers);
    static std::vector<int> getPokerType(std::vector<Poker> pokers);
    static int getPairNum(const std::vector<Poker>& pokers);
    static std::vector<int> getHighCardIndex(const std::vector<Poker>& pokers);
    static std::vector<int> getPairIndex(const std::vector<Poker>& pokers);
    static std::vector<int> getThreeOfAKindIndex(const std::vector<Poker>& pokers);

    // Card nodes of the table screens (built with the table scene, not with the rules): new nodes in
    // the desk's card-back style, and their clean-up.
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
