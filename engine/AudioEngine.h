#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Sound effects. Plays through SDL2_mixer when an audio device opens; otherwise a silent backend
// hands out ids all the same. Every request is recorded so tests can read what was asked.
class AudioEngine {
public:
    // Id 0 means "no sound".
    static constexpr int INVALID_ID = 0;

    struct Request {
        enum class Kind { Preload, Unload, Play, Stop, StopAll };
        Kind kind = Kind::Play;
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        int id = INVALID_ID;
    };

    static AudioEngine& getInstance();

    bool preload(const std::string& path);
    void unload(const std::string& path);
    // pan -1 (left) .. 1 (right); gain 0 .. 1. Pitch is recorded but the mixer plays at pitch 1.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();

    // Closes the device (if any) and plays silently from now on, or tries to open it again.
    void setDeviceEnabled(bool enabled);
    bool hasDevice() const;

    std::vector<Request> getRequests() const;
    void clearRequests();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    AudioEngine();
    ~AudioEngine();

    bool openDevice();
    void closeDevice();
    Mix_Chunk* chunkFor(const std::string& path);
    int playOnDevice(const std::string& path, bool loop, float pan, float gain);
    void record(Request request);

    mutable std::mutex mutex_;
    bool deviceOpen_ = false;
    bool deviceWanted_ = true;
    int nextId_ = 1;
    std::map<std::string, ChunkPtr> chunks_;
    std::map<int, int> channelOfId_;
    std::vector<int> idOnChannel_;
    std::vector<Request> requests_;
};

} // namespace engine
