/*
 * Checks the audio engine with its device on and with it off. With the device, a small generated
 * WAV file and the build's own sounds must load; without it, ids are still handed out and the
 * recorded requests are compared one by one. The engine is a single shared instance, so the
 * fixture clears its requests before each test and switches the device back on afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/AudioEngine.h"
#include "PicturePaths.h"

using engine::AudioEngine;

namespace {

// A short silent 16-bit mono WAV file, so the mixer has something real to load.
void writeWav(const std::string& path) {
    // At 8000 samples a second this is 0.1 s of sound, or 1600 bytes of data.
    const uint32_t samples = 800;
    std::vector<uint8_t> out;
    // WAV numbers are little-endian; shifting out the low byte first gives that order on any host.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // The RIFF size leaves out its own first 8 bytes: 36 + 1600 = 1636 for a file of 1644 bytes.
    tag("RIFF"); put32(36 + samples * 2); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(1); put32(8000); put32(16000); put16(2); put16(16);
    tag("data"); put32(samples * 2); out.resize(out.size() + samples * 2, 0);
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves only this helper, not the calling test, and needs a void return type.
    ASSERT_NE(f, nullptr);
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ::testing::TempDir();
        engine::FileUtils::getInstance()->setAssetRoot(dir_);
        // The silent test counts requests exactly, so none may be left from an earlier test.
        AudioEngine::getInstance().clearRequests();
    }
    void TearDown() override {
        AudioEngine::getInstance().setDeviceEnabled(true);
        engine::FileUtils::getInstance()->setAssetRoot("");
    }
    std::string dir_;
};

TEST_F(AudioEngineTest, DeviceBackendPlaysRealFilesAndGivesNoSoundForMissingOnes) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setDeviceEnabled(true);
    writeWav(dir_ + "click.wav");
    EXPECT_TRUE(audio.preload("click.wav"));
    ASSERT_TRUE(audio.hasDevice()) << "the dummy audio driver should open";

    // Looped, so the 0.1 s clip cannot run out before it is stopped below.
    const int first = audio.playEffect("click.wav", true, 1.0f, -0.5f, 0.5f);
    const int second = audio.playEffect("click.wav");
    EXPECT_NE(first, AudioEngine::INVALID_ID);
    EXPECT_NE(second, AudioEngine::INVALID_ID);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.playEffect("missing.mp3"), AudioEngine::INVALID_ID);
    EXPECT_FALSE(audio.preload("missing.mp3"));

    audio.stopEffect(first);
    audio.stopEffect(first);  // twice, and unknown ids, are harmless
    audio.stopEffect(12345);
    // The second effect was never stopped, so the unload may meet a sound still in use.
    audio.unload("click.wav");
    audio.stopAllEffects();
}

TEST_F(AudioEngineTest, SilentBackendStillHandsOutIdsAndRecordsEveryRequest) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setDeviceEnabled(false);
    EXPECT_FALSE(audio.hasDevice());

    // Nothing is written at these paths: the silent backend must answer without the files.
    audio.preload("sound/ready.mp3");
    const int a = audio.playEffect("sound/ready.mp3", false, 1.5f, 0.25f, 0.75f);
    const int b = audio.playEffect("sound/other.mp3", true);
    audio.stopEffect(a);
    audio.stopAllEffects();
    audio.unload("sound/ready.mp3");

    EXPECT_NE(a, AudioEngine::INVALID_ID);
    EXPECT_NE(b, AudioEngine::INVALID_ID);
    EXPECT_NE(a, b);

    using Kind = AudioEngine::Request::Kind;
    const auto requests = audio.getRequests();
    // One entry for each of the six calls from preload to unload, in call order. The ASSERT also
    // guards the indexing below.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].kind, Kind::Preload);
    EXPECT_EQ(requests[1].kind, Kind::Play);
    EXPECT_EQ(requests[1].path, "sound/ready.mp3");
    EXPECT_FALSE(requests[1].loop);
    EXPECT_FLOAT_EQ(requests[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(requests[1].pan, 0.25f);
    EXPECT_FLOAT_EQ(requests[1].gain, 0.75f);
    EXPECT_EQ(requests[1].id, a);
    EXPECT_TRUE(requests[2].loop);
    EXPECT_EQ(requests[3].kind, Kind::Stop);
    EXPECT_EQ(requests[3].id, a);
    EXPECT_EQ(requests[4].kind, Kind::StopAll);
    EXPECT_EQ(requests[5].kind, Kind::Unload);
}

} // namespace

// The build's tone for every sound the system names loads on the real device, the names that end in
// ".mp3" included.
TEST_F(AudioEngineTest, EverySoundTheSystemNamesHasAPlaceholderThatLoads) {
    engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setDeviceEnabled(true);
    for (const std::string& sound : soundPaths()) {
        EXPECT_TRUE(audio.preload(sound)) << sound;
        // Unloading at once keeps the loop from holding all the sounds together.
        audio.unload(sound);
    }
}
