/*
 * Start publishes the instance; a review request then raises a flag on the ads manager, if there
 * is one.
 */
#include "utilities/RManager.h"

#include "services/AdsManager.h"

namespace utilities {

engine::Ref<RManager> RManager::instance;

void RManager::Start() { instance = this; }

void RManager::show_review() {
    if (auto* ads = services::AdsManager::Instance.get()) ads->NotshowApOpen = true;
}

}  // namespace utilities
