#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/vehicle/BusSpec.h"

namespace engine {

class GameObject;
class Scene;

// The look of a bus from its garage entry, built in code. Its size and axles
// pick a kind, and each kind its own body: a minibus with a sloping nose, a
// city bus with two doors, a coach with a raised floor and luggage bays, a
// double-decker with two rows of windows, an articulated bus in two halves
// with a bellows. Dress adds under the bus object the painted body (white
// vertices tinted by its material, so a paint is one colour change), the
// fixed-colour trim (glass, stripe, doors, bumpers, mirrors), the lamps as
// parts of their own whose emission later switches (brake lamps and
// indicators start off), and a wheel model under every wheel object.
class BusModel {
public:
    enum class Kind { Minibus, CityBus, Coach, DoubleDecker, Articulated };

    static constexpr const char* kBodyName = "BodyModel";
    static constexpr const char* kTrimName = "TrimModel";
    static constexpr const char* kHeadlampsName = "Headlamps";
    static constexpr const char* kBrakeLampsName = "BrakeLamps";
    static constexpr const char* kLeftIndicatorName = "IndicatorLeft";
    static constexpr const char* kRightIndicatorName = "IndicatorRight";
    static constexpr const char* kWheelModelName = "WheelModel";

    static Kind KindOf(const BusSpec& bus);
    // `wheels`: the bus's wheel objects; empty builds standing wheels of its
    // own at the axles (a showroom model with no physics).
    static void Dress(Scene& scene, GameObject& bus, const BusSpec& entry, const std::vector<GameObject*>& wheels);
    // "#RRGGBB", else the fallback.
    static Color ParseColor(const std::string& hex, Color fallback);
    // The colour the body is painted: the entry's body colour.
    static Color PaintOf(const BusSpec& bus);

    static std::shared_ptr<const Mesh> BodyMesh(const BusSpec& bus);
    static std::shared_ptr<const Mesh> TrimMesh(const BusSpec& bus);
    static std::shared_ptr<const Mesh> WheelMesh(float radius);
};

}  // namespace engine
