/*
 * Builds one card of the table list from four sprites and switches its pressed and dimmed looks.
 * The card id picks a row of the picture table, and an unknown id or a missing sprite makes init
 * fail, so the look switches use the sprites without checks. The pressed look works on tint and
 * the dimmed look on opacity, so either can change without undoing the other.
 */
#include "hall/DeskSelectItem.h"

#include <iterator>

#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

namespace deskselect = TextureConstants::image::en::hallscene::deskselect;

namespace {

constexpr uint8_t kPressedTint = 217;
// 153 of 255 is 60% opacity, so a dimmed card lets the background show through.
constexpr uint8_t kDimmedOpacity = 153;
constexpr float kShadowDrop = -20;

struct CardPictures {
    const char* card;
    const char* title;
};

// By card id.
const CardPictures kPictures[] = {
    {deskselect::PLAY_NOW, deskselect::TITLE_PLAY_NOW},
    {deskselect::FOURTEEN, deskselect::TITLE_FOURTEEN},
    {deskselect::SELECT_CASINO, deskselect::TITLE_SELECT_CASINO},
    {deskselect::PRIVATE_ROOM, deskselect::TITLE_PRIVATE_ROOM},
};

} // namespace

DeskSelectItem* DeskSelectItem::createItem(int deskSelectId)
{
    return engine::createWith(new DeskSelectItem(), [deskSelectId](DeskSelectItem& item) { return item.init(deskSelectId); });
}

bool DeskSelectItem::init(int deskSelectId)
{
    // The bounds are tested before the id is used as an index: with four rows, 0 to 3 pass, while
    // -1 and 4 fail.
    if (!Node::init() || deskSelectId < 0 || deskSelectId >= static_cast<int>(std::size(kPictures))) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setContentSize(engine::Size(WIDTH, HEIGHT));
    deskSelectId_ = deskSelectId;
    ResourceManager* resources = ResourceManager::getInstance();
    card_ = resources->createSprite(this, kPictures[deskSelectId].card);
    title_ = resources->createSprite(this, kPictures[deskSelectId].title);
    highLight_ = resources->createSprite(this, deskselect::HIGH_LIGHT);
    shadow_ = resources->createSprite(this, deskselect::SHADOW);
    if (card_ == nullptr || title_ == nullptr || highLight_ == nullptr || shadow_ == nullptr) {
        return false;
    }
    for (engine::Sprite* sprite : {shadow_, title_, highLight_, card_}) {
        addChild(sprite);
    }
    layout();
    unHighLight();
    return true;
}

void DeskSelectItem::layout()
{
    // The frame goes first because the card is aligned to it, and the title and shadow are then
    // placed from the card.
    LayoutUtil::layoutParentTop(highLight_);
    LayoutUtil::layout(card_, 0.5f, 1, highLight_, 0.5f, 1, false);
    LayoutUtil::layoutBottom(title_, card_);
    LayoutUtil::layoutBottom(shadow_, card_, 0, kShadowDrop);
}

void DeskSelectItem::highLight()
{
    highLight_->setVisible(true);
    card_->setColor(engine::Color3B(kPressedTint, kPressedTint, kPressedTint));
}

void DeskSelectItem::unHighLight()
{
    highLight_->setVisible(false);
    card_->setColor(engine::Color3B(255, 255, 255));
}

void DeskSelectItem::showBlackSprite()
{
    card_->setOpacity(kDimmedOpacity);
}

void DeskSelectItem::hideBlackSprite()
{
    card_->setOpacity(255);
}
