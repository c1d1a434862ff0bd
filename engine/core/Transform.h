#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Pose of a GameObject relative to its parent. World values are derived by
// walking up the parents; setting one writes the local value that yields it.
//
// Every write goes through a setter, so a move is announced rather than found
// by polling: a transform that is watched (the physics watches its colliders')
// or has watched ones below it is put on a list of moved transforms, which the
// watcher takes once per step. Nothing else is looked at. The list is shared
// by all transforms, which belong to the main thread.
class Transform : public Component {
public:
    ~Transform() override;

    // A number that changes whenever the world pose or scale may have changed:
    // this transform's or an ancestor's local values, or a re-parenting.
    // Comparing it is far cheaper than deriving the world pose.
    std::uint64_t version() const;

    // Watched transforms are the ones TakeMoved reports; a transform may be
    // watched more than once (several colliders on one object).
    void Watch();
    void Unwatch();
    // Appends every watched transform whose world pose or scale may have
    // changed since the last call (written, re-parented, or under one that
    // was), each once, and forgets those changes. The physics is its one
    // caller: a second would take the other's moves.
    static void TakeMoved(std::vector<const Transform*>& watched);

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion local);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 local);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 localEulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(localEulerDegrees)); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;

private:
    friend class GameObject;

    // Called by the object around a change of parent: the watch counts of the
    // old ancestors drop, the new ones' grow, and the move is announced.
    void LeavingParent();
    void JoinedParent();
    void Changed();
    void AddWatchedBelow(int count);
    void Collect(std::vector<const Transform*>& watched);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // When this transform's local values or parent last changed, on a clock
    // shared by all: the newest stamp along the chain is the version.
    std::uint64_t stamp_ = 0;
    int watches_ = 0;
    // Watches on this transform and all below it: zero means no one cares
    // where this subtree goes.
    int watchedBelow_ = 0;
    bool queued_ = false;
    std::uint64_t collectedIn_ = 0;

    static inline std::uint64_t clock_ = 0;
    static inline std::uint64_t collection_ = 0;
    static inline std::vector<Transform*> moved_;
};

}  // namespace engine
