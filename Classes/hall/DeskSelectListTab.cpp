#include "hall/DeskSelectListTab.h"

#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/Screen.h"

namespace {

constexpr int kDimmedOpacity = 153;

} // namespace

DeskSelectListTab* DeskSelectListTab::create()
{
    return engine::createWith(new DeskSelectListTab(), [](DeskSelectListTab& list) { return list.init(); });
}

bool DeskSelectListTab::init()
{
    if (!Node::init()) {
        return false;
    }
    Screen* screen = Screen::getCurrentScreen();
    if (screen == nullptr) {
        return false;
    }
    setContentSize(engine::Size(screen->getScaledDesignedWidth(), HEIGHT));
    namespace deskselect = TextureConstants::image::en::hallscene::deskselect;
    const char* pictures[] = {deskselect::FOURTEEN, deskselect::PLAY_NOW, deskselect::SELECT_CASINO,
                              deskselect::PRIVATE_ROOM};
    float x = CARD_WIDTH / 2;
    for (const char* picture : pictures) {
        engine::Sprite* card = ResourceManager::getInstance()->createSprite(this, picture);
        if (card == nullptr) {
            return false;
        }
        card->setAnchorPoint(engine::Vec2(0.5f, 1));
        card->setPosition(x, HEIGHT);
        addChild(card);
        cards_.push_back(card);
        x += CARD_WIDTH;
    }
    return true;
}

void DeskSelectListTab::guideFantasyland()
{
    guideMode_ = true;
    for (size_t i = 1; i < cards_.size(); ++i) {
        cards_[i]->setOpacity(kDimmedOpacity);
    }
}

void DeskSelectListTab::leaveGuideMode()
{
    guideMode_ = false;
    for (engine::Sprite* card : cards_) {
        card->setOpacity(255);
    }
}
