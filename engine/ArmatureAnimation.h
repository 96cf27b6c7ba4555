#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ArmatureDataManager.h"

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays the movements of one armature. A movement its description does not know still plays, for
// DEFAULT_LENGTH seconds without pictures, so whoever waits for its end goes on.
class ArmatureAnimation {
public:
    static constexpr float DEFAULT_LENGTH = 1.0f;
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}

    // loop: -1 takes the movement's own setting, 0 plays once, 1 repeats. durationTo (a blend time
    // in frames) is accepted and has no effect.
    void play(const std::string& movement, int durationTo = -1, int loop = -1);
    void stop();
    bool isPlaying() const { return playing_; }
    const std::string& getCurrentMovementID() const { return movement_; }
    void setMovementEventCallFunc(MovementEventCallback callback) { callback_ = std::move(callback); }

    void update(float dt);

private:
    float length() const;
    void showFrameAt(float time);
    void notify(MovementEventType type);

    Armature& armature_;
    MovementEventCallback callback_;
    std::optional<ArmatureDataManager::Movement> data_;  // a copy: descriptions may be reloaded
    std::string movement_;
    bool playing_ = false;
    bool loop_ = false;
    float elapsed_ = 0;
};

} // namespace engine
