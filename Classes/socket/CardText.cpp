/*
 * Turns lists of cards and a time value into pieces of log text. The functions keep no state, and
 * an empty list gives an empty string.
 */
#include "socket/CardText.h"

#include <sstream>

std::string CardText::placed(const std::vector<Poker>& cards) {
    std::string text;
    for (const Poker& card : cards) {
        // Suit 1, rank 14, cell 3 becomes "[1, 14, 3]", with nothing between one card and the
        // next.
        text += "[" + std::to_string(card.getType()) + ", " + std::to_string(card.getNum()) + ", " +
                std::to_string(card.getPos()) + "]";
    }
    return text;
}

std::string CardText::bare(const std::vector<Poker>& cards) {
    std::string text;
    for (const Poker& card : cards) {
        text += " type = " + std::to_string(card.getType()) + " num = " + std::to_string(card.getNum());
    }
    return text;
}

std::string CardText::positioned(const std::vector<Poker>& cards) {
    std::string text;
    for (const Poker& card : cards) {
        text += " type = " + std::to_string(card.getType()) + " num = " + std::to_string(card.getNum()) +
                " pos = " + std::to_string(card.getPos());
    }
    return text;
}

std::string CardText::seconds(float value) {
    std::ostringstream out;
    // Stream formatting drops trailing zeros: 15.0f gives "15" and 2.5f gives "2.5", where
    // std::to_string would give "15.000000".
    out << value;
    return out.str();
}
