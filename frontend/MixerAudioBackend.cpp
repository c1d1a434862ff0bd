/*
 * Turns play, stop, pause and volume calls for a source into SDL_mixer channel calls, with voices_
 * recording which channel carries whose sound. Play gets its samples from ChunkFor, which
 * synthesizes them per clip name and pitch step and keeps them in sounds_ until destruction.
 * SDL_mixer reuses a channel once it falls silent, so finished voices are dropped before a new
 * channel is taken. LateStep restarts looping voices whose pitch has moved to another step.
 */
#include "frontend/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "frontend/ClipSynth.h"

namespace frontend {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kLoopForever = -1;
constexpr float kStepsPerOctave = 12;

int PitchStep(float pitch) {
    return static_cast<int>(std::lround(std::log2(std::max(pitch, 0.05f)) * kStepsPerOctave));
}
float PitchOf(int step) { return std::exp2(static_cast<float>(step) / kStepsPerOctave); }
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Get().Write(std::string("[Audio] no audio, running silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
        engine::Log::Get().Write(std::string("[Audio] no audio device, running silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may open at another rate or channel count than asked for, and Mix_QuickLoad_RAW
    // converts nothing, so clips are made to what was really opened.
    Mix_QuerySpec(&sampleRate_, &format, &channels_);
    Mix_AllocateChannels(kMixChannels);
    open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Channels stop before their chunks are freed, and the sample vectors outlive both, since
    // members are destroyed after this body.
    Mix_HaltChannel(kAnyChannel);
    for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::string& clip, float seconds, int pitchStep) {
    auto& sound = sounds_[{clip, pitchStep}];
    if (sound) return sound->chunk;
    sound = std::make_unique<Sound>();
    sound->samples = ClipSynth::Make(clip, seconds, PitchOf(pitchStep), sampleRate_, channels_);
    // The chunk points into samples without copying them, so that vector must stay unchanged while
    // the chunk exists.
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                     static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
    return sound->chunk;
}

// A channel that went quiet by itself may be handed to another sound next.
void MixerAudioBackend::ForgetFinished() {
    // Paused channels still count as playing, so their voices stay and can be resumed.
    std::erase_if(voices_, [](const Voice& v) { return !Mix_Playing(v.channel); });
}

template <class Action>
void MixerAudioBackend::ForEachChannel(const engine::AudioSource& source, Action action) {
    for (auto& voice : voices_)
        if (voice.source == &source) action(voice);
}

void MixerAudioBackend::Play(const engine::AudioSource& source, const engine::AudioClip& clip, bool oneShot,
                             float volume) {
    if (!open_) return;
    ForgetFinished();
    const bool looping = !oneShot && source.loop;
    // Replaces everything the source was playing, one-shots included, while a one-shot adds to it.
    if (!oneShot) Stop(source);
    const int step = PitchStep(source.pitch);
    Mix_Chunk* chunk = ChunkFor(clip.name, clip.length, step);
    const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, looping ? kLoopForever : 0) : kAnyChannel;
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(volume));
    voices_.push_back({&source, engine::Ref<const engine::AudioSource>(&source), channel, clip.name, clip.length, step,
                       looping, volume});
}

void MixerAudioBackend::Stop(const engine::AudioSource& source) {
    if (!open_) return;
    ForEachChannel(source, [](Voice& v) { Mix_HaltChannel(v.channel); });
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

void MixerAudioBackend::Pause(const engine::AudioSource& source) {
    ForEachChannel(source, [](Voice& v) { Mix_Pause(v.channel); });
}

void MixerAudioBackend::Resume(const engine::AudioSource& source) {
    ForEachChannel(source, [](Voice& v) { Mix_Resume(v.channel); });
}

void MixerAudioBackend::SetVolume(const engine::AudioSource& source, float volume) {
    ForEachChannel(source, [volume](Voice& v) {
        v.volume = volume;
        Mix_Volume(v.channel, MixVolume(volume));
    });
}

// Every source is re-volumed and paused one by one as the listener changes,
// so the mixer's own master stays at full.
void MixerAudioBackend::ListenerChanged(float, bool) {}

void MixerAudioBackend::LateStep() {
    if (!open_) return;
    for (auto& voice : voices_) {
        const auto* source = voice.alive.get();
        if (!voice.looping || !source) continue;
        const int step = PitchStep(source->pitch);
        if (step == voice.pitchStep) continue;
        // Recorded even if no chunk comes back, so a failed swap is not tried again every frame.
        voice.pitchStep = step;
        // Mix_PlayChannel clears the pause, so it is read first and put back after the swap.
        const bool paused = Mix_Paused(voice.channel) != 0;
        if (Mix_Chunk* chunk = ChunkFor(voice.clip, voice.seconds, step))
            Mix_PlayChannel(voice.channel, chunk, kLoopForever);
        Mix_Volume(voice.channel, MixVolume(voice.volume));
        if (paused) Mix_Pause(voice.channel);
    }
}

}  // namespace frontend
