/*
 * Passes the constructor's three values through the setters, which store them as given, with no
 * range check on suit, rank or cell.
 */
#include "model/Poker.h"

Poker::Poker(int type, int num, int pos) {
    setType(type);
    setNum(num);
    setPos(pos);
}

int Poker::getType() const {
    return type_;
}

void Poker::setType(int type) {
    type_ = type;
}

int Poker::getNum() const {
    return num_;
}

void Poker::setNum(int num) {
    num_ = num;
}

int Poker::getPos() const {
    return pos_;
}

void Poker::setPos(int pos) {
    pos_ = pos;
}
