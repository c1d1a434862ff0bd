/*
 * Finds the banner's object among those kept across scene loads, or builds one in the given scene
 * when there is none.
 */
#include "menu/BannerBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/RectTransform.h"
#include "utilities/DummyBannerBar.h"

namespace menu {

engine::GameObject& BannerBar::Place(engine::Scene& scene) {
    if (auto* kept = engine::SceneManager::Get().persistentScene().Find(kName)) return *kept;
    auto& bar = scene.CreateObject(kName);
    auto& zone = bar.AddComponent<engine::RectTransform>();
    // With anchors and pivot on the same corner, the fixed size extends left and down from it.
    zone.anchorMin = zone.anchorMax = zone.pivot = {1, 1};
    zone.sizeDelta = engine::BannerSlot::kBannerSize;
    bar.AddComponent<utilities::DummyBannerBar>();
    return bar;
}

}  // namespace menu
