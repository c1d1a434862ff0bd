/*
 * Reads the deployment file into a DeploySettings and holds the one copy the program uses. Load
 * checks and returns the settings without making them current; the caller passes them to Install,
 * and Current then hands them out. The helpers throw on a bad value, and the reader that Load runs
 * under turns this into its error result.
 */
#include "services/DeploySettings.h"

#include <stdexcept>

#include "engine/core/DataCheck.h"
#include "engine/core/JsonFile.h"

namespace services {
namespace {

DeploySettings& Installed() {
    // Built on first use, so Current works even before Install and then returns the defaults.
    // Install assigns into this same object, so references taken earlier see the new values, and
    // it should not run while another thread reads them.
    static DeploySettings settings;
    return settings;
}

const std::filesystem::path kRelativeFile = std::filesystem::path("config") / "deploy.json";

using Check = engine::DataCheck;

std::string Text(const nlohmann::json& object, const char* key) {
    auto text = Check::Field(object, key).get<std::string>();
    // An empty string is refused like a missing key, so a blank identifier stops the load instead
    // of reaching the SDK.
    if (text.empty()) throw std::invalid_argument(std::string(key) + " is empty");
    return text;
}

// The game opens these in the browser, which takes only web addresses.
std::string Address(const nlohmann::json& object, const char* key) {
    auto address = Text(object, key);
    // Only the start is compared, and case counts: an address beginning with HTTP in capitals is
    // refused.
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        throw std::invalid_argument(std::string(key) + " is \"" + address +
                                    "\"; it must start with https:// or http://");
    return address;
}

std::map<std::string, std::string> Links(const nlohmann::json& links) {
    std::map<std::string, std::string> read;
    // Looks each value up again by its key so that an error names the link at fault.
    for (const auto& link : links.items()) read[link.key()] = Address(links, link.key().c_str());
    return read;
}

}  // namespace

const DeploySettings& DeploySettings::Current() { return Installed(); }

void DeploySettings::Install(DeploySettings settings) { Installed() = std::move(settings); }

std::filesystem::path DeploySettings::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

std::optional<DeploySettings> DeploySettings::Load(const std::filesystem::path& file, std::string& error) {
    return engine::ReadJsonFile<DeploySettings>(file, error, [](const nlohmann::json& json) {
        DeploySettings settings;
        settings.adSdkKey = Text(json, "adSdkKey");
        const auto& units = Check::Field(json, "adUnits");
        settings.bannerUnitId = Text(units, "banner");
        settings.interstitialUnitId = Text(units, "interstitial");
        settings.appOpenUnitId = Text(units, "appOpen");
        settings.rewardedUnitId = Text(units, "rewarded");
        settings.mrecUnitId = Text(units, "mrec");
        settings.storePagePrefix = Address(json, "storePagePrefix");
        settings.privacyPolicyUrl = Address(json, "privacyPolicyUrl");
        // The links are optional and the map stays empty without them, but one bad address fails
        // the whole load.
        if (json.contains("links")) settings.links = Check::Entry("links", [&] { return Links(json["links"]); });
        // A missing switch means false; one that is present with a non-boolean value throws.
        settings.showDebugLogs = json.value("showDebugLogs", false);
        settings.canShowApOpen = json.value("canShowApOpen", false);
        return settings;
    });
}

}  // namespace services
