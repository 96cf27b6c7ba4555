#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

// One seat's chat bubble: the text on a stretched background that fits around it. A mirrored bubble
// grows leftwards from its position. Created hidden; main thread only.
class ChatNode : public engine::Node {
public:
    static ChatNode* create(int mirrored);

    bool init() override;
    void setString(const std::string& text);
    // Fades in, holds and fades out; a new line restarts the cycle from transparent.
    void show();

    engine::Label* getLabel() const { return label_; }
    engine::Scale9Sprite* getBackground() const { return bg_; }

private:
    explicit ChatNode(int mirrored) : mirrored_(mirrored) {}
    void layout();

    int mirrored_;
    engine::Scale9Sprite* bg_ = nullptr; // children
    engine::Label* label_ = nullptr;
};
