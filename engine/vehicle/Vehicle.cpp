/*
 * Drives a bus as a rigid body on raycast wheels: Configure lays out the wheels, OnEnable builds
 * the rig from them, and each FixedUpdate turns the input fields into steering, drive and brake on
 * that rig. The direction is settled before the pedals are read, because automatic reverse swaps
 * their roles. LateUpdate then poses the wheel objects and derives revs and sounds from the last
 * step's drive. One wheel index serves the wheel states, the rig and the wheel objects, so their
 * order must agree.
 */
#include "engine/vehicle/Vehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/AckermannSteering.h"
#include "engine/vehicle/ArticulationJoint.h"
#include "engine/vehicle/BusRig.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Pedal travel below this counts as released.
constexpr float kPedalDeadzone = 0.05f;
// Below this the bus counts as stopped for changing direction.
constexpr float kStandstillKmh = 1.5f;
// Manual reverse may be selected only this slowly.
constexpr float kGearDownLimitKmh = 5;
// Brake held this long at a standstill before automatic reverse engages.
constexpr float kReverseHoldSeconds = 0.4f;
// Top speed in reverse as a share of maxSpeed: 80 km/h forward gives 20 backwards. The drive fade
// and the revs both scale to it.
constexpr float kReverseSpeedFraction = 0.25f;
// Drive fades out over this last fraction of the top speed.
constexpr float kPowerFadeBand = 0.3f;
constexpr float kRollingResistance = 0.012f;
// Share of the full brake the handbrake puts on the rear wheels.
constexpr float kHandbrakeShare = 0.6f;
// Each wheel's spring may push with this many times its share of the bus's weight.
constexpr float kSuspensionHeadroom = 4;
// A running engine burns at least this share of the fuel rate, even with the pedal released.
constexpr float kIdleFuelShare = 0.1f;
constexpr float kDriverSideFraction = 0.3f;
constexpr float kDriverEyeHeightFraction = 0.62f;
constexpr float kDriverSetBack = 1.2f;

constexpr int kForwardGears = 5;
constexpr float kIdleRevs = 0.15f;
constexpr float kRevsPerSecond = 2.5f;
// How far the pedal alone revs a standing engine.
constexpr float kStandingRevShare = 0.3f;
constexpr float kMaxPitchGain = 1.0f;
// Revs at which each engine band sounds loudest, and the half-width of its fade.
constexpr float kLowBandPeak = 0.35f;
constexpr float kMedBandPeak = 0.65f;
constexpr float kHighBandPeak = 0.95f;
constexpr float kBandHalfWidth = 0.35f;
constexpr float kReverseBeepKmh = 0.5f;

float Gravity() { return std::fabs(Physics::gravity().y); }

// A triangle: 1 at the peak, 0 from kBandHalfWidth away. At revs 0.5 the low band (peak 0.35) and
// the medium band (peak 0.65) both give 1 - 0.15 / 0.35, about 0.57, so they cross over there.
float BandWeight(float revs, float peak) { return std::clamp(1 - std::fabs(revs - peak) / kBandHalfWidth, 0.0f, 1.0f); }

float MoveTowards(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

// Plays or stops only when the state has to change, so it can be called every frame without
// restarting the clip. An unset source is skipped.
void SetLooping(const Ref<AudioSource>& source, float volume) {
    if (!source) return;
    source->volume = volume;
    if (volume > 0 && !source->isPlaying()) source->Play();
    if (volume <= 0 && source->isPlaying()) source->Stop();
}

void Silence(const Ref<AudioSource>& source) { SetLooping(source, 0); }

}  // namespace

// Defined here because the header only forward-declares BusRig, and unique_ptr needs the complete
// type to destroy the rig.
Vehicle::Vehicle() = default;
Vehicle::~Vehicle() = default;

// Wheel order is front pair, rear pairs, then the trailing pair, left before right in each. The
// rig copies this layout only when it is built, so call this before the object is enabled.
void Vehicle::Configure(const BusSpec& model) {
    model_ = model;
    fuelConsumptionRate = model.fuelConsumptionRate;
    wheels_.clear();
    articulation_ = 0;
    // With the spring at its rest length the wheel's centre is one radius above the bus's origin
    // plane, so the tyre just touches local height 0.
    const float height = model.wheelRadius + model.suspension.restLength;
    const float front = model.frontAxleZ();
    const float rear = model.pivotAxleZ();
    const float halfTrack = model.track / 2;
    std::vector<float> axles{front};
    // Any count other than 1 gives a pair of axles around the pivot: a pivot at -3 with spacing
    // 1.4 puts them at -2.3 and -3.7.
    if (model.rearAxles == 1)
        axles.push_back(rear);
    else
        axles.insert(axles.end(), {rear + model.tandemSpacing / 2, rear - model.tandemSpacing / 2});
    // The exact float comparison works because the front axle's entry is an unchanged copy of the
    // same value.
    for (const float z : axles)
        for (const float x : {-halfTrack, halfTrack}) wheels_.push_back({{x, height, z}, z == front, false, 0, {}});
    if (model.articulated())
        for (const float x : {-halfTrack, halfTrack})
            wheels_.push_back({{x, height, model.rearAxleZ()}, false, true, 0, {}});
    for (auto& wheel : wheels_) wheel.straight = wheel.local;
}

// The object must have a Rigidbody. BuildRig does its own lookup because it has to cope without
// one.
Rigidbody& Vehicle::rigidbody() const { return *gameObject().GetComponent<Rigidbody>(); }

// Along the bus's floor: the springs' bounce along its up axis is no motion
// a driver would read (a bus at rest bounces close to 1 km/h).
float Vehicle::speed() const {
    const Vector3 velocity = rigidbody().velocity();
    const Vector3 up = transform().up();
    return (velocity - up * Vector3::Dot(velocity, up)).Length() * kMetresPerSecondToKmh;
}

float Vehicle::signedSpeed() const {
    return Vector3::Dot(rigidbody().velocity(), transform().forward()) * kMetresPerSecondToKmh;
}

void Vehicle::StartEngine() { engineRunning_ = true; }

void Vehicle::KillEngine() {
    engineRunning_ = false;
    StopEngineSounds();
}

void Vehicle::GearUp() { SetDirection(1); }

void Vehicle::GearDown() {
    if (std::fabs(signedSpeed()) > kGearDownLimitKmh) return;
    SetDirection(-1);
}

// Runs from 1 at zero revs to 2 at full revs; the idle revs of 0.15 give 1.15.
float Vehicle::enginePitch() const { return 1 + revs_ * kMaxPitchGain; }

// This and the next three getters throw on an index out of range, a negative one included, since
// it converts to a huge size. wheelObject returns null instead.
bool Vehicle::wheelIsFront(int wheel) const { return wheels_.at(static_cast<std::size_t>(wheel)).front; }

bool Vehicle::wheelIsTrailing(int wheel) const { return wheels_.at(static_cast<std::size_t>(wheel)).trailing; }

Vector3 Vehicle::wheelLocalPosition(int wheel) const { return wheels_.at(static_cast<std::size_t>(wheel)).local; }

float Vehicle::wheelSteerAngle(int wheel) const { return wheels_.at(static_cast<std::size_t>(wheel)).steer; }

bool Vehicle::wheelOnGround(int wheel) const { return rig_ && rig_->OnGround(wheel); }

GameObject* Vehicle::wheelObject(int wheel) const {
    if (wheel < 0 || wheel >= static_cast<int>(wheelObjects_.size())) return nullptr;
    return wheelObjects_[static_cast<std::size_t>(wheel)].get();
}

// Takes the origin as the middle of the bus's length: a 12 m bus puts the eyes at z 4.8. Negative
// x is the left side.
Vector3 Vehicle::driverEyes() const {
    return {-model_.width * kDriverSideFraction, model_.height * kDriverEyeHeightFraction,
            model_.length / 2 - kDriverSetBack};
}

void Vehicle::OnEnable() {
    if (isPlayer) activePlayer = this;
    Straighten();
    BuildRig();
}

// Only the angle and the section's transform change here; the trailing wheels' connection points
// catch up in FollowJoint at the next physics step.
void Vehicle::Straighten() {
    articulation_ = 0;
    PoseRearSection();
}

// The player reference is cleared only if it is still this bus, so disabling an old bus doesn't
// drop a newer one. The reversing sound is silenced separately because StopEngineSounds covers
// just the engine clips.
void Vehicle::OnDisable() {
    if (activePlayer == this) activePlayer.reset();
    rig_.reset();
    StopEngineSounds();
    Silence(reversingSound);
}

// Leaves rig_ null when there is no physics body or no wheels; FixedUpdate then does nothing, and
// EnsureRig tries again on the next step.
void Vehicle::BuildRig() {
    rig_.reset();
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (!body || !body->body() || wheels_.empty()) return;
    std::vector<BusRig::Wheel> wheels;
    for (const auto& wheel : wheels_) wheels.push_back({wheel.local, model_.wheelRadius, wheel.front, wheel.trailing});
    const auto& suspension = model_.suspension;
    // The spring limit follows from the weight: 12000 kg on 6 wheels at 9.81 is 19620 N each, so
    // each spring may push with up to 78480 N.
    const float weightPerWheel = model_.mass * Gravity() / static_cast<float>(wheels_.size());
    rig_ = std::make_unique<BusRig>(*body, wheels,
                                    BusRig::Tuning{suspension.restLength, suspension.stiffness,
                                                   suspension.dampingRelaxation, suspension.dampingCompression,
                                                   model_.tyreFriction, preset().rollInfluence,
                                                   weightPerWheel * kSuspensionHeadroom});
}

void Vehicle::EnsureRig() {
    if (rig_ && rig_->Carries(rigidbody())) return;
    BuildRig();
}

// The setting is clamped into the list: with three presets, 0 picks the first and 7 the last.
// Steering reduction and damping are read anew each step, but roll influence is fixed into the rig
// when it is built. The reference may point into model_, so don't keep it across Configure.
const HandlingPreset& Vehicle::preset() const {
    static const HandlingPreset kNeutral;
    if (model_.handlingPresets.empty()) return kNeutral;
    const int last = static_cast<int>(model_.handlingPresets.size());
    const int index = std::clamp(VehicleSettings::Get().handlingPreset, 1, last) - 1;
    return model_.handlingPresets[static_cast<std::size_t>(index)];
}

void Vehicle::FixedUpdate() {
    EnsureRig();
    if (!rig_) return;
    const float kmh = signedSpeed();
    UpdateDirection(kmh);
    const Pedals pedals = ReadPedals();
    ApplySteering(kmh);
    FollowJoint(kmh);
    ApplyDrive(pedals, kmh);
    ApplyBrakes(pedals);
    ApplyStability();
    BurnFuel(pedals.drive);
    // Kept for LateUpdate, which runs per frame and has no pedal reading of its own.
    lastDrive_ = pedals.drive;
}

bool Vehicle::AutomaticReverse() const {
    const auto& settings = VehicleSettings::Get();
    return settings.automaticGear && settings.automaticReverse;
}

void Vehicle::UpdateDirection(float kmh) {
    if (!AutomaticReverse()) return;
    const bool stopped = std::fabs(kmh) < kStandstillKmh;
    // The pedal that asks for the other direction: the brake while going forward, the throttle
    // while in reverse.
    const float away = direction_ > 0 ? brakeInput : throttleInput;
    const float toward = direction_ > 0 ? throttleInput : brakeInput;
    const bool holdingAway = stopped && away > kPedalDeadzone && toward <= kPedalDeadzone;
    // The hold must be unbroken: moving off, releasing the pedal or touching the other one starts
    // the count again from zero.
    reverseHold_ = holdingAway ? reverseHold_ + Time::Get().fixedDeltaTime() : 0;
    // Into reverse only after a deliberate hold; back to forward at once.
    if (direction_ > 0 && reverseHold_ >= kReverseHoldSeconds)
        SetDirection(-1);
    else if (direction_ < 0 && holdingAway)
        SetDirection(1);
}

// In manual reverse the pedals keep their roles, and ApplyDrive supplies the backward sign.
Vehicle::Pedals Vehicle::ReadPedals() const {
    const float throttle = std::clamp(throttleInput, 0.0f, 1.0f);
    const float brake = std::clamp(brakeInput, 0.0f, 1.0f);
    if (AutomaticReverse() && direction_ < 0) return {brake, throttle};
    return {throttle, brake};
}

void Vehicle::ApplySteering(float kmh) {
    // maxSpeed must be above zero, here and in the other methods that divide by it. With a
    // reduction of 0.4 at half the top speed, the factor is 0.8 and a 40 degree lock becomes 32.
    const float speedShare = std::clamp(std::fabs(kmh) / model_.maxSpeed, 0.0f, 1.0f);
    const float reduction = 1 - preset().steerReductionAtMaxSpeed * speedShare;
    const float centre = std::clamp(steerInput, -1.0f, 1.0f) * model_.steeringAngle * reduction;
    const auto angles = AckermannSteering::For(centre, model_.wheelbase, model_.track);
    for (int i = 0; i < wheelCount(); ++i) {
        auto& wheel = wheels_[static_cast<std::size_t>(i)];
        // Trailing wheels get their angle from the joint in FollowJoint.
        if (wheel.trailing) continue;
        wheel.steer = wheel.front ? (wheel.local.x < 0 ? angles.left : angles.right) : 0;
        rig_->SetSteering(i, wheel.steer);
    }
}

// The joint's angle for this step's travel, and the rear section and its
// wheels turned to it before physics moves the bus.
void Vehicle::FollowJoint(float kmh) {
    if (!model_.articulated()) return;
    const float dt = Time::Get().fixedDeltaTime();
    // Degrees the front section yawed during this step: 0.5 rad/s over 0.02 s is about 0.57.
    const float turn = rigidbody().angularVelocity().y * dt * kDegreesPerRadian;
    articulation_ =
        ArticulationJoint(model_.articulation).Follow(articulation_, kmh / kMetresPerSecondToKmh * dt, turn);
    PoseRearSection();
    // The angle is the front heading less the rear one, so seen from the bus the section is turned
    // the opposite way: headings of 30 and 10 give 20, and a yaw of -20.
    const Quaternion yaw = Quaternion::AngleAxis(-articulation_, Vector3::up());
    const Vector3 joint{0, 0, model_.jointZ()};
    for (int i = 0; i < wheelCount(); ++i) {
        auto& wheel = wheels_[static_cast<std::size_t>(i)];
        if (!wheel.trailing) continue;
        // Rotates the straight position rather than the last one, so rounding errors don't build
        // up over many steps.
        wheel.local = joint + yaw * (wheel.straight - joint);
        wheel.steer = -articulation_;
        if (!rig_) continue;
        rig_->SetConnection(i, wheel.local);
        rig_->SetSteering(i, wheel.steer);
    }
}

void Vehicle::PoseRearSection() {
    GameObject* section = rearSection_.get();
    if (!section) return;
    section->transform().SetLocalPosition({0, 0, model_.jointZ()});
    section->transform().SetLocalRotation(Quaternion::AngleAxis(-articulation_, Vector3::up()));
}

void Vehicle::ApplyDrive(const Pedals& pedals, float kmh) {
    const float limit = direction_ > 0 ? model_.maxSpeed : model_.maxSpeed * kReverseSpeedFraction;
    // Positive when moving the chosen way. A bus rolling against its gear gives a negative value,
    // so it keeps full drive.
    const float along = kmh * static_cast<float>(direction_);
    // With a limit of 100 km/h the drive is full up to 70, half at 85 and gone at 100.
    const float fade = std::clamp((limit - along) / (limit * kPowerFadeBand), 0.0f, 1.0f);
    // Bullet ignores a wheel's brake while it has drive, so braking cuts the drive.
    const bool driving = engineRunning_ && pedals.brake <= kPedalDeadzone;
    // Torque over wheel radius gives the force at the road for the whole bus, which is then split
    // among the driven wheels.
    const float total = driving ? pedals.drive * fade * model_.engineTorque / model_.wheelRadius : 0;
    const float perWheel = total * static_cast<float>(direction_) / static_cast<float>(drivenWheels());
    for (int i = 0; i < wheelCount(); ++i)
        rig_->SetEngineForce(i, wheelIsFront(i) || wheelIsTrailing(i) ? 0 : perWheel);
}

// Counts the wheels between the front and trailing axles. It is used as a divisor, so the layout
// needs at least one rear axle apart from the front one.
int Vehicle::drivenWheels() const {
    return static_cast<int>(
        std::count_if(wheels_.begin(), wheels_.end(), [](const WheelState& w) { return !w.front && !w.trailing; }));
}

void Vehicle::ApplyBrakes(const Pedals& pedals) {
    const float wheels = static_cast<float>(wheelCount());
    // brakeForce is the total for the bus, shared equally by all wheels, trailing ones included.
    const float service = pedals.brake * model_.brakeForce / wheels;
    // Slows a coasting bus through its brakes: 12000 kg gives about 1413 N in total. It drops out
    // once the drive pedal passes the deadzone.
    const float rolling = pedals.drive > kPedalDeadzone ? 0 : kRollingResistance * model_.mass * Gravity() / wheels;
    const float handbrake = handbrakeInput ? kHandbrakeShare * model_.brakeForce / static_cast<float>(drivenWheels())
                                           : 0;
    for (int i = 0; i < wheelCount(); ++i)
        rig_->SetBrake(i, service + rolling + (wheelIsFront(i) || wheelIsTrailing(i) ? 0 : handbrake));
}

// Damps pitch (x) and roll (z) in the bus's own axes and leaves yaw alone, so it doesn't resist
// steering.
void Vehicle::ApplyStability() {
    const float damping = preset().antiRollDamping;
    if (damping <= 0) return;
    Rigidbody& body = rigidbody();
    Vector3 local = transform().InverseTransformDirection(body.angularVelocity());
    // Damping of 3 over a 0.02 s step keeps 0.94 of the rate. The floor at zero stops a large
    // damping from reversing the rotation.
    const float keep = std::max(0.0f, 1 - damping * Time::Get().fixedDeltaTime());
    local.x *= keep;
    local.z *= keep;
    body.SetAngularVelocity(transform().TransformDirection(local));
}

// Takes the pedal position, not the force, so fuel burns at the same rate when the top-speed fade
// or braking cuts the drive.
void Vehicle::BurnFuel(float drive) {
    if (!engineRunning_) return;
    fuelUsed_ += fuelConsumptionRate * std::max(drive, kIdleFuelShare) * Time::Get().fixedDeltaTime();
}

void Vehicle::SetDirection(int direction) {
    // Choosing the current direction again must not replay the shift sound or clear the hold
    // timer.
    if (direction == direction_) return;
    direction_ = direction;
    reverseHold_ = 0;
    if (gearShiftingSound && gearShiftingSound->clip) gearShiftingSound->PlayOneShot(gearShiftingSound->clip);
}

void Vehicle::LateUpdate() {
    PoseWheels();
    // Revs come before sounds, which take their volumes and pitch from them.
    UpdateRevs(lastDrive_);
    UpdateSounds(lastDrive_);
}

void Vehicle::PoseWheels() {
    if (!rig_) return;
    for (int i = 0; i < wheelCount(); ++i) {
        GameObject* wheel = wheelObject(i);
        if (!wheel) continue;
        const PhysicsPose pose = rig_->WheelPose(i);
        wheel->transform().SetPosition(pose.position);
        wheel->transform().SetRotation(pose.rotation);
    }
}

void Vehicle::UpdateRevs(float drive) {
    // The gears split the speed range evenly and shape only revs and sound. At half the top speed,
    // 0.5 * 5 = 2.5 means gear 2, halfway through it, and a target of 0.15 + 0.85 * 0.5 = 0.575.
    const float limit = direction_ > 0 ? model_.maxSpeed : model_.maxSpeed * kReverseSpeedFraction;
    const float share = std::clamp(speed() / limit, 0.0f, 1.0f);
    const float geared = share * kForwardGears;
    // At top speed the product is 5; the cap keeps the last gear, and the position within it then
    // reads 1.
    const int gear = std::min(static_cast<int>(geared), kForwardGears - 1);
    if (gear != gear_ && gearShiftingSound && gearShiftingSound->clip)
        gearShiftingSound->PlayOneShot(gearShiftingSound->clip);
    gear_ = gear;
    const float inGear = std::clamp(geared - static_cast<float>(gear), 0.0f, 1.0f);
    // Standing with the pedal down still revs the engine.
    const float target = engineRunning_ ? kIdleRevs + (1 - kIdleRevs) * std::max(inGear, drive * kStandingRevShare) : 0;
    // Moving at a limited rate makes the revs fall smoothly after a gear change; a full sweep
    // takes 0.4 s.
    revs_ = MoveTowards(revs_, target, kRevsPerSecond * Time::Get().deltaTime());
}

void Vehicle::UpdateSounds(float drive) {
    // Runs before the early returns, so the reversing sound works with the engine off or engine
    // audio disabled.
    UpdateReversingSound();
    if (!engineRunning_ || audioType == AudioType::Off) {
        StopEngineSounds();
        return;
    }
    if (audioType == AudioType::Simple) {
        SetLooping(engineSoundIdle, 1);
        // Stops bands that may still be playing from the Full mode.
        for (const auto* band : {&engineSoundLowOn, &engineSoundLowOff, &engineSoundMedOn, &engineSoundMedOff,
                                 &engineSoundHighOn, &engineSoundHighOff})
            Silence(*band);
        return;
    }
    UpdateEngineSounds(drive);
}

void Vehicle::UpdateEngineSounds(float load) {
    SetLooping(engineSoundIdle, BandWeight(revs_, kIdleRevs));
    const float low = BandWeight(revs_, kLowBandPeak);
    const float med = BandWeight(revs_, kMedBandPeak);
    const float high = BandWeight(revs_, kHighBandPeak);
    SetLooping(engineSoundLowOn, low * load);
    SetLooping(engineSoundLowOff, low * (1 - load));
    SetLooping(engineSoundMedOn, med * load);
    SetLooping(engineSoundMedOff, med * (1 - load));
    SetLooping(engineSoundHighOn, high * load);
    SetLooping(engineSoundHighOff, high * (1 - load));
    for (const auto* band : {&engineSoundIdle, &engineSoundLowOn, &engineSoundLowOff, &engineSoundMedOn,
                             &engineSoundMedOff, &engineSoundHighOn, &engineSoundHighOff})
        if (*band) (*band)->pitch = enginePitch();
}

void Vehicle::UpdateReversingSound() {
    // Reverse gear alone is not enough: the bus must be rolling backwards, and the threshold keeps
    // small movements at a standstill silent.
    const bool backing = direction_ < 0 && signedSpeed() < -kReverseBeepKmh;
    SetLooping(reversingSound, backing ? 1 : 0);
}

void Vehicle::StopEngineSounds() {
    for (const auto* source : {&engineSoundIdle, &engineSoundLowOn, &engineSoundLowOff, &engineSoundMedOn,
                               &engineSoundMedOff, &engineSoundHighOn, &engineSoundHighOff})
        Silence(*source);
}

}  // namespace engine
