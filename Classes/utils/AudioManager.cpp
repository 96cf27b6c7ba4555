/*
 * Puts the player's sound and vibration switches and a repeat guard in front of the audio engine.
 * playSound checks the switch, then asks mayPlay, which compares the clock with the last start
 * noted for that path, and only then notes the new start and plays. Preloading, unloading and
 * stopping go straight to the engine, whatever the switch says.
 */
#include "utils/AudioManager.h"

#include "engine/AudioEngine.h"
#include "resources/SoundFile.h"
#include "resources/TextureConstants.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"

#include <array>

namespace {

constexpr int64_t kRepeatGuardMs = 500;

// Sounds that follow each other quickly by design (dealing, taps, chips): never held back.
bool isFrequent(const std::string& path) {
    namespace sound = TextureConstants::sound;
    static const std::array<std::string, 5> frequent = {sound::SEND_POKER, sound::SYSTEM_BTN, sound::POKER_SELECTED,
                                                        sound::POKER_TO_FRAME, sound::COIN_MOVE};
    for (const std::string& candidate : frequent) {
        if (candidate == path) {
            return true;
        }
    }
    return false;
}

} // namespace

AudioManager* AudioManager::getInstance() {
    static AudioManager instance;
    return &instance;
}

AudioManager::AudioManager() : clock_(&CurrentTimeMillis::get) {}

void AudioManager::setClock(Clock clock) {
    // An empty clock brings back the wall clock, so clock_ can be called without a check.
    clock_ = clock ? std::move(clock) : Clock(&CurrentTimeMillis::get);
}

void AudioManager::preloadAllSound() {
    for (const std::string& path : SoundFile::getInstance()->getFileNames()) {
        preloadSound(path);
    }
}

void AudioManager::preloadSound(const std::string& path) {
    engine::AudioEngine::getInstance().preload(path);
}

void AudioManager::unloadSound(const std::string& path) {
    engine::AudioEngine::getInstance().unload(path);
}

// The gap must exceed 500 ms: after a start at 1000, a call at 1500 is refused and one at 1501
// plays. A path not played yet counts as last played at 0.
bool AudioManager::mayPlay(const std::string& path, int64_t now) const {
    const auto found = lastPlayed_.find(path);
    const int64_t last = found == lastPlayed_.end() ? 0 : found->second;
    // Compared without overflow; a clock set back counts as "too soon".
    const bool longAgo = now > last && static_cast<uint64_t>(now) - static_cast<uint64_t>(last) >
                                           static_cast<uint64_t>(kRepeatGuardMs);
    return longAgo || isFrequent(path);
}

unsigned int AudioManager::playSound(const std::string& path, bool) {
    if (!LocalDataManager::getInstance()->getSoundEnable() || path.empty()) {
        return NOT_PLAYED;
    }
    const int64_t now = clock_();
    if (!mayPlay(path, now)) {
        return NOT_PLAYED;
    }
    // Only accepted plays are noted, so refused ones do not prolong the wait: after a start at
    // 1000 and a refusal at 1300, a call at 1600 plays.
    lastPlayed_[path] = now;
    const int id = engine::AudioEngine::getInstance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
    return static_cast<unsigned int>(id);
}

void AudioManager::stopEffect(unsigned int soundId) {
    if (soundId == 0) {
        return;
    }
    engine::AudioEngine::getInstance().stopEffect(static_cast<int>(soundId));
}

void AudioManager::stopAllEffect() {
    engine::AudioEngine::getInstance().stopAllEffects();
}

void AudioManager::onPause() {
    stopAllEffect();
}

// Effects cut off by onPause are not started again.
void AudioManager::onResume() {}

void AudioManager::vibrate() {
    if (LocalDataManager::getInstance()->getVibrateEnable()) {
        OSUtil::vibrate();
    }
}
