// Any text as an armature description: every movement it names is played, looping and not, through
// frame steps from a tiny one to a very long one; none may hang or read outside its frames.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "fuzz/FuzzFiles.h"

namespace {

// Built once, at the first input, by the static in the entry point; later inputs share its folder
// and its silent log.
struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        folder = fuzzfiles::makeFolder();
    }
    std::string folder;
};

// The armature and movement names the text holds, read leniently.
std::vector<std::pair<std::string, std::vector<std::string>>> namesIn(const nlohmann::ordered_json& json)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> names;
    // Text that failed to parse arrives as a discarded value, which is not an object, so it yields
    // no names.
    if (!json.is_object() || !json.contains("armatures") || !json["armatures"].is_object()) {
        return names;
    }
    for (const auto& [name, armature] : json["armatures"].items()) {
        std::vector<std::string> movements;
        if (armature.is_object() && armature.contains("movements") && armature["movements"].is_object()) {
            for (const auto& movement : armature["movements"].items()) {
                movements.push_back(movement.key());
            }
        }
        // An armature without a movements object is still listed, so it is created though nothing
        // is played.
        names.emplace_back(name, movements);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    const std::string description = setup.folder + "/fuzz.json";
    {
        // Truncating drops the tail of a longer earlier input, and the scope closes the stream so
        // the bytes are written out before the manager loads.
        std::ofstream file(description, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::ArmatureDataManager* manager = engine::ArmatureDataManager::getInstance();
    // The manager outlives this call, so armatures from the previous input are dropped first.
    manager->removeAllArmatureData();
    manager->addArmatureFileInfo(setup.folder + "/fuzz.png", setup.folder + "/fuzz.plist", setup.folder + "/fuzz.xml");
    // The last argument makes a parse error a discarded value instead of an exception, which would
    // end the run.
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    for (const auto& [name, movements] : namesIn(json)) {
        engine::Armature* armature = engine::Armature::create(name);
        if (armature == nullptr) {
            continue;
        }
        for (const std::string& movement : movements) {
            for (int loop : {-1, 0, 1}) {
                armature->getAnimation()->play(movement, -1, loop);
                // One armature takes these steps in turn: 1e-12 is too small to change a float
                // near 1/60, while 1e30 exceeds any 64-bit integer.
                for (float dt : {1.0f / 60, 1e-12f, 0.5f, 1e6f, 1e30f}) {
                    armature->update(dt);
                }
            }
        }
    }
    // Emptied after each input, once no armature pointer is in use, so pooled objects do not pile
    // up over the run.
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
