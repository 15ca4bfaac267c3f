/*
 * Swaps blended local poses into the transforms that a physics step moved, and takes them out
 * again. Track saves the pose from before the step, Show writes a blend of it and the stepped
 * pose, and BeginStep restores the stepped one. BeginStep must come before the next step's
 * movements, or they would start from a blend.
 */
#include "engine/scene/smoother.h"

#include "engine/base/prefetch.h"

namespace Engine {
namespace {

// A quaternion and its negative are the same rotation; taking the nearer one turns the short way
// and keeps the sum well away from zero length.
Pose Blend(const Pose& from, const Pose& to, float fraction) {
  // A step's turn is small, so a normalised straight blend is as good as an arc.
  const Quat near = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
  return {Lerp(from.position, to.position, fraction),
          glm::normalize(from.rotation * (1 - fraction) + near * fraction),
          Lerp(from.scale, to.scale, fraction)};
}

}  // namespace

void Smoother::Track(Transform& transform) {
  transform.smoothed_ = true;
  transform.previous_ = transform.local_;
  moved_.emplace_back(transform);
}

void Smoother::BeginStep() {
  for (size_t i = 0; i < moved_.size(); ++i) {
    Prefetch(Peek(moved_, i + kFarAhead));
    Transform* transform = moved_[i];
    if (!transform) continue;
    transform->smoothed_ = false;
    // Without a Show since the step, the local pose is still the stepped one.
    if (!shownFraction_) continue;
    transform->local_ = transform->stepped_;
    transform->Invalidate(MoveCause::Smoothing);
  }
  moved_.clear();
  shownFraction_.reset();
}

void Smoother::Show(float fraction) {
  // BeginStep empties the stored fraction, so the first Show after it runs even if the fraction
  // repeats.
  if (shownFraction_ == fraction) return;
  for (size_t i = 0; i < moved_.size(); ++i) {
    Prefetch(Peek(moved_, i + kFarAhead));
    if (const Transform* next = Peek(moved_, i + kAhead)) Prefetch(next->children_.data(), 1);
    if (const Transform* next = Peek(moved_, i + kJustAhead)) {
      for (const Transform* child : next->children_) Prefetch(&child->worldIsStale_);
    }
    Transform* transform = moved_[i];
    if (!transform) continue;
    transform->local_ = Blend(transform->previous_, transform->stepped_, fraction);
    transform->Invalidate(MoveCause::Smoothing);
  }
  shownFraction_ = fraction;
}

}  // namespace Engine
