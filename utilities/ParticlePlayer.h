#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace utilities {

// Plays an effect while its object is on, and stops it when switched off.
class ParticlePlayer : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _particle;

    void OnEnable() override {
        if (_particle) _particle->Play();
    }
    void OnDisable() override {
        if (_particle) _particle->Stop();
    }
};

}  // namespace utilities
