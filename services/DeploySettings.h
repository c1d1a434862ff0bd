#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace services {

// The build's deployment settings: ad SDK key and ad-unit identifiers,
// store-page prefix, privacy-policy address, link addresses, the ad service's
// debug-log switch and the initial app-open suppression. Read once at start
// from config/deploy.json or the --config file; none of them lives in code.
struct DeploySettings {
    std::string adSdkKey;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string appOpenUnitId;
    std::string rewardedUnitId;
    std::string mrecUnitId;
    std::string storePagePrefix;
    std::string privacyPolicyUrl;
    std::map<std::string, std::string> links;
    bool showDebugLogs = false;
    bool canShowApOpen = false;

    // The settings of this run (empty until Install).
    static const DeploySettings& Current();
    static void Install(DeploySettings settings);

    // nullopt with `error` set when the file is missing or malformed.
    static std::optional<DeploySettings> Load(const std::filesystem::path& file, std::string& error);
    // The shipped config/deploy.json in the game data (engine::DataRoot).
    static std::filesystem::path DefaultFile();
};

}  // namespace services
