/*
 * Synthesises a sound from words found in its name. PickVoice chooses a Voice, a function from
 * time to a level of about -1 to 1, and Make samples it once per frame, limits it, scales it to 16
 * bits and copies it to each channel. Results are repeatable: even the noise starts from a fixed
 * seed.
 */
#include "frontend/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace frontend {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kMaxSeconds = 8;
constexpr float kMinSeconds = 0.05f;
// Full level is 30% of the 16-bit range, about 9830, which leaves headroom when several clips are
// mixed.
constexpr float kAmplitude = 0.3f * 32767;
constexpr float kEngineHz = 55;
constexpr float kHornHz = 370;
constexpr float kHornSecondHz = 466;
// The garage's horn set: each bus kind's two-tone horn, lower for bigger buses.
struct HornTones {
    const char* word;
    float low;
    float high;
};
constexpr HornTones kHornSet[] = {{"horn_mini", 523, 659},
                                  {"horn_city", 370, 466},
                                  {"horn_coach", 311, 392},
                                  {"horn_double", 262, 330},
                                  {"horn_truck", 185, 233}};
constexpr float kBeepHz = 1000;
constexpr float kClickHz = 1800;
constexpr float kCoinHz = 988;
constexpr float kCoinSecondHz = 1319;
constexpr float kAlarmLowHz = 700;
constexpr float kAlarmHighHz = 950;
constexpr float kToneHz = 440;
constexpr float kVictoryNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
constexpr float kMusicNotes[] = {261.63f, 329.63f, 392.0f, 329.63f, 293.66f, 349.23f, 440.0f, 349.23f};
constexpr float kNoteSeconds = 0.25f;

using Voice = std::function<float(float t, float seconds)>;

// Only `name` is lower-cased, so `word` must already be in lower case.
bool Has(std::string_view name, std::string_view word) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

float Sine(float hz, float t) { return std::sin(kTwoPi * hz * t); }
float Square(float hz, float t) { return Sine(hz, t) >= 0 ? 1.0f : -1.0f; }
float Decay(float t, float rate) { return std::exp(-t * rate); }

// Whole cycles in the clip, so a loop joins up.
float LoopHz(float hz, float seconds) { return std::max(1.0f, std::round(hz * seconds)) / seconds; }

// A linear congruential step that relies on unsigned wrap-around. The low 8 bits, the least random
// ones, are dropped; the other 24 fit a float exactly and map to -1 up to just below 1.
float Noise(unsigned& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
}

// The first matching word wins, so the order of the tests matters: "engine_button" is an engine,
// not a click. Only the engine voice uses `pitch`.
Voice PickVoice(std::string_view name, float pitch) {
    if (Has(name, "engine")) {
        return [pitch](float t, float s) {
            // In a 1.01 second clip 55 Hz would make 55.55 cycles; it is rounded to 56, about 55.4
            // Hz. The multiples at 2 and 3 times that then also fit whole cycles.
            const float hz = LoopHz(kEngineHz * pitch, s);
            return 0.6f * Sine(hz, t) + 0.3f * Sine(2 * hz, t) + 0.15f * Square(3 * hz, t);
        };
    }
    if (Has(name, "reverse") || Has(name, "beep"))
        return [](float t, float) { return std::fmod(t, 1.0f) < 0.5f ? Sine(kBeepHz, t) : 0.0f; };
    if (Has(name, "horn")) {
        // The general pair serves any horn whose name holds none of the words in kHornSet.
        HornTones tones{"horn", kHornHz, kHornSecondHz};
        for (const HornTones& kind : kHornSet)
            if (Has(name, kind.word)) tones = kind;
        return [tones](float t, float) { return 0.5f * (Square(tones.low, t) + Square(tones.high, t)); };
    }
    if (Has(name, "alarm"))
        return [](float t, float) { return Square(std::fmod(t, 0.5f) < 0.25f ? kAlarmLowHz : kAlarmHighHz, t) * 0.6f; };
    if (Has(name, "victory") || Has(name, "win") || Has(name, "complete")) {
        return [](float t, float) {
            // Held at the last note once the tune is through: t = 0.6 gives note 2, while t = 1.3
            // would give 5 and becomes 3.
            const auto note = std::min<std::size_t>(static_cast<std::size_t>(t / kNoteSeconds),
                                                    std::size(kVictoryNotes) - 1);
            return Sine(kVictoryNotes[note], t) * Decay(std::fmod(t, kNoteSeconds), 3);
        };
    }
    if (Has(name, "cheer") || Has(name, "crowd")) {
        // Shared through a pointer because the lambda's call operator is const, yet each sample
        // must advance the noise state.
        auto state = std::make_shared<unsigned>(1u);
        return [state](float t, float s) { return Noise(*state) * 0.5f * std::sin(std::numbers::pi_v<float> * t / s); };
    }
    if (Has(name, "coin"))
        return [](float t, float) { return Sine(t < 0.08f ? kCoinHz : kCoinSecondHz, t) * Decay(t, 6); };
    if (Has(name, "click") || Has(name, "button") || Has(name, "gear"))
        return [](float t, float) { return Sine(kClickHz, t) * Decay(t, 60); };
    if (Has(name, "music")) {
        return [](float t, float) {
            // Wraps round, so the eight notes repeat every 2 seconds.
            const auto note = static_cast<std::size_t>(t / kNoteSeconds) % std::size(kMusicNotes);
            return 0.5f * Sine(kMusicNotes[note], t) * Decay(std::fmod(t, kNoteSeconds), 4);
        };
    }
    // The factor drops below 1 in the last 0.05 seconds, fading the tone out instead of cutting it
    // off with a click.
    return [](float t, float s) { return Sine(kToneHz, t) * std::min(1.0f, (s - t) * 20); };
}

}  // namespace

std::vector<std::int16_t> ClipSynth::Make(std::string_view name, float seconds, float pitch, int sampleRate,
                                          int channels) {
    // Done before anything uses the length, so the buffer, the fades and the engine's whole cycles
    // agree on it. A request for 20 seconds yields 8.
    seconds = std::clamp(seconds, kMinSeconds, kMaxSeconds);
    const Voice voice = PickVoice(name, pitch);
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Limited before scaling: the engine's parts can add up to 1.05.
        const auto value = static_cast<std::int16_t>(std::clamp(voice(t, seconds), -1.0f, 1.0f) * kAmplitude);
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
    }
    return samples;
}

}  // namespace frontend
