/*
 * Keeps named sprite frames in one shared table that owns a reference to each entry: adding
 * retains, while replacing, removing and destroying the cache release.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/SpriteFrame.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        return;
    }
    // Retaining before the old entry is released keeps the frame alive when the same one is added
    // again under its name.
    frame->retain();
    auto found = frames_.find(name);
    if (found != frames_.end()) {
        found->second->release();
        found->second = frame;
        return;
    }
    frames_.emplace(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    // The pointer comes without a reference of its own; retain it if it must outlive its entry.
    return found == frames_.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = frames_.find(name);
    if (found == frames_.end()) {
        return;
    }
    found->second->release();
    frames_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : frames_) {
        entry.second->release();
    }
    frames_.clear();
}

} // namespace engine
