#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Every sound effect of the system, played by path: honours the sound switch, drops a repeat of the
// same sound within 500 ms (except the frequent ones), and vibrates when vibration is on.
// Main thread only.
class AudioManager {
public:
    // What playSound returns when nothing was played.
    static constexpr unsigned int NOT_PLAYED = 0xFFFFFFFFu;
    using Clock = std::function<int64_t()>;

    static AudioManager* getInstance();

    void preloadAllSound();
    void preloadSound(const std::string& path);
    void unloadSound(const std::string& path);
    // The flag is accepted for callers that pass it; every effect plays once.
    unsigned int playSound(const std::string& path, bool = false);
    // Id 0 is no sound and is ignored.
    void stopEffect(unsigned int soundId);
    void stopAllEffect();
    void onPause();
    void onResume();
    void vibrate();

    // Where "now" comes from: the wall clock in milliseconds unless set.
    void setClock(Clock clock);

private:
    AudioManager();

    bool mayPlay(const std::string& path, int64_t now) const;

    Clock clock_;
    std::map<std::string, int64_t> lastPlayed_;
};
