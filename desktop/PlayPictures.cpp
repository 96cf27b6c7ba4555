/*
 * Saves the current frame as a numbered picture in a folder that is created, parents included, on
 * construction.
 */
#include "PlayPictures.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <utility>

PlayPictures::PlayPictures(std::string folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void PlayPictures::shoot(const std::string& name) {
    char file[64];
    // The third picture, named "lobby", becomes 03-lobby.png. The number is used up even if
    // writing fails, so count() counts attempts.
    std::snprintf(file, sizeof file, "%02d-%s.png", ++shots_, name.c_str());
    const std::string path = (std::filesystem::path(folder_) / file).string();
    if (!engine::Director::getInstance()->saveFrameToPNG(path)) {
        engine::Log::print("play-through: picture \"%s\" not written", path.c_str());
        return;
    }
    engine::Log::print("play-through: %s", path.c_str());
}
