#pragma once

#include <string>

namespace engine {
class Label;
class Layer;
class Scale9Sprite;
class TableView;
} // namespace engine

class BaseListTab;

// The frame the friends dialog's four pages share: the page's size inside the panel, the header
// band's line, the count text at the header's left and the table below the header.
class FriendPageFrame {
public:
    static constexpr float WIDTH = 988;

    // Sized to the panel's inside (the screen's design height less the frame and the tabs), anchored
    // and placed at its bottom left.
    static void fit(engine::Layer* page);
    // A vertical, top-down, touchable table filling the page below a header of that height, fed and
    // answered by the page; not yet added. Null when it cannot be made.
    static engine::TableView* createTable(BaseListTab* page, float headerHeight);
    // The line under the header; laid out by layoutLine once added.
    static engine::Scale9Sprite* createLine();
    static void layoutLine(engine::Scale9Sprite* line, float headerHeight);
    static engine::Label* createCountLabel();
    // Shows the text and keeps the label at the header's left.
    static void showCount(engine::Label* label, const std::string& text);
};
