/*
 * Turns the lot file into checked PuzzleLot values and back into text. Load hands the parsed
 * document down through Lot to Car, Hurdle and Wall, and whichever of them meets a bad value
 * throws, which ends the whole load: one bad lot leaves the caller an empty list, not a shorter
 * one. ToJson goes the other way through LotJson and CarJson with the same keys, so a field added
 * on one side needs its twin on the other.
 */
#include "puzzle/PuzzleLotTable.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/DataCheck.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"
#include "puzzle/LotGrid.h"
#include "puzzle/PuzzleMeshes.h"

namespace puzzle {
namespace {

using nlohmann::json;
using Check = engine::DataCheck;

constexpr char kRelativeFile[] = "assets/puzzle/lots.json";
constexpr int kIndent = 1;
// Bounds no playable lot comes near: past them a lot cannot be shown on a
// phone screen or started quickly.
constexpr std::size_t kMaxLots = 1000;
constexpr int kMaxCells = 30;
constexpr std::size_t kMaxCars = 200;
constexpr std::size_t kMaxHurdles = 16;
constexpr std::size_t kMaxWalls = 64;
constexpr float kMaxHurdleSpeed = 20;  // m/s
// Indexed by the value of LotEdge in both directions, so the names must stand in the enum's order.
constexpr std::array<const char*, 4> kEdgeNames{"north", "south", "east", "west"};

const char* EdgeName(LotEdge edge) { return kEdgeNames[static_cast<std::size_t>(edge)]; }

LotEdge EdgeNamed(const std::string& name) {
    for (std::size_t i = 0; i < kEdgeNames.size(); ++i)
        if (name == kEdgeNames[i]) return static_cast<LotEdge>(i);
    throw std::invalid_argument("unknown edge " + name);
}

PuzzleCar Car(const json& j) {
    PuzzleCar car;
    car.kind = Check::Field(j, "kind").get<std::string>();
    if (car.kind != "car" && car.kind != "van" && car.kind != "bus")
        throw std::invalid_argument("unknown kind " + car.kind);
    // The lot's own size is not known here, so this only bounds the number: column 12 of a lot 6
    // wide passes and is refused later by CheckCarsFit.
    car.column = Check::Int(j, "column", 0, kMaxCells - 1);
    car.row = Check::Int(j, "row", 0, kMaxCells - 1);
    car.vertical = Check::Field(j, "vertical").get<bool>();
    car.flipped = Check::Field(j, "flipped").get<bool>();
    car.paint = Check::Int(j, "paint", 0, PuzzleMeshes::kPaintCount - 1);
    return car;
}

int EdgeCells(const PuzzleLot& lot, LotEdge edge) {
    return edge == LotEdge::North || edge == LotEdge::South ? lot.columns : lot.rows;
}

// A cart patrols between two cells of its edge's own length.
PuzzleHurdle Hurdle(const json& j, const PuzzleLot& lot) {
    const LotEdge edge = EdgeNamed(Check::Field(j, "edge").get<std::string>());
    const int cells = EdgeCells(lot, edge);
    // The two ends are bounded separately, so a cart may run from 5 to 2; on a north edge of 6
    // columns both lie in 0 to 5.
    return {edge, Check::Int(j, "from", 0, cells - 1), Check::Int(j, "to", 0, cells - 1),
            Check::Positive(j, "speed", kMaxHurdleSpeed)};
}

// A wall runs over cells of its own edge, from its first to its last.
PuzzleWall Wall(const json& j, const PuzzleLot& lot) {
    const LotEdge edge = EdgeNamed(Check::Field(j, "edge").get<std::string>());
    // The first cell is the lower bound of the last, so a wall covers at least one cell: from 3 on
    // an edge of 6 allows an end at 3, 4 or 5.
    const int from = Check::Int(j, "from", 0, EdgeCells(lot, edge) - 1);
    return {edge, from, Check::Int(j, "to", from, EdgeCells(lot, edge) - 1)};
}

// Every car must stand inside the lot on cells of its own: one that cannot
// would make the lot impossible to empty.
void CheckCarsFit(const PuzzleLot& lot) {
    LotGrid grid(lot.columns, lot.rows);
    for (std::size_t i = 0; i < lot.cars.size(); ++i)
        if (!grid.Place(lot.cars[i], static_cast<int>(i)))
            throw std::invalid_argument(fmt::format("car {} leaves the lot or overlaps another car", i));
}

PuzzleLot Lot(const json& j, int position) {
    PuzzleLot lot;
    // The lot's name in the scene and in the stored level order is its place in the list.
    lot.index = Check::Int(j, "index", position, position);
    // Order matters from here: hurdles and walls are measured against columns and rows, and the
    // chain is bounded by totalCars(), so each must be read after what it depends on.
    lot.columns = Check::Int(j, "columns", 1, kMaxCells);
    lot.rows = Check::Int(j, "rows", 1, kMaxCells);
    lot.cars = Check::Entries(Check::Items(j, "cars", 1, kMaxCars), "car", Car);
    lot.chain = Check::Int(j, "chain", 1, lot.totalCars());
    lot.hurdles = Check::Entries(Check::Items(j, "hurdles", 0, kMaxHurdles), "hurdle",
                                 [&](const json& h) { return Hurdle(h, lot); });
    lot.walls = Check::Entries(Check::Items(j, "walls", 0, kMaxWalls), "wall",
                               [&](const json& w) { return Wall(w, lot); });
    CheckCarsFit(lot);
    return lot;
}

json CarJson(const PuzzleCar& car) {
    return {{"kind", car.kind},         {"column", car.column},   {"row", car.row},
            {"vertical", car.vertical}, {"flipped", car.flipped}, {"paint", car.paint}};
}

json LotJson(const PuzzleLot& lot) {
    json cars = json::array();
    for (const PuzzleCar& car : lot.cars) cars.push_back(CarJson(car));
    // Starting from an array makes a lot without hurdles write [] where a default json value would
    // write null.
    json hurdles = json::array();
    for (const PuzzleHurdle& h : lot.hurdles)
        hurdles.push_back({{"edge", EdgeName(h.edge)}, {"from", h.from}, {"to", h.to}, {"speed", h.speed}});
    json walls = json::array();
    for (const PuzzleWall& w : lot.walls) walls.push_back({{"edge", EdgeName(w.edge)}, {"from", w.from}, {"to", w.to}});
    return {{"index", lot.index}, {"columns", lot.columns}, {"rows", lot.rows}, {"chain", lot.chain},
            {"cars", cars},       {"hurdles", hurdles},     {"walls", walls}};
}

}  // namespace

std::vector<PuzzleLot> PuzzleLotTable::Load(const std::filesystem::path& file, std::string& error) {
    auto lots = engine::ReadJsonFile<std::vector<PuzzleLot>>(file, error, [](const json& document) {
        const json& list = Check::Items(document, "lots", 1, kMaxLots);
        int position = 0;
        // The counter gives the first lot index 0, the second 1 and so on, so a lot moved in the
        // file without renumbering is refused.
        return Check::Entries(list, "lot", [&](const json& j) { return Lot(j, position++); });
    });
    return lots ? *lots : std::vector<PuzzleLot>{};
}

std::string PuzzleLotTable::ToJson(const std::vector<PuzzleLot>& lots) {
    json list = json::array();
    for (const PuzzleLot& lot : lots) list.push_back(LotJson(lot));
    // Object keys come out in alphabetical order whatever their order in LotJson, so the same lots
    // give the same text.
    return json{{"lots", list}}.dump(kIndent) + "\n";
}

std::filesystem::path PuzzleLotTable::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

std::shared_ptr<const std::vector<PuzzleLot>> PuzzleLotTable::Kept(std::string& error) {
    static engine::KeptFile<std::vector<PuzzleLot>> kept;
    return kept.Get(DefaultFile(), error, Load);
}

}  // namespace puzzle
