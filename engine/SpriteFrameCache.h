#pragma once

#include <unordered_map>
#include <string>

namespace engine {

class SpriteFrame;

// Sprite frames by name; the cache holds a reference to each. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // A frame added again under the same name replaces the older one.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    // Hashed: looked up for every sprite a screen makes.
    std::unordered_map<std::string, SpriteFrame*> frames_;
};

} // namespace engine
