#include "parking/Collision_Handler.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "parking/GamePlay_Manager.h"

namespace parking {

void Collision_Handler::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag != kHurdleTag) return;
    auto* manager = GamePlay_Manager::Instance.get();
    if (!manager || manager->isGameFinished) return;
    if (manager->BtnClickSource && manager->AlarmClip) manager->BtnClickSource->PlayOneShot(manager->AlarmClip);
    if (manager->musicSource) manager->musicSource->Stop();
    manager->isGameFinished = true;
    manager->HidePanels();
    Invoke(
        "OnFail",
        [] {
            if (auto* live = GamePlay_Manager::Instance.get()) live->OnFail();
        },
        kFailDelaySeconds);
    if (manager->vehicleCam) manager->vehicleCam->SetMode(engine::CameraMode::WheelCamera);
    Flash(*collision.gameObject);
}

void Collision_Handler::Flash(engine::GameObject& hurdle) {
    auto* mesh = hurdle.GetComponent<engine::MeshRenderer>();
    if (!mesh) return;
    engine::Tween::ColorTo(
        *mesh, [mesh] { return mesh->material.color; }, [mesh](engine::Color color) { mesh->material.color = color; },
        engine::Color::red(), kFlashSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

}  // namespace parking
