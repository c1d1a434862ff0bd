#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// What each fuzz target does with one input; shared by the libFuzzer
// programs and the regression test that replays every kept crasher.
// Each must return normally for any input.
void PrefsStoreFile(const std::uint8_t* data, std::size_t size);  // the bytes as prefs.sqlite
void ScenarioText(const std::uint8_t* data, std::size_t size);  // the bytes as a scenario
void DataFile(const std::uint8_t* data, std::size_t size);  // the bytes as every shipped data file

}  // namespace fuzz
