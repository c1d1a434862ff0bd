/*
 * Checks audio sources, the shared listener and the exchangeable backend behind them. Sources
 * play, pause and change volume, the recording backend notes each of these as an event, and the
 * tests compare those events with the state the sources report. Playing time advances only when
 * frames are stepped, so lengths are tested by stepping to just before and just after the expected
 * end. Every test has its own engine as a fixture member, and reading events needs the recording
 * backend to be in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using Kind = engine::RecordingAudioBackend::Kind;

constexpr double kFrame = 1.0 / 60;

class AudioTest : public ::testing::Test {
protected:
    // The clip is looked up by name, and a known name keeps its first length. Adding the same
    // source name twice in a test therefore shares one clip, whatever length the second call
    // gives.
    AudioSource& AddSource(const std::string& name, float clipSeconds) {
        auto& source = scene().CreateObject(name).AddComponent<AudioSource>();
        source.clip = AudioClip::Named(name + "-clip", clipSeconds);
        return source;
    }
    engine::Scene& scene() { return engine::SceneManager::Get().GetActiveScene(); }
    void StepSeconds(double seconds) {
        // Stopping half a frame early keeps rounding in the running sum from adding a frame: for
        // 0.5 s the last step starts at 29/60 and the sum near 30/60 ends the loop, making 30
        // frames.
        for (double t = 0; t < seconds - kFrame / 2; t += kFrame) engine::FrameLoop::Get().Step(kFrame);
    }
    const std::vector<engine::RecordingAudioBackend::Event>& events() {
        // recording() is null while another kind of backend is set, so neither this nor Count may
        // be used then.
        return AudioListener::Get().recording()->events();
    }
    // Matches by object name, so events of several sources with the same name are added together.
    long Count(Kind kind, const std::string& object) {
        return std::ranges::count_if(events(),
                                     [&](const auto& e) { return e.kind == kind && e.sourceObjectName == object; });
    }

    engine::Engine engine;
};

// With the time scale at 0 the clip must still run, so sound follows real frame time. The 0.5 s
// clip is checked at 0.4 s and at 0.6 s.
TEST_F(AudioTest, NonLoopingClipEndsAfterItsLengthEvenWithTimeStopped) {
    AudioSource& source = AddSource("Horn", 0.5f);
    engine::Time::Get().SetTimeScale(0);
    source.Play();
    StepSeconds(0.4);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(source.time(), 0.3f);
    StepSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopingClipPlaysOnAndWraps) {
    AudioSource& source = AddSource("Engine", 0.5f);
    source.loop = true;
    source.Play();
    StepSeconds(1.25);
    EXPECT_TRUE(source.isPlaying());
    // After 1.25 s a 0.5 s clip is in its third round, about 0.25 s in; without wrapping the time
    // would read 1.25.
    EXPECT_LT(source.time(), 0.5f);
}

TEST_F(AudioTest, PlayRestartsTheClip) {
    AudioSource& source = AddSource("Horn", 1);
    source.Play();
    StepSeconds(0.5);
    // Called while the clip is still sounding. The position returns to 0 at once, without a frame
    // in between, and the backend hears of a second Play.
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0);
    EXPECT_EQ(Count(Kind::Play, "Horn"), 2);
}

// The source's own clip is never started, so isPlaying here speaks for the shots alone. The first
// lasts from 0 to 0.5 s and the second from 0.25 to 0.75 s. At 0.6 s the second still sounds, and
// at 0.85 s both are over.
TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioSource& source = AddSource("Ui", 10);
    const auto music = source.clip;
    const auto click = AudioClip::Named("click", 0.5f);
    source.PlayOneShot(click, 0.5f);
    StepSeconds(0.25);
    source.PlayOneShot(click, 0.5f);
    EXPECT_EQ(source.clip, music);
    EXPECT_EQ(Count(Kind::PlayOneShot, "Ui"), 2);
    EXPECT_EQ(Count(Kind::Stop, "Ui"), 0);
    EXPECT_EQ(events().back().clipName, "click");
    EXPECT_FLOAT_EQ(events().back().volume, 0.5f);
    StepSeconds(0.35);
    EXPECT_TRUE(source.isPlaying()) << "the second shot is still sounding";
    StepSeconds(0.25);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
    AudioSource& music = AddSource("Music", 0.5f);
    AudioSource& menu = AddSource("Menu", 0.5f);
    menu.ignoreListenerPause = true;
    music.Play();
    menu.Play();
    AudioListener::Get().SetPause(true);
    EXPECT_EQ(Count(Kind::Pause, "Music"), 1);
    EXPECT_EQ(Count(Kind::Pause, "Menu"), 0);
    // Twice the clip length: the menu runs out while the music keeps its place, and needs its full
    // 0.5 s after the listener resumes.
    StepSeconds(1);
    EXPECT_TRUE(music.isPlaying()) << "held, not finished";
    EXPECT_FALSE(menu.isPlaying());
    AudioListener::Get().SetPause(false);
    EXPECT_EQ(Count(Kind::Resume, "Music"), 1);
    StepSeconds(0.6);
    EXPECT_FALSE(music.isPlaying());
}

// A source's own pause and the listener's are separate holds. Lifting the listener's must neither
// start this source nor send a Resume; only UnPause does.
TEST_F(AudioTest, ListenerResumeLeavesASourcePausedOnItsOwn) {
    AudioSource& music = AddSource("Music", 5);
    music.Play();
    music.Pause();
    AudioListener::Get().SetPause(true);
    AudioListener::Get().SetPause(false);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(Count(Kind::Resume, "Music"), 0);
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(Count(Kind::Resume, "Music"), 1);
}

TEST_F(AudioTest, PlayWhileTheListenerIsPausedStartsHeld) {
    AudioSource& music = AddSource("Music", 0.5f);
    AudioListener::Get().SetPause(true);
    music.Play();
    // The backend is told to pause right after the Play, so a source started under a paused
    // listener stays at 0 until the hold is lifted.
    ASSERT_EQ(events().back().kind, Kind::Pause);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(music.time(), 0);
}

struct VolumeCase {
    float volume;
    float listenerVolume;
    bool ignoreListenerVolume;
    bool mute;
    float expected;
};

// The result is the source volume times the listener volume, 0.8 * 0.5 = 0.4, or the source volume
// alone if the listener is ignored. Mute gives 0 in either case, and 1.5 is cut to 1.
TEST_F(AudioTest, EffectiveVolumeHonoursListenerIgnoreAndMute) {
    const std::vector<VolumeCase> cases{
        {0.8f, 0.5f, false, false, 0.4f}, {0.8f, 0.5f, true, false, 0.8f},  {0.8f, 0.5f, false, true, 0.0f},
        {0.8f, 0.5f, true, true, 0.0f},   {1.0f, 0.0f, false, false, 0.0f}, {1.5f, 1.0f, false, false, 1.0f},
    };
    AudioSource& source = AddSource("Radio", 1);
    for (const auto& c : cases) {
        source.volume = c.volume;
        source.ignoreListenerVolume = c.ignoreListenerVolume;
        source.mute = c.mute;
        AudioListener::Get().SetVolume(c.listenerVolume);
        EXPECT_FLOAT_EQ(source.EffectiveVolume(), c.expected)
            << c.volume << " " << c.listenerVolume << " " << c.ignoreListenerVolume << " " << c.mute;
    }
}

TEST_F(AudioTest, ListenerVolumeReachesPlayingSourcesAtOnce) {
    AudioSource& music = AddSource("Music", 5);
    AudioSource& ui = AddSource("Ui", 5);
    ui.ignoreListenerVolume = true;
    music.Play();
    ui.Play();
    // No frame is stepped, so the event must come from this call. The source that ignores the
    // listener gets none.
    AudioListener::Get().SetVolume(0.25f);
    ASSERT_EQ(Count(Kind::SetVolume, "Music"), 1);
    EXPECT_FLOAT_EQ(events().back().volume, 0.25f);
    EXPECT_EQ(Count(Kind::SetVolume, "Ui"), 0);
    AudioListener::Get().SetVolume(2);
    EXPECT_FLOAT_EQ(AudioListener::Get().volume(), 1);
}

// A volume followed every frame keeps one event per run of settings with the
// latest value, whatever other sources do meanwhile; anything else that
// happens to the source starts a new run.
TEST_F(AudioTest, AVolumeSetEveryFrameKeepsOneEventWithTheLatestValue) {
    AudioSource& engineSound = AddSource("Engine", 5);
    AudioSource& music = AddSource("Music", 5);
    engineSound.Play();
    music.Play();
    auto& recording = *AudioListener::Get().recording();
    // 1200 calls alternate between two sources, so an event can be updated even when it is not the
    // last one in the list.
    for (int frame = 1; frame <= 600; ++frame) {
        recording.SetVolume(engineSound, static_cast<float>(frame) / 600);
        recording.SetVolume(music, 0.5f);
    }
    ASSERT_EQ(Count(Kind::SetVolume, "Engine"), 1);
    EXPECT_EQ(Count(Kind::SetVolume, "Music"), 1);
    // Dereferences the search result, so the source must have a SetVolume event; the ASSERT above
    // makes sure of it.
    const auto volumeOf = [&](const std::string& name) {
        return std::ranges::find_if(
                   events(), [&](const auto& e) { return e.kind == Kind::SetVolume && e.sourceObjectName == name; })
            ->volume;
    };
    EXPECT_FLOAT_EQ(volumeOf("Engine"), 1);

    engineSound.Pause();
    recording.SetVolume(engineSound, 0.25f);
    EXPECT_EQ(Count(Kind::SetVolume, "Engine"), 2);
    EXPECT_EQ(events().back().kind, Kind::SetVolume);
    EXPECT_FLOAT_EQ(events().back().volume, 0.25f);
    // Two Plays, one SetVolume for each source, the Pause, and the SetVolume after it.
    EXPECT_EQ(events().size(), 6u);
}

TEST_F(AudioTest, MutingAPlayingSourceSilencesItNextFrame) {
    AudioSource& music = AddSource("Music", 5);
    music.Play();
    // A plain field, so setting it tells the backend nothing; the next frame notices the change
    // and sends volume 0.
    music.mute = true;
    engine::FrameLoop::Get().Step(kFrame);
    ASSERT_EQ(Count(Kind::SetVolume, "Music"), 1);
    EXPECT_FLOAT_EQ(events().back().volume, 0);
}

TEST_F(AudioTest, OnlyALiveSourcePlaysAndLeavingStopsIt) {
    for (const bool viaObject : {false, true}) {
        SCOPED_TRACE(viaObject ? "object deactivated" : "component disabled");
        // Events are counted by name and both passes use the same one, so the first pass must not
        // leave its events behind.
        AudioListener::Get().recording()->Clear();
        AudioSource& source = AddSource("Siren", 5);
        source.Play();
        if (viaObject)
            source.gameObject().SetActive(false);
        else
            source.SetEnabled(false);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(Count(Kind::Stop, "Siren"), 1);
        source.Play();
        source.PlayOneShot(source.clip);
        EXPECT_FALSE(source.isPlaying());
        // The 1 is the Play from before the source was switched off; the two calls after it must
        // leave no event.
        EXPECT_EQ(Count(Kind::Play, "Siren") + Count(Kind::PlayOneShot, "Siren"), 1);
        scene().Destroy(source.gameObject());
        scene().FlushDestroyed();
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysEveryTimeTheSourceIsEnabled) {
    // The callback fills in the clip and playOnAwake before the source is enabled, so it is
    // already playing when Spawn returns, with no frame stepped.
    engine::GameObject& radio = scene().Spawn("Radio", nullptr, [](engine::GameObject& object) {
        auto& source = object.AddComponent<AudioSource>();
        source.clip = AudioClip::Named("theme", 30);
        source.playOnAwake = true;
    });
    EXPECT_TRUE(radio.GetComponent<AudioSource>()->isPlaying());
    radio.SetActive(false);
    radio.SetActive(true);
    EXPECT_EQ(Count(Kind::Play, "Radio"), 2);
    EXPECT_EQ(events().back().clipName, "theme");
}

TEST_F(AudioTest, NamedClipsAreSharedAndKeepTheirFirstLength) {
    const auto first = AudioClip::Named("coin", 0.3f);
    const auto second = AudioClip::Named("coin", 9);
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(second->length, 0.3f);
}

// recording() depends on the kind of backend: a new recording one is still found, a different one
// gives null.
TEST_F(AudioTest, AnotherBackendReplacesTheRecording) {
    AudioListener::Get().SetBackend(std::make_unique<engine::RecordingAudioBackend>());
    EXPECT_NE(AudioListener::Get().recording(), nullptr);
    // The listener takes ownership of the backend, so the count is kept outside it, in a variable
    // the test can still read.
    struct Counting : engine::AudioBackend {
        explicit Counting(int& plays) : plays(plays) {}
        void Play(const AudioSource&, const AudioClip&, bool, float) override { ++plays; }
        void Stop(const AudioSource&) override {}
        void Pause(const AudioSource&) override {}
        void Resume(const AudioSource&) override {}
        void SetVolume(const AudioSource&, float) override {}
        void ListenerChanged(float, bool) override {}
        int& plays;
    };
    int plays = 0;
    AudioListener::Get().SetBackend(std::make_unique<Counting>(plays));
    EXPECT_EQ(AudioListener::Get().recording(), nullptr);
    AddSource("Horn", 1).Play();
    EXPECT_EQ(plays, 1);
}

}  // namespace
