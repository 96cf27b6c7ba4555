#pragma once

#include <memory>
#include <string>

#include "engine/ArmatureAnimation.h"
#include "engine/Node.h"

namespace engine {

class Sprite;

// A node playing an exported animation by name (see ArmatureDataManager); it ticks while running.
class Armature : public Node {
public:
    static Armature* create(const std::string& name);
    ~Armature() override;

    const std::string& getName() const { return name_; }
    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    // The movement data of this armature, or nullptr without a description.
    const ArmatureDataManager::Armature* getArmatureData() const;

    void update(float dt) override;

private:
    friend class ArmatureAnimation;

    Armature() = default;
    bool initWithName(const std::string& name);
    // Shows a picture (or nothing for an empty path) as the current frame.
    void showPicture(const std::string& picture);

    std::string name_;
    std::unique_ptr<ArmatureAnimation> animation_;
    Sprite* display_ = nullptr;
    std::string shown_;
};

} // namespace engine
