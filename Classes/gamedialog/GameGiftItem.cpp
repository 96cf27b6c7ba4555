/*
 * Builds one row of the gift grid with its five columns made up front, then fills or hides them as
 * gifts are set. A tap does not frame the gift directly: the button's tag and the row number go to
 * GameDialogManager, and the frame moves when selectItem is called. The buttons, pictures and
 * prices sit in three parallel vectors, so one column index addresses all three.
 */
#include "gamedialog/GameGiftItem.h"

#include "common/BaseButton.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "manager/GameDialogManager.h"
#include "model/GiftConfig.h"
#include "net/DynamicImage.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSize(404, 119);
const engine::Size kButtonSize(60, 105);
constexpr float kFirstX = 40;
constexpr float kColumnStep = 81;
constexpr float kPictureDown = 42;
constexpr float kPriceUp = 22;

// Gives the centre of a column: 40, 121, 202, 283 and 364 for columns 0 to 4. Column 2 falls on
// the middle of the 404 wide row, and the 60 wide buttons leave gaps of 21 between them.
float columnX(int column)
{
    return kFirstX + kColumnStep * static_cast<float>(column);
}

} // namespace

GameGiftItem* GameGiftItem::createGiftItem(int row)
{
    return engine::createWith(new GameGiftItem(), [row](GameGiftItem& item) { return item.initWithRow(row); });
}

bool GameGiftItem::initWithRow(int row)
{
    if (!TableViewCell::init()) {
        return false;
    }
    row_ = row;
    setContentSize(kSize);
    menu_ = TabelViewMenu::create(kSize, false);
    selectFrame_ = ResourceManager::getInstance()->createSprite(
        this, TextureConstants::image::en::gamescene::playerinfo::GIFT_SELECT);
    if (menu_ == nullptr || selectFrame_ == nullptr) {
        return false;
    }
    addChild(menu_);
    // The menu is centred on its anchor: over the cell, its buttons lie over their pictures.
    LayoutUtil::layoutParentCenter(menu_);
    for (int column = 0; column < COLUMNS; ++column) {
        BaseButton* button =
            BaseButton::create([this](engine::Ref* sender) { giftSelectedCallback(sender); }, kButtonSize);
        DynamicImage* picture = DynamicImage::createDynamicImage(TextureConstants::image::en::gifts::GIFT_00, 1.0f);
        engine::Label* price = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 16, 0xFFFFFF));
        if (button == nullptr || picture == nullptr || price == nullptr) {
            return false;
        }
        // giftSelectedCallback reads the column back from this tag, so it must stay equal to the
        // index in the vectors.
        button->setTag(column);
        menu_->addChild(button);
        addChild(picture);
        addChild(price);
        LayoutUtil::layout(button, 0.5f, 1, this, 0, 1, true, columnX(column), 0);
        LayoutUtil::layout(picture, 0.5f, 0.5f, this, 0, 1, true, columnX(column), -kPictureDown);
        buttons_.push_back(button);
        pictures_.push_back(picture);
        prices_.push_back(price);
    }
    selectFrame_->setVisible(false);
    addChild(selectFrame_, -1); // behind the picture it frames
    return true;
}

// Fills the columns from the left and hides the rest: with three gifts, columns 3 and 4 lose
// button, picture and price, so an empty place cannot be tapped. Gifts beyond the fifth are
// ignored. The vector's pointers are read only during the call and are not kept.
void GameGiftItem::setGifts(const std::vector<GiftConfig*>& gifts)
{
    const int count = static_cast<int>(gifts.size());
    for (int column = 0; column < COLUMNS; ++column) {
        const bool shown = column < count;
        if (shown) {
            pictures_[column]->setGiftImgData(gifts[column]->getImgID());
            LayoutUtil::layout(pictures_[column], 0.5f, 0.5f, this, 0, 1, true, columnX(column), -kPictureDown);
            prices_[column]->setString(VespraUtil::getCoinStrWithKMB(gifts[column]->getPrice()));
            // The price was created empty, so it is placed again once its text, and with it its
            // width, is known.
            LayoutUtil::layout(prices_[column], 0.5f, 0, this, 0, 0, true, columnX(column), kPriceUp);
        }
        buttons_[column]->setVisible(shown);
        pictures_[column]->setVisible(shown);
        prices_[column]->setVisible(shown);
    }
}

// Moves the single frame onto the column's picture; a column outside 0 to 4 leaves the frame as it
// was.
void GameGiftItem::selectItem(int column)
{
    if (column < 0 || column >= COLUMNS) {
        return;
    }
    LayoutUtil::layoutCenter(selectFrame_, pictures_[column]);
    selectFrame_->setVisible(true);
}

void GameGiftItem::hideSelect()
{
    selectFrame_->setVisible(false);
}

void GameGiftItem::giftSelectedCallback(engine::Ref* sender)
{
    // The cast relies on initWithRow giving this callback to BaseButtons alone.
    const auto* button = static_cast<BaseButton*>(sender);
    GameDialogManager::getInstance()->setGiftSelect(row_, button->getTag());
}

void GameGiftItem::setTouchRect(const engine::Rect& rect)
{
    menu_->setTouchRect(rect);
}
