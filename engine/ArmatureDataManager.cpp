/*
 * Loads movement tables from JSON descriptions and looks them up by armature name.
 * addArmatureFileInfo derives the description's path, reads it into a local map and only then
 * moves the result into armatures_, where getArmatureData finds it. No lock guards that shared
 * map.
 */
#include "engine/ArmatureDataManager.h"

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// A dot counts as an extension only after the last slash: "a/hero.dat" gives "a/hero.json", while
// "a.b/hero" keeps its directory whole and gives "a.b/hero.json".
std::string descriptionPath(const std::string& configFilePath) {
    const size_t slash = configFilePath.find_last_of('/');
    const size_t dot = configFilePath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? configFilePath.substr(0, dot) : configFilePath) + ".json";
}

// A missing key takes its default, but a key of the wrong type makes value() throw;
// addArmatureFileInfo catches that. Expects a JSON object.
ArmatureDataManager::Movement readMovement(const nlohmann::ordered_json& json) {
    ArmatureDataManager::Movement movement;
    movement.loop = json.value("loop", false);
    const auto frames = json.find("frames");
    if (frames == json.end() || !frames->is_array()) {
        return movement;
    }
    for (const auto& frame : *frames) {
        if (!frame.is_object()) continue;
        const float duration = frame.value("duration", 0.0f);
        // A negative duration is stored as 0, so it cannot shorten length(); the frame itself
        // stays.
        movement.frames.push_back({frame.value("picture", std::string()), duration > 0 ? duration : 0.0f});
    }
    return movement;
}

} // namespace

float ArmatureDataManager::Movement::length() const {
    float total = 0;
    for (const Frame& frame : frames) {
        total += frame.duration;
    }
    return total;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& /*imagePath*/, const std::string& /*plistPath*/,
                                              const std::string& configFilePath) {
    const std::string path = descriptionPath(configFilePath);
    const std::string text = FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        return;
    }
    // With exceptions off, bad text yields a discarded value, which the check below catches.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto armatures = json.is_object() ? json.find("armatures") : json.end();
    if (json.is_discarded() || armatures == json.end() || !armatures->is_object()) {
        Log::print("ArmatureDataManager: ignoring unreadable description %s", path.c_str());
        return;
    }
    // Filled apart from armatures_, so an exception half-way leaves the earlier data untouched.
    std::map<std::string, Armature> read;
    try {
        for (const auto& [name, armature] : armatures->items()) {
            const auto movements = armature.is_object() ? armature.find("movements") : armature.end();
            if (movements == armature.end() || !movements->is_object()) continue;
            Armature& data = read[name];
            for (const auto& [movementName, movement] : movements->items()) {
                if (movement.is_object()) data[movementName] = readMovement(movement);
            }
        }
    } catch (const nlohmann::ordered_json::exception& e) {
        Log::print("ArmatureDataManager: ignoring malformed description %s (%s)", path.c_str(), e.what());
        return;
    }
    // Replaces an armature whole, without merging: if "hero" had "walk" and this file gives it
    // only "run", "walk" is gone.
    for (auto& [name, data] : read) {
        armatures_[name] = std::move(data);
    }
}

// The pointer survives the adding of other names, since map nodes stay put, but not
// removeAllArmatureData.
const ArmatureDataManager::Armature* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : &found->second;
}

} // namespace engine
