#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/TableViewCell.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine
class BaseButton;
class DynamicImage;
class GiftConfig;
class TabelViewMenu;

// One row of the gift grid: up to five gifts, each a picture with its price under it and an
// invisible button over both; the chosen one is framed.
class GameGiftItem : public engine::TableViewCell {
public:
    static constexpr int COLUMNS = 5;

    static GameGiftItem* createGiftItem(int row);

    void setGifts(const std::vector<GiftConfig*>& gifts);
    void selectItem(int column);
    void hideSelect();
    void giftSelectedCallback(engine::Ref* sender);
    void setTouchRect(const engine::Rect& rect);

    int getRow() const { return row_; }
    BaseButton* getButton(int column) const { return buttons_[column]; }
    DynamicImage* getPicture(int column) const { return pictures_[column]; }
    engine::Label* getPriceLabel(int column) const { return prices_[column]; }
    engine::Sprite* getSelectFrame() const { return selectFrame_; }

protected:
    GameGiftItem() = default;
    bool initWithRow(int row);

private:
    int row_ = -1;
    TabelViewMenu* menu_ = nullptr;             // children
    std::vector<BaseButton*> buttons_;          // in menu_, tag = column
    std::vector<DynamicImage*> pictures_;
    std::vector<engine::Label*> prices_;
    engine::Sprite* selectFrame_ = nullptr;
};
