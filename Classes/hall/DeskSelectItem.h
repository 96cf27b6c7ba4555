#pragma once

#include "engine/TableViewCell.h"

namespace engine {
class Sprite;
}

// The table list's card ids.
constexpr int DESK_SELECT_PLAY_NOW = 0;
constexpr int DESK_SELECT_FOURTEEN = 1;
constexpr int DESK_SELECT_CASINO = 2;
constexpr int DESK_SELECT_PRIVATE_ROOM = 3;

// One card of the lobby's table list: its picture with a title below and a shadow, and a frame
// that lights while a finger is on it.
class DeskSelectItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 293;
    static constexpr float HEIGHT = 422;

    // Nothing for an unknown card id.
    static DeskSelectItem* createItem(int deskSelectId);

    virtual bool init(int deskSelectId);
    virtual int getDeskSelectId() const { return deskSelectId_; }
    virtual void setDeskSelectId(int deskSelectId) { deskSelectId_ = deskSelectId; }

    void highLight();
    void unHighLight();
    // The card is dimmed (guide mode).
    void showBlackSprite();
    void hideBlackSprite();

    engine::Sprite* getCardSprite() const { return card_; }
    engine::Sprite* getHighLight() const { return highLight_; }
    engine::Sprite* getTitle() const { return title_; }
    engine::Sprite* getShadow() const { return shadow_; }

protected:
    DeskSelectItem() = default;
    using engine::TableViewCell::init;

private:
    void layout();

    int deskSelectId_ = -1;
    engine::Sprite* card_ = nullptr;      // children
    engine::Sprite* highLight_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
};
