#pragma once

// The game's scene figures (scene_bench.cpp) and its GL frames
// (frontend_bench.cpp). Registered from main, once the program's statics are
// made: naming them reads the level tables.
void RegisterSceneBenchmarks();
void RegisterGlFrameBenchmarks();
