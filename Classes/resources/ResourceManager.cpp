#include "resources/ResourceManager.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

const std::string kImageFolder = "image/";

bool isChineseDevice() {
    return engine::Application::getCurrentLanguageCode() == "zh";
}

} // namespace

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager instance;
    return &instance;
}

std::string ResourceManager::getFileNameByLanguage(const std::string& path) const {
    if (path.compare(0, kImageFolder.size(), kImageFolder) != 0 || !isChineseDevice()) {
        return path;
    }
    std::string chinese = path;
    chinese.replace(kImageFolder.size(), 2, "tw");
    return engine::FileUtils::getInstance()->fullPathForFilename(chinese).empty() ? path : chinese;
}

std::string ResourceManager::resolveAndRecord(engine::Node* node, const std::string& path, bool global) {
    const std::string resolved = getFileNameByLanguage(path);
    addTexture(node, resolved, global);
    return resolved;
}

engine::Sprite* ResourceManager::createSprite(engine::Node* node, const std::string& path, bool global) {
    const std::string resolved = resolveAndRecord(node, path, global);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(resolved)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    return engine::Sprite::create(resolved);
}

engine::SpriteFrame* ResourceManager::createFrame(engine::Node* node, const std::string& path, bool global) {
    const std::string resolved = resolveAndRecord(node, path, global);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(resolved)) {
        return frame;
    }
    std::shared_ptr<engine::Texture2D> texture = engine::TextureCache::getInstance()->addImage(resolved);
    if (!texture) {
        return nullptr;
    }
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(engine::Vec2(0, 0), texture->getContentSize()));
    frames->addSpriteFrame(frame, resolved);
    return frame;
}

void ResourceManager::addTexture(engine::Node* node, const std::string& path, bool global) {
    if (global) {
        addGlobalTexture(path);
        return;
    }
    std::unique_ptr<ResourceHolder>& holder = holders_[node];
    if (!holder) {
        holder = std::make_unique<ResourceHolder>();
    }
    holder->addTexture(path);
    ++textureCounts_[path];
}

void ResourceManager::addGlobalTexture(const std::string& path) {
    globalTextures_.insert(path);
}

void ResourceManager::releaseResources(engine::Node* node) {
    auto found = holders_.find(node);
    if (found == holders_.end()) {
        return;
    }
    const std::unique_ptr<ResourceHolder> holder = std::move(found->second);
    holders_.erase(found);
    releaseTextures(holder->getTextures());
    releasePlist(holder->getPlists());
}

void ResourceManager::releaseTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto found = textureCounts_.find(path);
        if (found == textureCounts_.end()) {
            continue;
        }
        if (--found->second < 1) {
            engine::TextureCache::getInstance()->removeTextureForKey(path);
            textureCounts_.erase(found);
        }
    }
}

void ResourceManager::releasePlist(const std::vector<std::string>& paths) {
    // The engine loads no sprite sheets, so a sheet's last release has no frames to drop.
    for (const std::string& path : paths) {
        auto found = plistCounts_.find(path);
        if (found != plistCounts_.end() && --found->second < 1) {
            plistCounts_.erase(found);
        }
    }
}

int ResourceManager::getTextureUseCount(const std::string& path) const {
    const auto found = textureCounts_.find(path);
    return found == textureCounts_.end() ? 0 : found->second;
}

const ResourceHolder* ResourceManager::getResourceHolder(const engine::Node* node) const {
    const auto found = holders_.find(node);
    return found == holders_.end() ? nullptr : found->second.get();
}
