#pragma once

#include <string>

#include "manager/SeatChat.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

// One seat's chat bubble: the text on a stretched background that fits around it. A mirrored bubble
// grows leftwards from its position. Created hidden; main thread only.
class ChatNode : public SeatChat {
public:
    static ChatNode* create(int mirrored);
    ChatNode* asChatNode() override { return this; }

    bool init() override;
    void setString(const std::string& text) override;
    // Fades in, holds and fades out; a new line restarts the cycle from transparent.
    void show() override;

    engine::Label* getLabel() const { return label_; }
    engine::Scale9Sprite* getBackground() const { return bg_; }

private:
    explicit ChatNode(int mirrored) : mirrored_(mirrored) {}
    void layout();

    int mirrored_;
    engine::Scale9Sprite* bg_ = nullptr; // children
    engine::Label* label_ = nullptr;
};
