#pragma once

// The levels the scene figures play, read from the shipped tables so they
// follow the tables as levels are added: the parking levels with the fewest
// and the most hurdles (the first of the fewest, the last of the most) and
// the driving level with the most route points.
struct BenchLevels {
    int simplestParking = 0;
    int heaviestParking = 0;
    int longestDriving = 0;

    static BenchLevels Find();
};
