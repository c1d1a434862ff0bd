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
    // An articulated bus that turns at its joint is dressed in two parts.
    enum class Part { Whole, Front, Rear };

    static constexpr const char* kBodyName = "BodyModel";
    static constexpr const char* kTrimName = "TrimModel";
    static constexpr const char* kHeadlampsName = "Headlamps";
    static constexpr const char* kBrakeLampsName = "BrakeLamps";
    static constexpr const char* kLeftIndicatorName = "IndicatorLeft";
    static constexpr const char* kRightIndicatorName = "IndicatorRight";
    static constexpr const char* kWheelModelName = "WheelModel";
    // Under the rear section's object: its parts, placed as on the whole bus.
    static constexpr const char* kRearModelName = "RearModel";

    static Kind KindOf(const BusSpec& bus);
    // `wheels`: the bus's wheel objects; empty builds standing wheels of its
    // own at the axles (a showroom model with no physics). `rearSection`,
    // given for an articulated bus, gets the parts behind the joint.
    static void Dress(Scene& scene, GameObject& bus, const BusSpec& entry, const std::vector<GameObject*>& wheels,
                      GameObject* rearSection = nullptr);
    // A part of a dressed bus by name, on either section.
    static GameObject* FindPart(const GameObject& bus, const std::string& name);
    // "#RRGGBB", else the fallback.
    static Color ParseColor(const std::string& hex, Color fallback);
    // The colour the body is painted: the entry's body colour.
    static Color PaintOf(const BusSpec& bus);

    // Heights of the body's plain side panels, for a look painted on them:
    // the lower panel from its bottom edge to the waist stripe, and the band
    // above the (upper) windows.
    struct Panels {
        float lowerBottom, lowerTop, roofBottom, roofTop;
    };
    static Panels PanelsOf(const BusSpec& bus);

    static std::shared_ptr<const Mesh> BodyMesh(const BusSpec& bus, Part part = Part::Whole);
    static std::shared_ptr<const Mesh> TrimMesh(const BusSpec& bus, Part part = Part::Whole);
    static std::shared_ptr<const Mesh> WheelMesh(float radius);
};

}  // namespace engine
