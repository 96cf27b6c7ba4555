#include "login/LoginLayer.h"

#include "common/NotificationDialog.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

LoginLayer* LoginLayer::create()
{
    auto* layer = new LoginLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LoginLayer::init()
{
    if (!MainLayer::init()) {
        return false;
    }
    engine::Sprite* background =
        ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::loginscene::BG_1, false);
    if (background != nullptr) {
        addChild(background);
        LayoutUtil::layoutParentCenter(background);
    }
    return true;
}

void LoginLayer::startLoading() {}

void LoginLayer::loginFailed()
{
    showNotification(NOTICE_NETWORK_ERROR);
}
