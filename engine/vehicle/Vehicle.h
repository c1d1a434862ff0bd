#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/vehicle/BusSpec.h"

namespace engine {

class AudioSource;
class BusRig;
class GameObject;
class Rigidbody;

// The player's bus on a Bullet raycast vehicle. Inputs are plain fields that
// DrivingInput (or game code) sets; FixedUpdate turns them into drive, brake
// and Ackermann steering before each physics step. Speeds are km/h.
//
// Gears: direction() is +1 forward or -1 reverse. With automatic gear and
// automatic reverse, holding the brake at a standstill engages reverse (the
// brake pedal then drives backwards and the throttle brakes) and the throttle
// at a standstill engages forward again. Otherwise GearDown / GearUp pick the
// direction and the throttle always drives.
//
// Built by BusFactory: the Rigidbody and body collider come before this
// component on the same object, so the chassis is in the world when the rig
// is made in OnEnable.
class Vehicle : public Component {
public:
    enum class AudioType { Off, Simple, Full };

    // The live player vehicle: set by a player Vehicle's OnEnable, cleared by its OnDisable.
    static inline Ref<Vehicle> activePlayer;
    static Vehicle* ActivePlayer() { return activePlayer.get(); }

    bool isPlayer = true;
    bool canControl = true;
    float throttleInput = 0;  // 0..1
    float brakeInput = 0;     // 0..1
    float steerInput = 0;     // -1 (left) .. 1 (right)
    bool handbrakeInput = false;
    // Fuel units per second at full throttle; BusFactory copies it from the bus table.
    float fuelConsumptionRate = 0;
    AudioType audioType = AudioType::Full;

    Ref<AudioSource> engineSoundIdle;
    Ref<AudioSource> engineSoundLowOn;
    Ref<AudioSource> engineSoundLowOff;
    Ref<AudioSource> engineSoundMedOn;
    Ref<AudioSource> engineSoundMedOff;
    Ref<AudioSource> engineSoundHighOn;
    Ref<AudioSource> engineSoundHighOff;
    Ref<AudioSource> reversingSound;
    Ref<AudioSource> gearShiftingSound;

    Vehicle();
    ~Vehicle() override;

    // The bus to drive; set before the object becomes active.
    void Configure(const BusSpec& model);
    const BusSpec& model() const { return model_; }
    // One per wheel, in wheel order; LateUpdate poses them as Bullet's wheels.
    void SetWheelObjects(std::vector<Ref<GameObject>> wheels) { wheelObjects_ = std::move(wheels); }
    // An articulated bus's rear section: a child of the bus whose origin is
    // the joint and whose forward axis runs along the section; its collider
    // is part of the bus's body. FixedUpdate turns it about the joint.
    void SetRearSection(Ref<GameObject> section) { rearSection_ = std::move(section); }
    GameObject* rearSection() const { return rearSection_.get(); }
    // Degrees: the front section's heading less the rear section's (0 on a rigid bus).
    float articulationAngle() const { return articulation_; }
    // Lines the rear section up behind the front one: a bus put down again
    // (a respawn) stands straight, as it does at a level's start.
    void Straighten();

    // km/h along the bus's floor, whichever way.
    float speed() const;
    // Positive moving forward, negative backwards.
    float signedSpeed() const;
    Rigidbody& rigidbody() const;

    bool engineRunning() const { return engineRunning_; }
    void StartEngine();
    void KillEngine();

    int direction() const { return direction_; }
    // Manual gear: reverse to forward.
    void GearUp();
    // Manual gear: forward to reverse, only while nearly stopped.
    void GearDown();
    // The automatic gearbox's forward gear, 0-based (engine sound only).
    int gear() const { return gear_; }
    // Engine revs, 0..1 (idle at the bottom).
    float revs() const { return revs_; }
    // What the engine clips' pitch would be: 1 at idle, rising with revs.
    float enginePitch() const;
    float fuelUsed() const { return fuelUsed_; }

    int wheelCount() const { return static_cast<int>(wheels_.size()); }
    bool wheelIsFront(int wheel) const;
    // The rear section's axle: it neither drives nor steers the bus.
    bool wheelIsTrailing(int wheel) const;
    // Connection point, local to the bus; negative x is the left side.
    Vector3 wheelLocalPosition(int wheel) const;
    // Degrees, positive to the right.
    float wheelSteerAngle(int wheel) const;
    bool wheelOnGround(int wheel) const;
    GameObject* wheelObject(int wheel) const;
    // Where the driver's eyes are, local to the bus.
    Vector3 driverEyes() const;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct WheelState {
        Vector3 local;
        bool front = false;
        bool trailing = false;
        float steer = 0;   // degrees
        Vector3 straight;  // where it sits with the bus standing straight
    };
    struct Pedals {
        float drive = 0;
        float brake = 0;
    };

    void BuildRig();
    void EnsureRig();
    bool AutomaticReverse() const;
    void UpdateDirection(float kmh);
    Pedals ReadPedals() const;
    const HandlingPreset& preset() const;
    void ApplySteering(float kmh);
    void ApplyDrive(const Pedals& pedals, float kmh);
    int drivenWheels() const;
    void ApplyBrakes(const Pedals& pedals);
    void ApplyStability();
    void FollowJoint(float kmh);
    void PoseRearSection();
    void BurnFuel(float drive);
    void SetDirection(int direction);
    void PoseWheels();
    void UpdateRevs(float drive);
    void UpdateSounds(float drive);
    void UpdateEngineSounds(float drive);
    void UpdateReversingSound();
    void StopEngineSounds();

    BusSpec model_;
    std::vector<WheelState> wheels_;
    std::vector<Ref<GameObject>> wheelObjects_;
    Ref<GameObject> rearSection_;
    float articulation_ = 0;
    std::unique_ptr<BusRig> rig_;
    bool engineRunning_ = true;
    int direction_ = 1;
    float reverseHold_ = 0;
    float lastDrive_ = 0;
    int gear_ = 0;
    float revs_ = 0;
    float fuelUsed_ = 0;
};

}  // namespace engine
