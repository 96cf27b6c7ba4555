/*
 * Turns short card text into Poker values and back, so tests can write hands and expected rows as
 * plain strings. hand feeds each word to card, and names joins the results of name; a cell number
 * given with "@n" is lost on the way back.
 */
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Poker.h"

namespace cards {

// "As" is the ace of spades, "Td" the ten of diamonds; an optional "@n" puts the card in cell n.
inline Poker card(const std::string& text) {
    const std::string ranks = "23456789TJQKA";
    // The position in this string is the suit number, so "Td@5" becomes suit 0, rank 8 + 2 = 10,
    // cell 5. Text shorter than two characters makes at() throw std::out_of_range.
    const std::string suits = "dchs";
    const auto rank = ranks.find(text.at(0));
    const auto suit = suits.find(text.at(1));
    if (rank == std::string::npos || suit == std::string::npos) throw std::invalid_argument(text);
    const auto at = text.find('@');
    const int pos = at == std::string::npos ? -1 : std::stoi(text.substr(at + 1));
    return Poker(static_cast<int>(suit), static_cast<int>(rank) + 2, pos);
}

inline std::vector<Poker> hand(const std::string& text) {
    std::vector<Poker> result;
    std::istringstream in(text);
    for (std::string word; in >> word;) result.push_back(card(word));
    return result;
}

inline std::string name(const Poker& poker) {
    const std::string ranks = "23456789TJQKA";
    const std::string suits = "dchs";
    std::string text;
    // The range test comes before the lookup, so a rank outside 2 to 14 prints as '?' and does not
    // index past the string.
    text += poker.getNum() >= 2 && poker.getNum() <= 14 ? ranks[poker.getNum() - 2] : '?';
    text += poker.getType() >= 0 && poker.getType() <= 3 ? suits[poker.getType()] : '?';
    return text;
}

inline std::string names(const std::vector<Poker>& pokers) {
    std::string text;
    for (const Poker& poker : pokers) text += (text.empty() ? "" : " ") + name(poker);
    return text;
}

// All 52 cards, suit-major.
inline std::vector<Poker> deck() {
    std::vector<Poker> result;
    for (int type = 0; type < 4; ++type) {
        for (int num = 2; num <= 14; ++num) result.emplace_back(type, num, -1);
    }
    return result;
}

} // namespace cards
