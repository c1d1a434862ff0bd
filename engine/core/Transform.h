#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Pose of a GameObject relative to its parent. World values are derived by
// walking up the parents; setting one writes the local value that yields it.
class Transform : public Component {
public:
    // A number that changes whenever the world pose or scale may have changed:
    // this transform's or an ancestor's local values, or a re-parenting.
    // Comparing it is far cheaper than deriving the world pose.
    std::uint64_t version() const;
    // While one is alive nothing may move a transform, and version() looks at
    // each transform once: hundreds of colliders under one parent ask for
    // that parent's version once per sweep.
    class ReadOnlySweep {
    public:
        ReadOnlySweep() {
            ++sweep_;
            sweeping_ = true;
        }
        ~ReadOnlySweep() { sweeping_ = false; }
        ReadOnlySweep(const ReadOnlySweep&) = delete;
        ReadOnlySweep& operator=(const ReadOnlySweep&) = delete;
    };

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 localEulerDegrees) {
        localRotation = localRotation * Quaternion::Euler(localEulerDegrees);
    }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;

private:
    // What version() last saw. The local values are public fields, so a
    // change is found by comparing them, not announced by a setter.
    static inline std::uint64_t sweep_ = 0;
    static inline bool sweeping_ = false;
    mutable std::uint64_t sweepSeen_ = 0;
    mutable std::uint64_t version_ = 0;
    mutable std::uint64_t parentVersion_ = 0;
    mutable const Transform* seenParent_ = nullptr;
    mutable Vector3 seenPosition_;
    mutable Quaternion seenRotation_;
    mutable Vector3 seenScale_ = Vector3::one();
};

}  // namespace engine
