#include "puzzle/PuzzleLotTable.h"

#include <array>
#include <stdexcept>

#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace puzzle {
namespace {

using nlohmann::json;

constexpr char kRelativeFile[] = "assets/puzzle/lots.json";
constexpr char kRelativeMoves[] = "assets/puzzle/moves.md";
constexpr int kIndent = 1;
constexpr std::array<const char*, 4> kEdgeNames{"north", "south", "east", "west"};

const char* EdgeName(LotEdge edge) { return kEdgeNames[static_cast<std::size_t>(edge)]; }

LotEdge EdgeNamed(const std::string& name) {
    for (std::size_t i = 0; i < kEdgeNames.size(); ++i)
        if (name == kEdgeNames[i]) return static_cast<LotEdge>(i);
    throw std::invalid_argument("unknown edge " + name);
}

PuzzleCar Car(const json& j) {
    PuzzleCar car;
    car.kind = j.at("kind").get<std::string>();
    if (car.kind != "car" && car.kind != "van" && car.kind != "bus") throw std::invalid_argument("unknown kind " + car.kind);
    car.column = j.at("column").get<int>();
    car.row = j.at("row").get<int>();
    car.vertical = j.at("vertical").get<bool>();
    car.flipped = j.at("flipped").get<bool>();
    car.paint = j.at("paint").get<int>();
    return car;
}

PuzzleLot Lot(const json& j) {
    PuzzleLot lot;
    lot.index = j.at("index").get<int>();
    lot.columns = j.at("columns").get<int>();
    lot.rows = j.at("rows").get<int>();
    lot.chain = j.at("chain").get<int>();
    for (const json& c : j.at("cars")) lot.cars.push_back(Car(c));
    for (const json& h : j.at("hurdles"))
        lot.hurdles.push_back({EdgeNamed(h.at("edge").get<std::string>()), h.at("from").get<int>(),
                               h.at("to").get<int>(), h.at("speed").get<float>()});
    return lot;
}

json CarJson(const PuzzleCar& car) {
    return {{"kind", car.kind},         {"column", car.column},   {"row", car.row},
            {"vertical", car.vertical}, {"flipped", car.flipped}, {"paint", car.paint}};
}

json LotJson(const PuzzleLot& lot) {
    json cars = json::array();
    for (const PuzzleCar& car : lot.cars) cars.push_back(CarJson(car));
    json hurdles = json::array();
    for (const PuzzleHurdle& h : lot.hurdles)
        hurdles.push_back({{"edge", EdgeName(h.edge)}, {"from", h.from}, {"to", h.to}, {"speed", h.speed}});
    return {{"index", lot.index}, {"columns", lot.columns}, {"rows", lot.rows}, {"chain", lot.chain},
            {"cars", cars},       {"hurdles", hurdles}};
}

}  // namespace

std::vector<PuzzleLot> PuzzleLotTable::Load(const std::filesystem::path& file, std::string& error) {
    auto lots = engine::ReadJsonFile<std::vector<PuzzleLot>>(file, error, [](const json& document) {
        std::vector<PuzzleLot> read;
        for (const json& j : document.at("lots")) read.push_back(Lot(j));
        return read;
    });
    return lots ? *lots : std::vector<PuzzleLot>{};
}

std::string PuzzleLotTable::ToJson(const std::vector<PuzzleLot>& lots) {
    json list = json::array();
    for (const PuzzleLot& lot : lots) list.push_back(LotJson(lot));
    return json{{"lots", list}}.dump(kIndent) + "\n";
}

std::filesystem::path PuzzleLotTable::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

std::shared_ptr<const std::vector<PuzzleLot>> PuzzleLotTable::Kept(std::string& error) {
    static engine::KeptFile<std::vector<PuzzleLot>> kept;
    return kept.Get(DefaultFile(), error, Load);
}
std::filesystem::path PuzzleLotTable::MovesFile() { return engine::FindDataFile(kRelativeMoves); }

}  // namespace puzzle
