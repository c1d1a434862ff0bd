#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

// Makes a clip's samples from its name, so the game needs no sound files:
// click, horn, engine (a rumble whose pitch follows the playback rate),
// reverse beep, alarm, victory, cheer, coin, gear, music, and a plain tone
// for any other name. Interleaved signed 16-bit samples; loops are whole
// cycles long so they repeat without a click.
class ClipSynth {
public:
    static std::vector<std::int16_t> Make(std::string_view name, float seconds, float pitch, int sampleRate,
                                          int channels);
};

}  // namespace frontend
