#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Ref.h"
#include "services/AdsManager.h"

namespace services {

// The reaches every controller makes: the key-value store, the ad service
// (absent where a scene runs without one, as in a test's bare scene), and
// showing or hiding an object that may already be gone.
inline engine::PrefsStore& Prefs() { return engine::PrefsStore::Get(); }

inline AdsManager* Ads() { return AdsManager::Instance.get(); }

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace services
