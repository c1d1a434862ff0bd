/*
 * Sets the emission of the parent part's material to glow when this object is enabled and clears
 * it when disabled; without a parent or renderer nothing happens.
 */
#include "driving/LampLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace driving {

void LampLight::OnEnable() { Light(glow); }

void LampLight::OnDisable() { Light(engine::Color::clear()); }

void LampLight::Light(engine::Color emission) {
    engine::GameObject* part = gameObject().parent();
    auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer) renderer->material.emission = emission;
}

}  // namespace driving
