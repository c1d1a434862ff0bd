#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "parking/ParkingLevel.h"

namespace parking {

// The look of a built level: every box of the level becomes a modelled prop
// by its kind — concrete walls with a cap, red and white kerbs, pillars with
// hazard bands, traffic cones, striped barriers, parked cars, striped gate
// arms for blockers, steel decks with rails for lifts, ramps and sliders —
// trigger pads become painted road markings, the finish bay gets its lines,
// a glowing curtain and a floating marker seen from afar, and the ground and
// scenery around the lot are built the first time the level is shown.
// Meshes of equal props are built once and shared between levels.
class ParkingProps {
public:
    static constexpr const char* kSceneryName = "Scenery";
    static constexpr const char* kGroundMarkingsName = "GroundMarkings";
    static constexpr const char* kFinishBayName = "FinishBay";
    static constexpr const char* kFinishMarkerName = "FinishMarker";
    static constexpr const char* kFinishGlowName = "FinishGlow";

    static void Dress(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    // A prop of `kind` filling `size`, centred on the origin.
    static std::shared_ptr<const engine::Mesh> Prop(const std::string& kind, engine::Vector3 size, int variant = 0);
    static std::shared_ptr<const engine::Mesh> PlatformDeck(engine::Vector3 size);
    static std::shared_ptr<const engine::Mesh> PadMarking(engine::Vector3 size);
    static std::shared_ptr<const engine::Mesh> FinishPaint(engine::Vector3 size);
    static std::shared_ptr<const engine::Mesh> FinishMarker(engine::Vector3 size);
    static std::shared_ptr<const engine::Mesh> FinishGlow(engine::Vector3 size);
};

}  // namespace parking
