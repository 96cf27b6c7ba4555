#pragma once

#include <cstdint>
#include <string>

#include "common/BaseButton.h"
#include "engine/Node.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

// The store button followed by the user's chips in the chip font; both open the store. The count
// shrinks to stay within its maximum width, and the node's width follows the count.
class StoreBtnNode : public engine::Node {
public:
    static constexpr int GLYPH_WIDTH = 20;
    static constexpr int GLYPH_HEIGHT = 30;
    static constexpr float GLYPH_KERNING = -3;

    static StoreBtnNode* create(float btnScale, float labelScale, BaseButton::Callback callback,
                                float maxLabelWidth);

    void setCoin(int64_t coin);
    void setEnable(bool enable);
    // ":" the chip mark, "<" the minus sign, then the digits in groups of three joined by ";".
    static std::string getCoinStr(int64_t coin);

    BaseButton* getStoreBtn() const { return storeBtn_; }
    BaseButton* getCoinBtn() const { return coinBtn_; }
    engine::Menu* getMenu() const { return menu_; }
    engine::Label* getCoinLabel() const { return coinLabel_; }

protected:
    StoreBtnNode() = default;
    bool init(float btnScale, float labelScale, BaseButton::Callback callback, float maxLabelWidth);
    using engine::Node::init;

private:
    void initItems(const BaseButton::Callback& callback);
    void layout();

    BaseButton* storeBtn_ = nullptr;     // in the menu
    BaseButton* coinBtn_ = nullptr;      // in the menu, invisible, over the count
    engine::Menu* menu_ = nullptr;       // child
    engine::Label* coinLabel_ = nullptr; // child
    float btnScale_ = 1;
    float labelScale_ = 1;
    float maxLabelWidth_ = 0;
};
