#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The signed hand score over a seat: the score picture followed by character-map digits, where ':'
// draws the plus sign and ';' the minus sign. Main thread only.
class ScoreNode : public engine::Node {
public:
    static ScoreNode* create();
    static std::string getScoreStr(int score);

    bool init() override;
    void setScore(int score);

    engine::Sprite* getBackground() const { return bg_; }
    engine::Label* getDigits() const { return digits_; }

private:
    ScoreNode() = default;
    void layout();

    engine::Sprite* bg_ = nullptr; // children
    engine::Label* digits_ = nullptr;
};
