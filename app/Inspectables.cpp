/*
 * Publishes the game's live state to the engine's inspector as named getters, grouped by the part
 * of the game that owns it. Nothing is read at registration: a getter goes to its static,
 * singleton or service when the inspector calls it, so the value follows the game as scenes come
 * and go. Where the owning menu or ad manager does not exist at that moment, the getter yields an
 * empty InspectValue. The scenario runner's "dump values" walks the same getters.
 */
#include "app/Inspectables.h"

#include "engine/core/Application.h"
#include "engine/core/Inspector.h"
#include "engine/sdk/AdMediation.h"
#include "engine/vehicle/VehicleSettings.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"

namespace app {
namespace {

// Runs the reader on the ad manager and wraps what it returns. With no manager the value is empty,
// so a script can tell a missing manager from a flag that is false. The instance is looked up at
// each call, not captured at registration.
template <class Read>
engine::InspectValue FromAds(Read read) {
    const auto& ads = services::AdsManager::Instance;
    return ads ? engine::InspectValue{read(*ads)} : engine::InspectValue{};
}

void RegisterMenu(engine::Inspector& inspector) {
    using menu::MenuManager;
    inspector.Register("MenuManager.isMenuLoaded", [] { return MenuManager::isMenuLoaded; });
    inspector.Register("MenuManager.IsNext", [] { return MenuManager::IsNext; });
    inspector.Register("MenuManager.LevelNum", [] { return MenuManager::LevelNum; });
    inspector.Register("MenuManager.LevelNum2", [] { return MenuManager::LevelNum2; });
    inspector.Register("MenuManager.ParkingMode", [] { return MenuManager::ParkingMode; });
    inspector.Register("MenuManager.DrivingMode", [] { return MenuManager::DrivingMode; });
    inspector.Register("MenuManager.ParkingJam", [] { return MenuManager::ParkingJam; });
    inspector.Register("MenuManager.currentItemIndex", [] { return MenuManager::currentItemIndex; });
    // Tells whether a menu exists, which the statics above cannot show: they can be read without
    // one.
    inspector.Register("MenuManager.instance", [] { return static_cast<bool>(MenuManager::instance); });
    // Builds a getter for one bool member of the menu. The lambda keeps just the pointer to member
    // and finds the instance when it is called, so it stays usable after the menu object is
    // replaced. With no menu it yields an empty value.
    const auto flag = [](bool MenuManager::*requester) {
        return [requester] {
            const auto& menu = MenuManager::instance;
            return menu ? engine::InspectValue{(*menu).*requester} : engine::InspectValue{};
        };
    };
    inspector.Register("MenuManager.freeCoins", flag(&MenuManager::freeCoins));
    inspector.Register("MenuManager.freeLevel", flag(&MenuManager::freeLevel));
    inspector.Register("MenuManager.freeLevelDriving", flag(&MenuManager::freeLevelDriving));
    inspector.Register("MenuManager.freeCarAd", flag(&MenuManager::freeCarAd));
}

void RegisterAdService(engine::Inspector& inspector) {
    using services::AdsManager;
    inspector.Register("AdsManager.isSmartBannerShowed",
                       [] { return FromAds([](AdsManager& a) { return a.isSmartBannerShowed; }); });
    inspector.Register("AdsManager.ishidingFromOpen",
                       [] { return FromAds([](AdsManager& a) { return a.ishidingFromOpen; }); });
    inspector.Register("AdsManager.canShowApOpen",
                       [] { return FromAds([](AdsManager& a) { return a.canShowApOpen; }); });
    inspector.Register("AdsManager.NotshowApOpen",
                       [] { return FromAds([](AdsManager& a) { return a.NotshowApOpen; }); });
    inspector.Register("AdsManager.retryAttempt", [] { return FromAds([](AdsManager& a) { return a.retryAttempt; }); });
}

void RegisterAdStandIn(engine::Inspector& inspector) {
    using engine::AdKind;
    inspector.Register("Ads.bannerShowing", [] { return engine::AdMediation::Get().bannerShowing(); });
    inspector.Register("Ads.mrecShowing", [] { return engine::AdMediation::Get().mrecShowing(); });
    // With no ad on show this reads as the word "none" rather than as an empty value, so a script
    // can compare against it.
    inspector.Register("Ads.showing", [] {
        const auto kind = engine::AdMediation::Get().showing();
        return std::string(kind ? engine::AdKindName(*kind) : "none");
    });
    // The kind is captured by value, because the loop variable is gone by the time the getter
    // runs.
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
        inspector.Register(std::string("Ads.shows.") + engine::AdKindName(kind),
                           [kind] { return engine::AdMediation::Get().showCount(kind); });
    }
}

void RegisterVehicle(engine::Inspector& inspector) {
    using engine::VehicleSettings;
    // The enum goes out as its number, so reordering its enumerators changes what a script reads
    // here.
    inspector.Register("Vehicle.controlType",
                       [] { return static_cast<int>(VehicleSettings::Get().mobileControlType); });
    inspector.Register("Vehicle.automaticGear", [] { return VehicleSettings::Get().automaticGear; });
    inspector.Register("Vehicle.automaticReverse", [] { return VehicleSettings::Get().automaticReverse; });
    inspector.Register("Vehicle.buttonSensitivity",
                       [] { return static_cast<double>(VehicleSettings::Get().uiButtonSensitivity); });
    inspector.Register("Vehicle.handlingPreset", [] { return VehicleSettings::Get().handlingPreset; });
    inspector.Register("Application.qualityLevel", [] { return engine::Application::Get().qualityLevel(); });
    // The latest entry of the list, or an empty value while there is none; back() on an empty list
    // would be undefined.
    inspector.Register("Application.lastOpenedUrl", [] {
        const auto& urls = engine::Application::Get().openedUrls();
        return urls.empty() ? engine::InspectValue{} : engine::InspectValue{urls.back()};
    });
}

}  // namespace

// The names registered here are the keys scripts use, so renaming one breaks the scripts that read
// it.
void RegisterInspectables() {
    auto& inspector = engine::Inspector::Get();
    RegisterMenu(inspector);
    RegisterAdService(inspector);
    RegisterAdStandIn(inspector);
    RegisterVehicle(inspector);
}

}  // namespace app
