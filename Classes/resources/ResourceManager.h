#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/ResourceHolder.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
} // namespace engine

// Makes every picture a screen puts up: picks the Traditional Chinese picture where the device
// is Chinese and one exists, loads it through the engine's caches and counts which node asked for
// it. Main thread only.
class ResourceManager {
public:
    static ResourceManager* getInstance();

    // A new, unattached sprite of the picture, or nullptr when it cannot be loaded. The request
    // is recorded for the node either way.
    engine::Sprite* createSprite(engine::Node* node, const std::string& path, bool global = false);
    // The cached frame of the whole picture (the sprite-frame cache owns it), or nullptr.
    engine::SpriteFrame* createFrame(engine::Node* node, const std::string& path, bool global = false);

    // "image/en/..." becomes "image/tw/..." on a Chinese device when that file exists.
    std::string getFileNameByLanguage(const std::string& path) const;

    void addTexture(engine::Node* node, const std::string& path, bool global);
    void addGlobalTexture(const std::string& path);

    void releaseResources(engine::Node* node);
    void releaseTextures(const std::vector<std::string>& paths);
    void releasePlist(const std::vector<std::string>& paths);

    // Outstanding requests of a texture path (0 when it has none), and a node's record.
    int getTextureUseCount(const std::string& path) const;
    const ResourceHolder* getResourceHolder(const engine::Node* node) const;

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

private:
    ResourceManager();
    ~ResourceManager();

    static bool hasLanguageVersion(const std::string& path);
    static std::string chineseFileName(const std::string& path);
    // The path as recorded: the manager's own copy, which lives as long as the manager.
    const std::string& resolveAndRecord(engine::Node* node, const std::string& path, bool global);
    const std::string& record(engine::Node* node, const std::string& path, bool global);
    ResourceHolder& holderOf(engine::Node* node);
    // The node's record, out of the map, or nullptr.
    std::optional<ResourceHolder> takeHolder(const engine::Node* node);
    // A destroyed node's record goes with it, so a later node at the same address starts clean.
    // Its requests come off the counts, but its pictures stay cached: only releaseResources evicts.
    static void forgetNode(engine::Node* node);
    void takeOffCounts(const std::vector<ResourceHolder::TextureUse*>& uses, bool evict);
    void takeOff(ResourceHolder::TextureUse& use, bool evict);

    // Hashed: every sprite a screen builds records here, and nothing needs these in order. A path
    // stays once counted (0: no count), so the node records can point at its entry.
    std::unordered_map<std::string, int> textureCounts_;
    std::unordered_map<std::string, int> plistCounts_;
    // By value: a map entry stays where it is while others come and go, and each is one block.
    std::unordered_map<const engine::Node*, ResourceHolder> holders_;
    std::set<std::string> globalTextures_;
    const engine::Node* lastNode_ = nullptr;
    ResourceHolder* lastHolder_ = nullptr;
    std::set<std::string> globalPlists_;
};
