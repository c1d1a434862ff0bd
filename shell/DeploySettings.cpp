/*
 * Reads the deployment settings from a JSON file and keeps one copy for the whole process. Load
 * only returns what it parsed; Install puts it in place for Current, which gives
 * default-constructed settings until then.
 */
#include "shell/DeploySettings.h"

#include "engine/core/JsonFile.h"

namespace shell {
namespace {

// Built on first use, so it is ready however early a caller asks.
DeploySettings& Installed() {
    static DeploySettings settings;
    return settings;
}

const std::filesystem::path kRelativeFile = std::filesystem::path("config") / "deploy.json";

}  // namespace

// Refers to the one shared object, so a later Install also changes what earlier callers see
// through it.
const DeploySettings& DeploySettings::Current() { return Installed(); }

void DeploySettings::Install(DeploySettings settings) { Installed() = std::move(settings); }

std::filesystem::path DeploySettings::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

std::optional<DeploySettings> DeploySettings::Load(const std::filesystem::path& file, std::string& error) {
    return engine::ReadJsonFile<DeploySettings>(file, error, [](const nlohmann::json& json) {
        DeploySettings settings;
        settings.adSdkKey = json.at("adSdkKey").get<std::string>();
        const auto& units = json.at("adUnits");
        settings.bannerUnitId = units.at("banner").get<std::string>();
        settings.interstitialUnitId = units.at("interstitial").get<std::string>();
        settings.appOpenUnitId = units.at("appOpen").get<std::string>();
        settings.rewardedUnitId = units.at("rewarded").get<std::string>();
        settings.mrecUnitId = units.at("mrec").get<std::string>();
        settings.storePagePrefix = json.at("storePagePrefix").get<std::string>();
        settings.privacyPolicyUrl = json.at("privacyPolicyUrl").get<std::string>();
        // The keys read with at() are required and throw when absent; these three fall back to a
        // default, though a value of the wrong type still throws.
        settings.links = json.value("links", std::map<std::string, std::string>{});
        settings.showDebugLogs = json.value("showDebugLogs", false);
        settings.canShowApOpen = json.value("canShowApOpen", false);
        return settings;
    });
}

}  // namespace shell
