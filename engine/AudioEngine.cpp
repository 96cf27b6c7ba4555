/*
 * Plays cached sound chunks on mixer channels, or just numbers the requests when no device is
 * open. The public calls that touch state lock mutex_, and the private helpers rely on that; the
 * mutex is not recursive, so a helper must not call back into a locking method. channelOfId_ and
 * idOnChannel_ map between ids and channels in both directions. Nothing updates them when a sound
 * ends by itself, so an entry may be stale until its channel is used again.
 */
#include "engine/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

AudioEngine::Request makeRequest(AudioEngine::Request::Kind kind, const std::string& path = "",
                                 int id = AudioEngine::INVALID_ID) {
    AudioEngine::Request request;
    request.kind = kind;
    request.path = path;
    request.id = id;
    return request;
}

} // namespace

void AudioEngine::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() { closeDevice(); }

bool AudioEngine::openDevice() {
    if (deviceOpen_) {
        return true;
    }
    if (!deviceWanted_) {
        return false;
    }
    // One attempt per enable: a machine without sound stays silent instead of retrying every call.
    deviceWanted_ = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::print("AudioEngine: no audio (%s), playing silently", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::print("AudioEngine: no audio device (%s), playing silently", Mix_GetError());
        // SDL counts subsystem starts, so this balances the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // The size of this table is also the channel bound in unload and playOnDevice; it is empty
    // while the device is closed.
    idOnChannel_.assign(kChannels, INVALID_ID);
    deviceOpen_ = true;
    deviceWanted_ = true;
    return true;
}

void AudioEngine::closeDevice() {
    if (!deviceOpen_) {
        return;
    }
    // The order matters: channels stop before their chunks are freed, and chunks are freed while
    // the mixer is still open. nextId_ runs on, so an id from before the close never names a later
    // sound.
    Mix_HaltChannel(-1);
    chunks_.clear();
    channelOfId_.clear();
    idOnChannel_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

void AudioEngine::setDeviceEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Enabling opens nothing yet; the next preload or playEffect does. After a failed attempt this
    // is the only way to get another.
    deviceWanted_ = enabled;
    if (!enabled) {
        closeDevice();
    }
}

bool AudioEngine::hasDevice() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return deviceOpen_;
}

// Caches under the path as given, so unload needs the same spelling. Failures are not cached: each
// new request looks for the file and logs again. The cache keeps ownership of the returned chunk.
Mix_Chunk* AudioEngine::chunkFor(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        return found->second.get();
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        Log::print("AudioEngine: sound file not found: %s", path.c_str());
        return nullptr;
    }
    ChunkPtr chunk(Mix_LoadWAV(full.c_str()));
    if (!chunk) {
        Log::print("AudioEngine: cannot load %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return chunks_.emplace(path, std::move(chunk)).first->second.get();
}

// Without a device nothing is loaded and the answer is true, even for a missing file.
bool AudioEngine::preload(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    record(makeRequest(Request::Kind::Preload, path));
    if (!openDevice()) {
        return true;
    }
    return chunkFor(path) != nullptr;
}

void AudioEngine::unload(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    record(makeRequest(Request::Kind::Unload, path));
    auto found = chunks_.find(path);
    if (found == chunks_.end()) {
        return;
    }
    // A chunk must not be freed while a channel still plays it.
    for (int channel = 0; channel < int(idOnChannel_.size()); ++channel) {
        if (Mix_GetChunk(channel) == found->second.get()) {
            Mix_HaltChannel(channel);
        }
    }
    chunks_.erase(found);
}

int AudioEngine::playOnDevice(const std::string& path, bool loop, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) {
        return INVALID_ID;
    }
    // Channel -1 picks a free one, and the call fails when all 32 are busy. The last argument
    // counts repeats: -1 loops without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= int(idOnChannel_.size())) {
        Log::print("AudioEngine: cannot play %s (%s)", path.c_str(), Mix_GetError());
        return INVALID_ID;
    }
    const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 127 and right 255, pan 0 gives 255 on
    // both.
    Mix_SetPanning(channel, Uint8(255 * std::min(1.0f, 1.0f - clampedPan)),
                   Uint8(255 * std::min(1.0f, 1.0f + clampedPan)));
    // Volume stays with the channel, so it is set on each play or the previous sound's gain would
    // remain. Gain 0.5 gives 64 of 128.
    Mix_Volume(channel, int(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f)));
    const int id = nextId_++;
    // Forgets the finished sound that last used this channel. INVALID_ID is no key of the map, so
    // a fresh channel erases nothing.
    channelOfId_.erase(idOnChannel_[channel]);
    idOnChannel_[channel] = id;
    channelOfId_[id] = channel;
    return id;
}

int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    std::lock_guard<std::mutex> lock(mutex_);
    int id = INVALID_ID;
    if (openDevice()) {
        id = playOnDevice(path, loop, pan, gain);
    } else {
        id = nextId_++;
    }
    // Recorded after the attempt because the request carries the id; a failed play is recorded
    // with INVALID_ID. Ids given out in silence enter neither map, so stopping them only records
    // the request.
    Request request = makeRequest(Request::Kind::Play, path, id);
    request.loop = loop;
    request.pitch = pitch;
    request.pan = pan;
    request.gain = gain;
    record(std::move(request));
    return id;
}

void AudioEngine::stopEffect(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    record(makeRequest(Request::Kind::Stop, "", id));
    auto found = channelOfId_.find(id);
    if (found == channelOfId_.end()) {
        return;
    }
    // The channel may since play another effect; only the id's own sound is stopped.
    if (idOnChannel_[found->second] == id) {
        Mix_HaltChannel(found->second);
        idOnChannel_[found->second] = INVALID_ID;
    }
    channelOfId_.erase(found);
}

void AudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(makeRequest(Request::Kind::StopAll));
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        std::fill(idOnChannel_.begin(), idOnChannel_.end(), INVALID_ID);
    }
    channelOfId_.clear();
}

void AudioEngine::record(Request request) { requests_.push_back(std::move(request)); }

// Returns a copy made under the lock, in call order, so the caller can read it while other threads
// play.
std::vector<AudioEngine::Request> AudioEngine::getRequests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void AudioEngine::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

} // namespace engine
