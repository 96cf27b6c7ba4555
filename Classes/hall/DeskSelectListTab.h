#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// The lobby's strip of four table choices, in the order fourteen cards, play now, select casino,
// private room. Scrolling and taps come with the table choice; until then it shows the cards.
class DeskSelectListTab : public engine::Node {
public:
    static constexpr float HEIGHT = 422;
    static constexpr float CARD_WIDTH = 293;

    static DeskSelectListTab* create();
    bool init() override;

    // Only the fourteen-card choice stays lit.
    void guideFantasyland();
    void leaveGuideMode();
    bool isGuideMode() const { return guideMode_; }
    const std::vector<engine::Sprite*>& getCards() const { return cards_; }

protected:
    DeskSelectListTab() = default;

private:
    std::vector<engine::Sprite*> cards_; // children, in screen order
    bool guideMode_ = false;
};
