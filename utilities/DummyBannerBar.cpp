/*
 * Marks its object on start to outlive scene loads.
 */
#include "utilities/DummyBannerBar.h"

#include "engine/core/SceneManager.h"

namespace utilities {

void DummyBannerBar::Start() { engine::SceneManager::Get().DontDestroyOnLoad(gameObject()); }

}  // namespace utilities
