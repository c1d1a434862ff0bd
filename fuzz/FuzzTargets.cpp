#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/ScenarioParser.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/vehicle/BusTable.h"
#include "menu/MenuAssets.h"
#include "parking/ParkingLevelTable.h"
#include "shell/DeploySettings.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied for every input.
const fs::path& Scratch() {
    static const fs::path folder = fs::temp_directory_path() / ("busline-fuzz-" + std::to_string(::getpid()));
    return folder;
}

fs::path WriteInput(const std::uint8_t* data, std::size_t size, const char* name) {
    std::error_code ignored;
    fs::remove_all(Scratch(), ignored);
    fs::create_directories(Scratch());
    const fs::path file = Scratch() / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace

void PrefsStoreFile(const std::uint8_t* data, std::size_t size) {
    const fs::path file = WriteInput(data, size, "prefs.sqlite");
    engine::Log log({}, false);
    engine::PrefsStore store(file, log);
    for (const auto& key : store.Keys()) store.SetString(key + "!", store.GetString(key));
    store.Commit();
}

void ScenarioText(const std::uint8_t* data, std::size_t size) {
    app::ScenarioParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
}

void DataFile(const std::uint8_t* data, std::size_t size) {
    // The menu's loader writes its refusal to the running engine's log.
    static engine::Engine engine;
    const fs::path file = WriteInput(data, size, "data.json");
    std::string error;
    engine::BusTable::Load(file, error);
    parking::ParkingLevelTable::Load(file, error);
    shell::DeploySettings::Load(file, error);
    menu::MenuAssets::Load(file);
    engine::Log::Get().Clear();
}

}  // namespace fuzz
