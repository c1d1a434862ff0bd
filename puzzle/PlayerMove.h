#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace puzzle {

// A parked car's play: shoved along its axis by a swipe, a push every frame
// until it bumps into another car (and stops there) or reaches the road,
// where its path mover takes it to the exit once the road ahead is clear.
class PlayerMove : public engine::Component {
public:
    static constexpr float kStoppedMass = 1000;
    static constexpr float kRoadCheckMetres = 10;
    static constexpr float kClearSeconds = 0.1f;
    static constexpr float kGoOnSeconds = 0.5f;
    // Of one push step's speed, what a rolling car keeps unless something holds it.
    static constexpr float kHeldShare = 0.5f;
    // How far a car that bumped into another stands clear of it: as far as
    // two parked cars end to end, so that a car leaving across its nose
    // never rubs it.
    static constexpr float kBumpClearance = 0.3f;

    engine::RoutineHandle cor;
    engine::Ref<engine::Rigidbody> Car;
    float speed = 0;
    bool moving = false;
    bool left_right = false;
    bool opp = false;
    bool up_down = false;
    engine::Ref<engine::ParticleSystem> emoji;
    engine::Ref<engine::ParticleSystem> emojiCool;
    engine::Ref<engine::PathMover> _Waypoint;
    engine::LayerMask layer = 0;
    engine::Ref<engine::GameObject> OnRoadDetection;
    engine::Vector3 mov_pos;
    // Set once the car has joined the road; a car there is no longer the
    // player's to select.
    bool onRoad = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void moveRight();
    void moveLeft();

private:
    engine::Routine Push(float m, bool rolling);
    void StopPushing();
    bool Held(float m) const;
    void Bump(engine::Rigidbody* other);
    void BackOff(const engine::Collision& collision);
    engine::Routine GoOnWhenClear();
    void CheckRoad();

    // The push step running now, first step included: a new swipe replaces
    // it and a bump ends it, so no second push outlives the first.
    engine::RoutineHandle pushing_;
    // The way the running push drives the car, in the world.
    engine::Vector3 pushAlong_;
};

}  // namespace puzzle
