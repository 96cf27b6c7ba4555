#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The first page of the Pineapple rules: the basic rules, the dealing and the scoring, each a
// heading picture over its text.
class PineappleFirstNode : public engine::Node {
public:
    static PineappleFirstNode* create();

    bool init() override;

    // Runs the page's pictures and texts down from its top-left corner: a text hangs from the
    // picture above it, a picture sits 15 below a text and right under another picture.
    static void stackSections(engine::Node* page, const std::vector<engine::Node*>& sections);
    // The page's text style: size 22, white, lines 26 apart, wrapped at the width.
    static engine::Label* createText(int textId, float width);

    const std::vector<engine::Sprite*>& getPictures() const { return pictures_; }
    const std::vector<engine::Label*>& getLabels() const { return labels_; }

private:
    PineappleFirstNode() = default;

    std::vector<engine::Sprite*> pictures_; // children
    std::vector<engine::Label*> labels_;
};
