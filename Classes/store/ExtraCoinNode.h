#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The extra chips of a pack row in the store's digit pictures: "?=" and the whole part, then a
// point and one tenth when the tenth is not 0, then the unit glyph (":" thousands, ";" millions,
// "<" billions). Anchor (0.5, 0.5).
class ExtraCoinNode : public engine::Node {
public:
    static constexpr float SCALE = 0.75f;

    static ExtraCoinNode* create();

    bool init() override;
    // Hides the node for 0 or less; showing it again is the caller's task.
    void setExtraCoin(int64_t chips);

    // The two texts the amount is drawn with.
    struct Texts {
        std::string whole;
        std::string fraction;
        bool point = false;
    };
    static Texts getTexts(int64_t chips);

    engine::Label* getWholeLabel() const { return whole_; }
    engine::Label* getFractionLabel() const { return fraction_; }
    engine::Sprite* getPoint() const { return point_; }

private:
    ExtraCoinNode() = default;
    void layout();

    engine::Label* whole_ = nullptr;    // children
    engine::Label* fraction_ = nullptr;
    engine::Sprite* point_ = nullptr;
};
