#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// What each fuzz target does with one input; shared by the libFuzzer
// programs and the regression test that replays every kept crasher.
// Each must return normally for any input.
void PrefsStoreFile(const std::uint8_t* data, std::size_t size);  // the bytes as prefs.sqlite
void ScenarioText(const std::uint8_t* data, std::size_t size);    // the bytes as a scenario
void DataFile(const std::uint8_t* data, std::size_t size);        // the bytes as every shipped data file
// The bytes as SaveData/MyData.txt, loaded for a garage of 1 to 8 buses
// (the first byte); the record loaded must cover every bus and save and
// read back unchanged.
void SaveFile(const std::uint8_t* data, std::size_t size);
// The puzzle's stored level order: the first byte sets the lots in the
// scene (1 to 8), the second the stored position, the rest is the stored
// text. Every start must play one of the lots, keep each lot once, and
// leave an order that reads back whole.
void PuzzleOrder(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
