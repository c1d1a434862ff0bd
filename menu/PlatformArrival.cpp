/*
 * Makes a bus model roll up to its resting place and rock on its springs once it has arrived.
 * Equip is called once per model: it sorts the children into wheels and sprung parts, builds a
 * clip for each group and adds the animator, sensor and body. From then on each enabling replays
 * the roll, with a tween moving the whole model while the roll clip turns the wheels. The settle
 * clip waits for the animator's state parameter to reach the second state.
 */
#include "menu/PlatformArrival.h"

#include <numbers>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/BusModel.h"
#include "utilities/seconanimation.h"

namespace menu {
namespace {

constexpr engine::Ease kRollEase = engine::Ease::OutQuad;
// Keys of the wheels' turn, following the eased roll.
constexpr int kRollKeys = 8;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

// The settle, as shares of its length: the body's drop in metres and its
// nose-down pitch in degrees.
struct SettleKey {
    float share;
    float drop;
    float pitch;
};
// The body dips 0.06 m a quarter of the way in, rebounds 0.02 m above rest, and levels out. The
// first and last keys are zero, so the clip begins and ends at the resting height.
constexpr SettleKey kSettle[] = {{0, 0, 0}, {0.25f, 0.06f, 2.5f}, {0.55f, -0.02f, -1.2f}, {0.8f, 0, 0.4f}, {1, 0, 0}};

engine::AnimationClip RollClip(const std::vector<engine::Transform*>& wheels, float wheelRadius) {
    engine::AnimationClip clip{
        .name = PlatformArrival::kRollClip, .duration = PlatformArrival::kRollSeconds, .tracks = {}};
    for (auto* wheel : wheels) {
        engine::AnimationClip::Track track{
            .target = wheel, .property = engine::AnimationClip::Property::LocalEulerAngles, .keys = {}};
        // Runs up to and including the last key, which gives nine keys and covers both ends of the
        // roll.
        for (int key = 0; key <= kRollKeys; ++key) {
            const float share = static_cast<float>(key) / kRollKeys;
            // The same ease as the body's tween, so the wheels do not slip. Halfway through the
            // time, OutQuad has covered 0.75 of the distance, and the wheels have turned by that
            // much.
            const float rolled = PlatformArrival::kRollDistance * engine::Evaluate(kRollEase, share);
            // Distance over radius is the turn in radians: 3 m on a 0.5 m wheel is 6 radians, or
            // about 344 degrees. The radius must not be zero.
            track.keys.push_back(
                {share * PlatformArrival::kRollSeconds, {rolled / wheelRadius * kDegreesPerRadian, 0, 0}});
        }
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

engine::AnimationClip SettleClip(const std::vector<engine::Transform*>& sprung) {
    engine::AnimationClip clip{
        .name = PlatformArrival::kSettleClip, .duration = PlatformArrival::kSettleSeconds, .tracks = {}};
    for (auto* part : sprung) {
        engine::AnimationClip::Track drop{
            .target = part, .property = engine::AnimationClip::Property::LocalPosition, .keys = {}};
        engine::AnimationClip::Track pitch{
            .target = part, .property = engine::AnimationClip::Property::LocalEulerAngles, .keys = {}};
        for (const SettleKey& key : kSettle) {
            const float time = key.share * PlatformArrival::kSettleSeconds;
            // Offsets are added to where the part stands while the clip is being built, so the
            // model has to be in its resting pose when Equip runs. A positive drop lowers the
            // part.
            drop.keys.push_back({time, part->localPosition() + engine::Vector3{0, -key.drop, 0}});
            pitch.keys.push_back({time, {key.pitch, 0, 0}});
        }
        clip.tracks.push_back(std::move(drop));
        clip.tracks.push_back(std::move(pitch));
    }
    return clip;
}

}  // namespace

PlatformArrival& PlatformArrival::Equip(engine::GameObject& model, float wheelRadius) {
    std::vector<engine::Transform*> wheels;
    std::vector<engine::Transform*> sprung;
    // Looks at direct children only. A child with the wheel model's name counts as a wheel and
    // everything else rides on the springs.
    for (int i = 0; i < model.transform().childCount(); ++i) {
        engine::Transform& part = model.transform().GetChild(i);
        (part.gameObject().name() == engine::BusModel::kWheelModelName ? wheels : sprung).push_back(&part);
    }
    auto& arrival = model.AddComponent<PlatformArrival>();
    // Taken once, here, as the place where each roll ends. OnEnable measures its start from it, so
    // repeated arrivals do not drift.
    arrival.rest = model.transform().localPosition();
    auto& animator = model.AddComponent<engine::Animator>();
    animator.AddClip(RollClip(wheels, wheelRadius));
    animator.AddClip(SettleClip(sprung));
    // Links the second state to the settle clip, so setting the parameter is enough to start it.
    animator.BindInteger(utilities::seconanimation::kStateParameter, utilities::seconanimation::kSecondState,
                         kSettleClip);
    model.tag = utilities::seconanimation::kPlayerTag;
    auto& sensor = model.AddComponent<engine::BoxCollider>();
    sensor.SetSize(engine::Vector3::one() * kSensorSize);
    sensor.SetCenter({0, kSensorHeight, 0});
    // Kinematic, so the tween alone moves the model and gravity does not pull it down.
    model.AddComponent<engine::Rigidbody>().SetKinematic(true);
    return arrival;
}

// Back to the first state, so the gate's second state counts as a change.
void PlatformArrival::OnEnable() {
    auto& body = transform();
    // Ends a roll cut short by disabling the model, which would otherwise pull against the new
    // one.
    engine::TweenManager::Get().Kill(&body);
    body.SetLocalPosition(rest - engine::Vector3::forward() * kRollDistance);
    engine::Tween::LocalMove(body, rest, kRollSeconds).SetEase(kRollEase);
    auto* animator = gameObject().GetComponent<engine::Animator>();
    // Without an animator the model still rolls in, but its wheels do not turn.
    if (!animator) return;
    animator->SetInteger(utilities::seconanimation::kStateParameter, 0);
    animator->Play(kRollClip);
}

}  // namespace menu
