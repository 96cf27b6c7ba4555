#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
class SimplePokerNode;

// The hand types and royalties at a glance: on the left the top row's royalties for every three of
// a kind and every pair from sixes up, on the right the ten hand types with an example hand and
// their middle- and bottom-row royalties. Slides up from the bottom; a downward swipe begun on it
// slides it away again (the tutorial's instance turns that off). No shade.
class CardTypeDialog : public BaseDialog {
public:
    static constexpr float WIDTH = 1004;
    static constexpr float HEIGHT = 510;

    static CardTypeDialog* create();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void show() override;
    void hide() override;
    virtual bool getEnableClose() const { return enableClose_; }
    virtual void setEnableClose(bool enableClose) { enableClose_ = enableClose; }

    const std::vector<SimplePokerNode*>& getCards() const { return cards_; }
    const std::vector<engine::Label*>& getNumberLabels() const { return numbers_; }
    const std::vector<engine::Label*>& getHeaders() const { return headers_; }
    const std::vector<engine::Sprite*>& getTypeNames() const { return typeNames_; }

protected:
    CardTypeDialog() = default;

private:
    bool initItems();
    bool initSeparators();
    bool initHeaders();
    bool initNumbers();
    bool initTypeNames();
    bool initCards();
    bool addCard(int suit, int rank, float x, int row);
    // Places a point of the node at (x, y) measured from the top-left corner, y downwards.
    void place(engine::Node* node, float nodeX, float nodeY, float x, float y);
    void touchFinished(engine::Touch* touch);

    bool enableClose_ = true;
    bool tracking_ = false;
    engine::Vec2 touchStart_;
    engine::Scale9Sprite* panel_ = nullptr; // in the animation node
    std::vector<engine::Sprite*> separators_;
    std::vector<engine::Label*> headers_;
    std::vector<engine::Label*> numbers_;
    std::vector<engine::Sprite*> typeNames_;
    std::vector<SimplePokerNode*> cards_;
};
