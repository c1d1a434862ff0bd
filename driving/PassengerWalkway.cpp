#include "driving/PassengerWalkway.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace driving {

void PassengerWalkway::Close() { closed_ = true; }

void PassengerWalkway::Update() {
    for (const auto& passenger : passengers) {
        if (passenger && passenger->gameObject().activeSelf() && passenger->arrived())
            passenger->gameObject().SetActive(false);
    }
    if (!closed_) return;
    closedFor_ += engine::Time::Get().deltaTime();
    if (EveryoneGone() || closedFor_ >= kLongestWalkSeconds) gameObject().SetActive(false);
}

// One with nowhere to walk (a stop without spots) stays by the door until the longest walk is over.
bool PassengerWalkway::EveryoneGone() const {
    return std::none_of(passengers.begin(), passengers.end(),
                        [](const engine::Ref<engine::NavMeshAgent>& p) { return p && p->gameObject().activeSelf(); });
}

}  // namespace driving
