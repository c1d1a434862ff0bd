/*
 * Registers named probes that read the live Gameplay controller. Each probe looks the controller
 * up when it is read, not when it is registered, so registration can come before a controller
 * exists and later reads follow a replacement.
 */
#include "driving/DrivingInspectables.h"

#include "driving/Gameplay.h"
#include "engine/core/Inspector.h"

namespace driving {
namespace {

// Wraps a reader of Gameplay so that it yields an empty InspectValue while there is no controller,
// instead of dereferencing null.
template <class Read>
auto FromController(Read read) {
    return [read] {
        const auto& gameplay = Gameplay::instance;
        return gameplay ? engine::InspectValue{read(*gameplay)} : engine::InspectValue{};
    };
}

}  // namespace

void RegisterDrivingInspectables() {
    auto& inspector = engine::Inspector::Get();
    inspector.Register("Gameplay.num", FromController([](const Gameplay& g) { return g.num; }));
    inspector.Register("Gameplay.once", FromController([](const Gameplay& g) { return g.once; }));
    inspector.Register("Gameplay.oncee", FromController([](const Gameplay& g) { return g.oncee; }));
    inspector.Register("Gameplay.next", FromController([](const Gameplay& g) { return g.next; }));
    inspector.Register("Gameplay.finished", FromController([](const Gameplay& g) { return g.finished(); }));
    inspector.Register("Gameplay.KMH_VAL",
                       FromController([](const Gameplay& g) { return static_cast<double>(g.KMH_VAL); }));
}

}  // namespace driving
