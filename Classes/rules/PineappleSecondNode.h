#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The second page of the Pineapple rules: fouling, entering and playing Fantasyland, joining and
// quitting.
class PineappleSecondNode : public engine::Node {
public:
    static PineappleSecondNode* create();

    bool init() override;

    const std::vector<engine::Sprite*>& getPictures() const { return pictures_; }
    const std::vector<engine::Label*>& getLabels() const { return labels_; }

private:
    PineappleSecondNode() = default;

    std::vector<engine::Sprite*> pictures_; // children
    std::vector<engine::Label*> labels_;
};
