/*
 * Answers a node's request for a picture in three steps: pick the path for the language, record
 * the request, then load through the engine's caches. A request not marked global adds one to the
 * path's count and one entry to the node's holder, and that entry points into the count table.
 * Releasing a node walks its entries back. Counts and texture cache use the same path as key, so
 * an eviction reaches the texture that was loaded under it. The holder leaves the map before the
 * counts change, so a second release finds nothing.
 */
#include "resources/ResourceManager.h"

#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

const std::string kImageFolder = "image/";

bool isChineseDevice() {
    return engine::Application::isCurrentLanguage("zh");
}

} // namespace

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager instance;
    return &instance;
}

ResourceManager::ResourceManager() {
    engine::Node::setDestructionObserver(&ResourceManager::forgetNode);
}

// Nodes may still die after the manager during the process's exit.
ResourceManager::~ResourceManager() {
    engine::Node::setDestructionObserver(nullptr);
}

void ResourceManager::forgetNode(engine::Node* node) {
    ResourceManager* self = getInstance();
    const std::optional<ResourceHolder> holder = self->takeHolder(node);
    if (!holder) {
        return;
    }
    self->takeOffCounts(holder->getTextureUses(), false);
    self->releasePlist(holder->getPlists());
}

std::string ResourceManager::getFileNameByLanguage(const std::string& path) const {
    return hasLanguageVersion(path) ? chineseFileName(path) : path;
}

// Tests only the folder and the device; whether the file exists is settled in chineseFileName. A
// path shorter than the folder name simply compares unequal.
bool ResourceManager::hasLanguageVersion(const std::string& path) {
    return path.compare(0, kImageFolder.size(), kImageFolder) == 0 && isChineseDevice();
}

std::string ResourceManager::chineseFileName(const std::string& path) {
    std::string chinese = path;
    // Overwrites the two characters after "image/", at offset 6: image/en/btn/back_a.png becomes
    // image/tw/btn/back_a.png.
    chinese.replace(kImageFolder.size(), 2, "tw");
    return engine::FileUtils::getInstance()->fullPathForFilename(chinese).empty() ? path : chinese;
}

const std::string& ResourceManager::resolveAndRecord(engine::Node* node, const std::string& path, bool global) {
    // An English device loads the path it was given: no copy of it per request.
    if (!hasLanguageVersion(path)) {
        return record(node, path, global);
    }
    // The temporary path dies here, but record returns a reference to its own stored copy.
    return record(node, chineseFileName(path), global);
}

engine::Sprite* ResourceManager::createSprite(engine::Node* node, const std::string& path, bool global) {
    const std::string& resolved = resolveAndRecord(node, path, global);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(resolved)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    return engine::Sprite::create(resolved);
}

engine::SpriteFrame* ResourceManager::createFrame(engine::Node* node, const std::string& path, bool global) {
    const std::string& resolved = resolveAndRecord(node, path, global);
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
    // Stored under the resolved path, so later createFrame and createSprite calls find it before
    // they turn to the texture.
    frames->addSpriteFrame(frame, resolved);
    return frame;
}

void ResourceManager::addTexture(engine::Node* node, const std::string& path, bool global) {
    record(node, path, global);
}

const std::string& ResourceManager::record(engine::Node* node, const std::string& path, bool global) {
    if (global) {
        // For a repeat the set's insert yields the element already there. A global request raises
        // no count.
        return *globalTextures_.insert(path).first;
    }
    ResourceHolder& holder = holderOf(node);
    // An existing count is left alone by try_emplace. Two nodes asking for one path bring it to 2;
    // the first releaseResources leaves 1, the second reaches 0 and evicts.
    ResourceHolder::TextureUse& use = *textureCounts_.try_emplace(path, 0).first;
    ++use.second;
    holder.addTexture(use);
    return use.first;
}

ResourceHolder& ResourceManager::holderOf(engine::Node* node) {
    // A node usually asks for several pictures in a row.
    if (lastHolder_ != nullptr && lastNode_ == node) {
        return *lastHolder_;
    }
    const auto [entry, added] = holders_.try_emplace(node);
    // A null node gets a holder too but has no destruction to watch, so that record stays until
    // releaseResources(nullptr).
    if (added && node != nullptr) {
        node->watchDestruction();
    }
    lastNode_ = node;
    lastHolder_ = &entry->second;
    return entry->second;
}

std::optional<ResourceHolder> ResourceManager::takeHolder(const engine::Node* node) {
    auto found = holders_.find(node);
    if (found == holders_.end()) {
        return std::nullopt;
    }
    // Cleared before the erase, or the shortcut in holderOf would point at an entry that is gone.
    if (lastHolder_ == &found->second) {
        lastNode_ = nullptr;
        lastHolder_ = nullptr;
    }
    std::optional<ResourceHolder> holder(std::move(found->second));
    holders_.erase(found);
    return holder;
}

void ResourceManager::addGlobalTexture(const std::string& path) {
    globalTextures_.insert(path);
}

void ResourceManager::releaseResources(engine::Node* node) {
    const std::optional<ResourceHolder> holder = takeHolder(node);
    if (!holder) {
        return;
    }
    takeOffCounts(holder->getTextureUses(), true);
    releasePlist(holder->getPlists());
}

// Takes one use off per listed path, repeats included. Paths must be spelled as recorded: on a
// Chinese device that may be the image/tw/ name.
void ResourceManager::releaseTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto found = textureCounts_.find(path);
        if (found != textureCounts_.end()) {
            takeOff(*found, true);
        }
    }
}

void ResourceManager::takeOffCounts(const std::vector<ResourceHolder::TextureUse*>& uses, bool evict) {
    for (ResourceHolder::TextureUse* use : uses) {
        takeOff(*use, evict);
    }
}

void ResourceManager::takeOff(ResourceHolder::TextureUse& use, bool evict) {
    // A count at 0 is no count: the path was released already.
    if (use.second < 1) {
        return;
    }
    // The entry itself stays at 0, since holders may still point at it and erasing it would leave
    // them dangling.
    if (--use.second < 1 && evict) {
        engine::TextureCache::getInstance()->removeTextureForKey(use.first);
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
    return found == holders_.end() ? nullptr : &found->second;
}
