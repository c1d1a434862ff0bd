/*
 * Publishes itself before testing the memory size, so other code can read islow_end on any device.
 * The flag stays false unless the size is in range: 2999 MB matches, 3000 does not.
 */
#include "utilities/LowEndChecker.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace utilities {

engine::Ref<LowEndChecker> LowEndChecker::instance;

void LowEndChecker::OnEnable() {
    instance = this;
    if (!IsLowEnd(engine::Device::Get().systemMemorySize())) return;
    if (_Traffice_spawner) _Traffice_spawner->SetActive(false);
    if (_trafficSystem) _trafficSystem->SetActive(false);
    if (_camera) _camera->farClipPlane = kLowEndFarClip;
    islow_end = true;
}

}  // namespace utilities
