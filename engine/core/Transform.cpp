/*
 * Derives world poses by recursing up the parents and reports moves through one shared list. A
 * setter that really changes a local value calls Changed, which stamps the transform and queues it
 * if anything at or below it is watched. TakeMoved later walks down from the queued transforms to
 * gather the watched ones. This relies on watchedBelow_ equalling the sum of the watches in the
 * subtree, so watching and re-parenting both adjust it along the ancestors.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A zero scale flattens its axis and cannot be undone, so that axis maps back to 0 rather than to
// infinity.
float SafeInverse(float scale) { return scale == 0 ? 0 : 1 / scale; }

}  // namespace

Transform::~Transform() {
    // moved_ holds raw pointers, so a queued transform must leave it before its memory goes.
    if (queued_) std::erase(moved_, this);
}

std::uint64_t Transform::version() const {
    std::uint64_t newest = stamp_;
    // A moving ancestor does not touch the stamps below it, hence the walk: 5 here and 9 on the
    // parent give 9.
    for (const Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->stamp_);
    return newest;
}

void Transform::Watch() {
    ++watches_;
    AddWatchedBelow(1);
}

void Transform::Unwatch() {
    assert(watches_ > 0 && "unwatched more often than watched");
    --watches_;
    AddWatchedBelow(-1);
}

void Transform::AddWatchedBelow(int count) {
    for (Transform* t = this; t; t = t->parent()) t->watchedBelow_ += count;
}

void Transform::TakeMoved(std::vector<const Transform*>& watched) {
    // A transform queued under another queued one is reached from either:
    // the collection number lets each subtree be walked once.
    ++collection_;
    for (Transform* t : moved_) {
        // Cleared so that the next change can queue this transform again.
        t->queued_ = false;
        t->Collect(watched);
    }
    moved_.clear();
}

void Transform::Collect(std::vector<const Transform*>& watched) {
    // If a parent and its child are both queued, whichever walk reaches the child first marks it,
    // and the other turns back here.
    if (watchedBelow_ == 0 || collectedIn_ == collection_) return;
    collectedIn_ = collection_;
    if (watches_ > 0) watched.push_back(this);
    for (GameObject* child : gameObject().children()) child->transform().Collect(watched);
}

void Transform::Changed() {
    stamp_ = ++clock_;
    // The stamp is set even when no one watches, because version() must still change.
    if (watchedBelow_ == 0 || queued_) return;
    queued_ = true;
    moved_.push_back(this);
}

void Transform::LeavingParent() {
    // Has to run while parent() still returns the old parent, or the count would come off the
    // wrong chain.
    if (Transform* p = parent()) p->AddWatchedBelow(-watchedBelow_);
}

void Transform::JoinedParent() {
    if (Transform* p = parent()) p->AddWatchedBelow(watchedBelow_);
    Changed();
}

void Transform::SetLocalPosition(Vector3 local) {
    // Writing an equal value neither stamps nor queues, so idle writes cost the watcher nothing.
    if (local == localPosition_) return;
    localPosition_ = local;
    Changed();
}

void Transform::SetLocalRotation(Quaternion local) {
    if (local == localRotation_) return;
    localRotation_ = local;
    Changed();
}

void Transform::SetLocalScale(Vector3 local) {
    if (local == localScale_) return;
    localScale_ = local;
    Changed();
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
    // Scale, then rotation, then offset: with no rotation, x = 1 at scale 2 and position 5 becomes
    // 7. InverseTransformPoint undoes these in reverse order.
    const Vector3 inParent = localRotation_ * local.Scaled(localScale_) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    return unrotated.Scaled({SafeInverse(localScale_.x), SafeInverse(localScale_.y), SafeInverse(localScale_.z)});
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    // Solves parent * local = world for local; normalizing keeps rounding from building up in the
    // stored rotation.
    SetLocalRotation(p ? (p->rotation().Inverse() * world).Normalized() : world);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies axis by axis and ignores the rotations between levels, so it is exact only while
    // the scaled axes stay aligned.
    return p ? p->lossyScale().Scaled(localScale_) : localScale_;
}

}  // namespace engine
