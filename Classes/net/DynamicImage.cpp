#include "net/DynamicImage.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "model/ConfigModel.h"
#include "model/UrlConfig.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "utils/LayoutUtil.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

namespace {

// Touched on the main thread only.
int lastImageId = 0;

} // namespace

DynamicImage::DynamicImage() : imageId_(++lastImageId) {}

DynamicImage* DynamicImage::createDynamicImage(const char* placeholder, float scale) {
    return engine::createWith(new DynamicImage(), [&](DynamicImage& image) {
        if (!image.init()) {
            return false;
        }
        image.initItems(placeholder, scale);
        image.layout();
        return true;
    });
}

bool DynamicImage::init() {
    return Node::init();
}

void DynamicImage::initItems(const char* placeholder, float scale) {
    scale_ = scale;
    sprite_ = ResourceManager::getInstance()->createSprite(this, placeholder);
    if (sprite_ != nullptr) {
        sprite_->setScale(scale_);
        addChild(sprite_);
    }
}

void DynamicImage::layout() {
    if (sprite_ == nullptr) {
        return;
    }
    const engine::Size& size = sprite_->getContentSize();
    setContentSize(engine::Size(size.width * sprite_->getScaleX(), size.height * sprite_->getScaleY()));
    LayoutUtil::layoutParentCenter(sprite_, 0, 0);
}

void DynamicImage::setFBImgData(const std::string& facebookId, int type) {
    setUrlToRedirect(std::string(Constants::FB_DOWNLOAD_URL) + facebookId + "/picture?type=" +
                     (type == 1 ? "normal" : "small"));
}

void DynamicImage::setCustomImgData(const std::string& iconId) {
    const UrlConfig* urls = ConfigModel::getInstance()->getUrl();
    if (iconId.empty() || urls == nullptr) {
        return;
    }
    const std::string url = urls->getCustomIconUrl() + iconId + ".jpg";
    const std::string path = VespraUtil::getExternalPath() + Constants::FOLDER_CUSTOM + md5(url);
    if (VespraUtil::isFileExist(path)) {
        downloadSuccess(path, KIND_CUSTOM);
        return;
    }
    setCurTaskPath(path);
}

void DynamicImage::normalAvatarInit(const char* path) {
    normalAvatarInit(path, scale_);
}

void DynamicImage::normalAvatarInit(const char* path, float scale) {
    if (sprite_ == nullptr) {
        sprite_ = ResourceManager::getInstance()->createSprite(this, path);
        if (sprite_ == nullptr) {
            return;
        }
        addChild(sprite_);
    } else if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
        sprite_->setSpriteFrame(frame);
    }
    sprite_->setScale(scale);
    setCurTaskPath("");
    layout();
}

void DynamicImage::downloadSuccess(const std::string& path, int kind) {
    engine::Log::print("download success localPath = %s", path.c_str());
    switch (kind) {
    case 1:
    case 2:
    case 4:
    case 5: setDefaultImage(path); break;
    case KIND_FACEBOOK:
    case KIND_CUSTOM: fitIconToLocal(path); break;
    default: break;
    }
    setCurTaskPath("");
    layout();
    downloadSuccessCallback_();
}

void DynamicImage::setDefaultImage(const std::string& path) {
    if (sprite_ != nullptr) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
            sprite_->setSpriteFrame(frame);
        }
        return;
    }
    sprite_ = ResourceManager::getInstance()->createSprite(this, path);
    if (sprite_ != nullptr) {
        addChild(sprite_);
        layout();
    }
}

void DynamicImage::fitIconToLocal(const std::string& path) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(path);
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    engine::Sprite* loaded = ResourceManager::getInstance()->createSprite(this, path);
    if (loaded == nullptr) {
        std::remove(path.c_str());
        engine::Log::print("img invalid");
        return;
    }
    if (sprite_ == nullptr) {
        return;
    }
    const engine::Size picture = loaded->getContentSize();
    const float w = picture.width;
    const float h = picture.height;
    const float side = std::min(w, h);
    const engine::Rect square(w > h ? (w - h) / 2 : 0, h > w ? (h - w) / 2 : 0, side, side);
    const engine::Size& content = sprite_->getContentSize();
    const float shownWidth = content.width * sprite_->getScaleX();
    const float shownHeight = content.height * sprite_->getScaleY();
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(loaded->getTexture(), square);
    sprite_->setSpriteFrame(frame);
    sprite_->setScaleX(shownWidth / side);
    sprite_->setScaleY(shownHeight / side);
}
