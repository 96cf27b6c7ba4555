/*
 * Checks when AudioManager starts a sound and what it then asks of the audio engine. The engine
 * runs with its device disabled, so the tests read its list of recorded requests in place of
 * hearing anything. Time comes from a number in the fixture, which a test sets by hand to step
 * around the repeat guard. The manager, the settings and the engine are singletons, so SetUp puts
 * the clock, the sound switch and the request list into a known state before each test.
 */
#include "engine/AudioEngine.h"
#include "resources/SoundFile.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LocalDataManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;
namespace sound = TextureConstants::sound;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The play-time table lives for the process: each test starts far after the last one.
        base += 10'000'000;
        // The largest distance a test moves past its base is 401,000 ms, well below the 10,000,000
        // added above, so start times never overlap between tests.
        now = base;
        // The lambda reads the static on each call, so assigning to now is enough to change the
        // time the manager sees.
        AudioManager::getInstance()->setClock([] { return now; });
        LocalDataManager::getInstance()->setSoundEnable(true);
        AudioEngine::getInstance().setDeviceEnabled(false);
        // The request list outlives a test, and leftovers would spoil the exact counts checked
        // below.
        AudioEngine::getInstance().clearRequests();
    }
    void TearDown() override { AudioManager::getInstance()->setClock({}); }

    // Keeps the order in which the engine recorded the requests, which the position checks on the
    // preload list depend on.
    static std::vector<std::string> requested(AudioEngine::Request::Kind kind) {
        std::vector<std::string> paths;
        for (const AudioEngine::Request& request : AudioEngine::getInstance().getRequests()) {
            if (request.kind == kind) {
                paths.push_back(request.path);
            }
        }
        return paths;
    }

    // Each call is a real attempt to start the sound, so calling it twice in a row exercises the
    // repeat guard.
    static bool play(const std::string& path) {
        return AudioManager::getInstance()->playSound(path) != AudioManager::NOT_PLAYED;
    }

    // Static because googletest builds a new fixture object for each test, while base has to keep
    // growing across them.
    static inline int64_t base = 0;
    static inline int64_t now = 0;
};

// The guard's window includes its end: a repeat after 500 ms is dropped, one after 501 ms plays. A
// dropped attempt does not restart the window, so the play at 600 counts from 0 and not from 300.
// A clock that runs backwards, from 1000 to 200, also drops the sound.
TEST_F(AudioManagerTest, RepeatGuardIsMeasuredFromTheLastStartedSound) {
    struct Step {
        int64_t at;
        bool plays;
    };
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"first play, then 500 ms later", {{0, true}, {500, false}}},
        {"first play, then 501 ms later", {{0, true}, {501, true}}},
        {"dropped at 300, started at 600", {{0, true}, {300, false}, {600, true}}},
        {"clock set back", {{1000, true}, {200, false}}},
    };
    int64_t offset = 0;
    for (const auto& [label, steps] : cases) {
        // Spaces the cases apart so that the last start of one cannot hold back the first step of
        // the next, since they all use the same path.
        offset += 100'000;
        for (const Step& step : steps) {
            now = base + offset + step.at;
            EXPECT_EQ(play(sound::READY), step.plays) << label << " at " << step.at;
        }
    }
}

// The clock stands still here, so every repeat comes after 0 ms and can only pass if its path is
// exempt from the guard. FOUL is the counterexample that the guard still stops.
TEST_F(AudioManagerTest, FrequentSoundsAreNeverHeldBackAndAreKnownByValue) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(play(sound::COIN_MOVE));
    }
    // A copy of the path, not the constant itself.
    const std::string copied = std::string("sound/") + "send_poker.wav";
    EXPECT_TRUE(play(copied));
    EXPECT_TRUE(play(copied));
    for (const char* path : {sound::SYSTEM_BTN, sound::POKER_SELECTED, sound::POKER_TO_FRAME}) {
        EXPECT_TRUE(play(path));
        EXPECT_TRUE(play(path)) << path;
    }
    EXPECT_TRUE(play(sound::FOUL));
    EXPECT_FALSE(play(sound::FOUL));
    // Ten coin moves, two copied paths, three paths played twice and one FOUL make 19; the refused
    // second FOUL reaches the engine as no request at all.
    EXPECT_EQ(requested(AudioEngine::Request::Kind::Play).size(), 10u + 2 + 6 + 1);
}

TEST_F(AudioManagerTest, PlaysOnceAtCentreWithFullGain) {
    EXPECT_TRUE(play(sound::FANTASY));
    const std::vector<AudioEngine::Request> requests = AudioEngine::getInstance().getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, sound::FANTASY);
    EXPECT_FALSE(requests[0].loop);
    EXPECT_EQ(requests[0].pitch, 1.0f);
    EXPECT_EQ(requests[0].pan, 0.0f);
    EXPECT_EQ(requests[0].gain, 1.0f);
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingAndRecordsNothing) {
    LocalDataManager::getInstance()->setSoundEnable(false);
    EXPECT_EQ(AudioManager::getInstance()->playSound(sound::COUNTDOWN), AudioManager::NOT_PLAYED);
    EXPECT_EQ(AudioManager::getInstance()->playSound(sound::COIN_MOVE), AudioManager::NOT_PLAYED);
    EXPECT_TRUE(requested(AudioEngine::Request::Kind::Play).empty());

    LocalDataManager::getInstance()->setSoundEnable(true);
    // Ten milliseconds lie well inside the 500 ms window, so the next play succeeds only if the
    // attempt with sound off stored no start time.
    now += 10;
    EXPECT_TRUE(play(sound::COUNTDOWN)) << "the earlier attempt holds nothing back";
    EXPECT_EQ(AudioManager::getInstance()->playSound(""), AudioManager::NOT_PLAYED);
}

TEST_F(AudioManagerTest, StopsAndPreloads) {
    AudioManager::getInstance()->stopEffect(0);
    EXPECT_TRUE(requested(AudioEngine::Request::Kind::Stop).empty());
    const unsigned int id = AudioManager::getInstance()->playSound(sound::POKER_FLIP);
    AudioManager::getInstance()->stopEffect(id);
    // Compared through the full request and not through requested(), which would drop the id that
    // ties the stop to the sound started above.
    ASSERT_EQ(AudioEngine::getInstance().getRequests().back().kind, AudioEngine::Request::Kind::Stop);
    EXPECT_EQ(static_cast<unsigned int>(AudioEngine::getInstance().getRequests().back().id), id);

    AudioManager::getInstance()->onPause();
    EXPECT_EQ(requested(AudioEngine::Request::Kind::StopAll).size(), 1u);

    SoundFile::getInstance()->init();
    SoundFile::getInstance()->init();
    AudioManager::getInstance()->preloadAllSound();
    const std::vector<std::string> preloaded = requested(AudioEngine::Request::Kind::Preload);
    ASSERT_EQ(preloaded.size(), 14u) << "init twice does not double the list";
    // Indexes 0, 2, 11 and 13 pin the order of the list as well as its content.
    EXPECT_EQ(preloaded.front(), "sound/coin_move.mp3");
    EXPECT_EQ(preloaded[2], "sound/tarnwick_logo_sound.mp3");
    EXPECT_EQ(preloaded[11], "sound/send_poker.wav");
    EXPECT_EQ(preloaded.back(), "sound/system_btn.mp3");
}

} // namespace
