/*
 * Tests sounds and music against a device that makes no noise and only records what it was told.
 * Calls go to Audio, which passes volumes, pans and stops on to Speaker, and the tests read
 * Speaker's fields. Changes to something already playing are checked after a Step or Play, which
 * gives the engine a frame to pass them on.
 */
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"
#include "support/faults.h"

namespace ct {
namespace {

constexpr std::string_view kSound = "ui_wash_dishes", kMusic = "bgm_venice";

/// Remembers what the newest sound and the music are set to.
struct Speaker : platform::AudioDevice {
    platform::Voice Play(const std::filesystem::path&, float volume, float pan, bool) override
    {
        // Voices are numbered from 1 in the order they start, so the count is also the newest
        // voice's handle.
        SetVoice(++Played, volume, pan);
        return Played;
    }
    void SetVoice(platform::Voice, float volume, float pan) override { std::tie(Volume, Pan) = std::pair(volume, pan); }
    void Stop(platform::Voice) override { ++Stopped; }
    void PlayMusic(const std::filesystem::path&, bool) override { HasMusic = true; }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }
    void StopMusic() override { HasMusic = false; }
    void SetPaused(bool paused) override { IsPaused = paused; }

    int Played = 0, Stopped = 0;
    // Volumes start at -1, which cannot be confused with a real volume of 0.
    float Volume = -1, Pan = 0, MusicVolume = -1;
    bool HasMusic = false, IsPaused = false;
};

struct AudioTest : EngineTest {
    // The machine owns the device, and the reference stays good while the machine keeps it. The
    // base fixture is built first, so the machine exists by now.
    Speaker& speaker = static_cast<Speaker&>(*(machine->audio = std::make_unique<Speaker>()));
};

TEST_F(AudioTest, ASoundPlaysForItsBakedLengthUnlessStopped)
{
    // Two requests with no frame between them must start one voice.
    Audio::PlaySound(kSound);
    Audio::PlaySound(kSound);
    EXPECT_EQ(speaker.Played, 1);
    // Stops 0.1 seconds before the end, so the next 0.2 seconds carry it past.
    Play(Audio::Length(kSound).value() - 0.1);
    EXPECT_TRUE(Audio::IsSoundPlaying(kSound));
    Play(0.2);
    EXPECT_FALSE(Audio::IsSoundPlaying(kSound));

    Audio::PlaySound(kSound);
    Audio::PlaySound("ui_click");
    Audio::StopSound(kSound);
    EXPECT_EQ(speaker.Stopped, 1);
    EXPECT_FALSE(Audio::IsSoundPlaying(kSound));
    EXPECT_TRUE(Audio::IsSoundPlaying("ui_click"));
}

TEST_F(AudioTest, APlacedSoundFollowsTheListenerAndOutlivesItsSource)
{
    const Ref<Node> camera = Node::Create("Camera"), sink = Node::Create("Sink");
    Audio::SetListener(camera);
    // Fifteen units to the left gives half volume under the linear rolloff and a negative pan.
    sink->Position = {-15, 0};
    Audio::PlaySound(kSound, sink, Rolloff::Linear);
    EXPECT_NEAR(speaker.Volume, 0.5, 0.01);
    EXPECT_LT(speaker.Pan, 0);

    // The sound keeps its last place once the source is gone. The listener at x = 40 is 55 units
    // from it and hears nothing, and at one unit away hears it in full.
    sink->DestroyImmediately();
    camera->Position = {40, 0};
    Step();
    EXPECT_EQ(speaker.Volume, 0);
    camera->Position = {-15, 1};
    Step();
    EXPECT_EQ(speaker.Volume, 1);
}

TEST_F(AudioTest, MusicFadesInAndOutAndWaitsWhileSuspended)
{
    float announced = 0;
    Audio::MusicPlayed().Connect(
        Node::Create("Conductor"), [&](std::string_view, float length) { announced = length; });
    Audio::PlayMusic(kMusic, 2);
    EXPECT_GE(announced, 60);
    Play(1);
    EXPECT_NEAR(speaker.MusicVolume, 0.5, 0.03);

    engine.Suspend();
    EXPECT_TRUE(speaker.IsPaused);
    engine.Resume();
    // One huge step ends the fade-in, so the fade-out below starts from full volume: after 1.5 of
    // 2 seconds a quarter is left, and 0.6 more seconds end it.
    engine.Step(3600);
    EXPECT_FALSE(speaker.IsPaused);

    Audio::FadeOutMusic(2);
    Play(1.5);
    EXPECT_TRUE(Audio::IsMusicPlaying(kMusic));
    EXPECT_NEAR(speaker.MusicVolume, 0.25, 0.03);
    Play(0.6);
    EXPECT_FALSE(Audio::IsMusicPlaying(kMusic));
    EXPECT_FALSE(speaker.HasMusic);
}

TEST_F(AudioTest, TheTwoMutesAreSeparateAndReachWhatAlreadyPlays)
{
    Audio::SetSoundMuted(true);
    // A muted sound is still started, at volume 0, which is why lifting the mute can bring it up
    // to 1.
    Audio::PlaySound(kSound);
    Audio::PlayMusic(kMusic);
    EXPECT_EQ(std::pair(speaker.Volume, speaker.MusicVolume), std::pair(0.f, 1.f));
    Audio::SetSoundMuted(false);
    Audio::SetMusicMuted(true);
    Step();
    EXPECT_EQ(std::pair(speaker.Volume, speaker.MusicVolume), std::pair(1.f, 0.f));
    EXPECT_TRUE(Audio::IsMusicPlaying(kMusic));
}

TEST_F(AudioTest, AnUnknownNameIsAFault)
{
    ExpectedFaults faults;
    Audio::PlaySound("../kazoo");
    // Exactly one fault is expected, and nothing may have reached the device.
    EXPECT_THAT(faults.Messages, testing::ElementsAre(testing::HasSubstr("kazoo")));
    EXPECT_EQ(speaker.Played, 0);
}

} // namespace
} // namespace ct
