#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

float SafeInverse(float scale) { return scale == 0 ? 0 : 1 / scale; }

}  // namespace

std::uint64_t Transform::version() const {
    if (sweeping_ && sweepSeen_ == sweep_) return version_;
    if (sweeping_) sweepSeen_ = sweep_;
    const Transform* p = parent();
    const std::uint64_t parentVersion = p ? p->version() : 0;
    const bool same = p == seenParent_ && parentVersion == parentVersion_ && localPosition == seenPosition_ &&
                      localRotation == seenRotation_ && localScale == seenScale_;
    if (same) return version_;
    seenParent_ = p;
    parentVersion_ = parentVersion;
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    return ++version_;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform& Transform::GetChild(int index) const { return gameObject().children().at(index)->transform(); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localRotation * local.Scaled(localScale) + localPosition;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation.Inverse() * (inParent - localPosition);
    return unrotated.Scaled({SafeInverse(localScale.x), SafeInverse(localScale.y), SafeInverse(localScale.z)});
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    localRotation = p ? (p->rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().Scaled(localScale) : localScale;
}

}  // namespace engine
