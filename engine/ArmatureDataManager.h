#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// What an armature can play: per named movement, pictures with their durations. The exported
// skeleton files are not ours to read; a description of our own lies beside them: the skeleton
// path with ".json" in place of its extension, e.g.
//   {"armatures": {"daochu/fantasy_play": {"movements": {"play": {"loop": false,
//     "frames": [{"picture": "fla/fantasy/f1.png", "duration": 0.1}]}}}}}
class ArmatureDataManager {
public:
    struct Frame {
        std::string picture;
        float duration = 0;
    };
    struct Movement {
        std::vector<Frame> frames;
        bool loop = false;
        float length() const;
    };
    using Armature = std::map<std::string, Movement>;

    static ArmatureDataManager* getInstance();

    // Reads the description beside configFilePath when there is one; a missing or broken one
    // leaves the armatures it would name at their default (see ArmatureAnimation).
    void addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);
    // nullptr when no description named the armature.
    const Armature* getArmatureData(const std::string& name) const;
    void removeAllArmatureData() { armatures_.clear(); }

    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

private:
    ArmatureDataManager() = default;

    std::map<std::string, Armature> armatures_;
};

} // namespace engine
