#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// A chip pile and the chips of one relief.
class BankRuptcyCoinNode : public engine::Node {
public:
    static BankRuptcyCoinNode* create();

    bool init() override;
    void setCoin(int64_t amount);
    // '=' and the amount in groups of three with '>' between them, for the picture font.
    static std::string getCoinStr(int64_t amount);

    engine::Label* getAmountLabel() const { return amount_; }

private:
    BankRuptcyCoinNode() = default;
    void layout();

    engine::Sprite* chips_ = nullptr; // children
    engine::Label* amount_ = nullptr;
};
