#pragma once

#include <string>

#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

// One preset chat line: its text over a frame that shows while the row is pressed, under a rule.
class ChatListItem : public engine::TableViewCell {
public:
    static ChatListItem* create();

    bool init() override;
    void setContent(const std::string& text);
    void highLight();
    void unHighLight();

    engine::Label* getLabel() const { return label_; }
    engine::Scale9Sprite* getHighlight() const { return highlight_; }

protected:
    ChatListItem() = default;

private:
    engine::Scale9Sprite* highlight_ = nullptr; // children
    engine::Sprite* line_ = nullptr;
    engine::Label* label_ = nullptr;
};
