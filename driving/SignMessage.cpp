#include "driving/SignMessage.h"

#include "driving/RuleZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace driving {

void SignMessage::OnTriggerEnter(engine::Collider& other) {
    if (!RuleZone::IsPlayer(other)) return;
    // A sign faces the traffic it is for: a bus going the other way or across is not told.
    const engine::Vector3 facing = transform().forward();
    if (engine::Vector3::Dot(other.transform().forward(), facing) < kFacingCosine) return;
    RuleZone::Tell(texttype, textmessage);
    if (!sound) return;
    sound->Stop();
    sound->Play();
}

}  // namespace driving
