#include "login/LogoLayer.h"

#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"

namespace logo = TextureConstants::image::en::tarnwick_logo;

LogoLayer* LogoLayer::create()
{
    auto* layer = new LogoLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LogoLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    initItems();
    return true;
}

void LogoLayer::initItems()
{
    const engine::Size size = getContentSize();
    struct Picture {
        const char* path;
        float heightShare;
        float raise;
    };
    // The maker logo, its initials and the game title, centred one above the other.
    const Picture pictures[] = {
        {logo::TARNWICK_1, 0.58f, 20},
        {logo::TARNWICK_QV, 0.325f, 0},
        {logo::GAME, 0.23f, 0},
    };
    for (const Picture& picture : pictures) {
        engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, picture.path, false);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setPosition(size.width / 2, size.height * picture.heightShare + picture.raise);
        addChild(sprite, 0);
    }
}
