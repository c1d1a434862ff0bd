// Regenerates the puzzle lots and their difficulty table:
// busline_puzzle_lots [lots file] [difficulty table]
#include <fstream>
#include <iostream>
#include <string>

#include "puzzle/PuzzleLotGenerator.h"
#include "puzzle/PuzzleLotTable.h"

namespace {

constexpr char kDefaultLots[] = BUSLINE_SOURCE_DIR "/assets/puzzle/lots.json";
constexpr char kDefaultTable[] = BUSLINE_SOURCE_DIR "/docs/puzzle-difficulty.tsv";

bool Write(const char* file, const std::string& text) {
    // Binary mode keeps line ends as generated on every platform. A file that cannot be opened
    // leaves the stream failed, so the test after the insertion reports that as well.
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        std::cerr << "busline_puzzle_lots: cannot write " << file << '\n';
        return false;
    }
    std::cout << "wrote " << file << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto lots = puzzle::PuzzleLotGenerator::Generate();
    // Both files come from the same lots. The lots are written first, and if that fails the &&
    // skips the table.
    const bool written = Write(argc > 1 ? argv[1] : kDefaultLots, puzzle::PuzzleLotTable::ToJson(lots)) &&
                         Write(argc > 2 ? argv[2] : kDefaultTable, puzzle::PuzzleLotGenerator::DifficultyTable(lots));
    return written ? 0 : 1;
}
