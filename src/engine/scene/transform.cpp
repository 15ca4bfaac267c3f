/*
 * Keeps a local pose, a place in the tree and a world pose that is computed when read. The pose
 * setters convert to local space and end in Write, which records what smoothing needs, stores the
 * pose and calls Invalidate to mark everything below as stale and tell watchers. Between steps the
 * local pose may be a blend for display, while the stepped pose holds what physics left. Unlink
 * and Link keep the parent pointer and the sibling lists in agreement.
 */
#include "engine/scene/transform.h"

#include "engine/base/error.h"
#include "engine/scene/smoother.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(Transform);

void Transform::Describe(Type<Transform>& type) {
  type.Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("scale", &Transform::Scale)
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Operation("SetParent", [](Transform& self, Transform* parent) { self.SetParent(parent); });
}

// Inside a step the local poses are the stepped ones, so the cached world pose serves. Between
// steps the cache may hold blends, so the pose is composed anew through all parents.
Pose Transform::SteppedPose() const {
  if (Time::InPhysicsStep()) return WorldPose();
  const Pose& local = smoothed_ ? stepped_ : local_;
  return parent_ ? parent_->SteppedPose().ToWorld(local) : local;
}

// Reading the parent's world pose refreshes it first, so a transform that is up to date never sits
// below a stale one. Invalidate relies on that.
void Transform::UpdateWorld() const {
  world_ = parent_ ? parent_->WorldPose().ToWorld(local_) : local_;
  worldIsStale_ = false;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // The conjugate undoes a unit rotation: under a parent turned 90 degrees about an axis, a world
  // turn of 120 about the same axis is stored as 30.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation, MoveCause cause) {
  if (parent_) {
    position = parent_->PointToLocal(position);
    rotation = glm::conjugate(parent_->Rotation()) * rotation;
  }
  // One write for both channels, so watchers hear of a single move.
  Write({position, glm::normalize(rotation), local_.scale}, kPosition | kRotation, cause);
}

void Transform::SetLocalPosition(Vec3 position) {
  Write({position, local_.rotation, local_.scale}, kPosition, MoveCause::Code);
}

void Transform::SetLocalRotation(Quat rotation) {
  Write({local_.position, glm::normalize(rotation), local_.scale}, kRotation, MoveCause::Code);
}

void Transform::SetLocalScale(Vec3 scale) {
  Write({local_.position, local_.rotation, scale}, kScale, MoveCause::Code);
}

// The rotation is stored as given, so it must already have unit length.
void Transform::SetLocalPose(const Pose& pose) {
  Write(pose, kPosition | kRotation | kScale, MoveCause::Code);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  if (!IsZero(point - Position())) SetRotation(LookRotation(point - Position(), up));
}

// With both ends equal, each blend gives the stepped pose. Call it after the jump, since a write
// during a step changes only the stepped end.
void Transform::SkipSmoothing() {
  if (smoothed_) previous_ = stepped_;
}

void Transform::Write(const Pose& local, int channels, MoveCause cause) {
  if (!IsFinite(local.position) || !IsFinite(local.rotation) || !IsFinite(local.scale)) {
    throw Error("{} was given a pose that is not finite", Owner().Path());
  }
  if (local == local_) return;

  if (Time::InPhysicsStep()) {
    // Tracking copies the local pose as the earlier end, so it must come before the new one is
    // stored. It happens once per step, and not for an object without an earlier pose to show.
    if (!smoothed_ && Owner().IsActive() && shownSinceStep_ != Time::StepCount()) {
      World::Current().smoother_->Track(*this);
    }
    stepped_ = local;
  } else if (smoothed_) {
    // What a frame sets holds for the next step too; the other channels go on being smoothed.
    if (channels & kPosition) previous_.position = stepped_.position = local.position;
    // Both ends of a channel get the same value, so no blend can alter it: a local x set to 5 in a
    // frame is still 5 when the next step begins.
    if (channels & kRotation) previous_.rotation = stepped_.rotation = local.rotation;
    if (channels & kScale) previous_.scale = stepped_.scale = local.scale;
  }
  local_ = local;
  Invalidate(cause);
}

void Transform::Invalidate(MoveCause cause) {
  // A smoothing blend is for display only, so watchers don't hear of it. Other moves are passed
  // down even through a stale subtree, because watchers must hear of each one, whether or not
  // anybody read the pose in between.
  const bool announce = holdsWatched_ && cause != MoveCause::Smoothing;
  // Everything below a stale transform is stale already.
  if (std::exchange(worldIsStale_, true) && !announce) return;
  for (Component* watcher = announce ? firstWatcher_ : nullptr; watcher; watcher = watcher->nextWatcher_) {
    if (watcher->running_) watcher->OnMoved(cause);
  }
  for (Transform* child : children_) child->Invalidate(cause);
}

void Transform::AddWatcher(Component& component) {
  Component** link = &firstWatcher_;
  while (*link) link = &(*link)->nextWatcher_;
  *link = &component;
  MarkHoldsWatched();
}

void Transform::RemoveWatcher(const Component& component) {
  Component** link = &firstWatcher_;
  while (*link && *link != &component) link = &(*link)->nextWatcher_;
  // The removed component keeps its own link, so an Invalidate that is just calling it can still
  // reach the watchers after it.
  if (*link) *link = component.nextWatcher_;
}

void Transform::MarkHoldsWatched() {
  // The mark must reach the root: an unmarked ancestor that is already stale would end Invalidate
  // early, and the watcher would miss the move.
  for (Transform* above = this; above; above = above->parent_) above->holdsWatched_ = true;
}

void Transform::SetParent(Transform* parent, Keep keep) {
  if (parent == parent_) return;
  // A loop in the tree would make the walks through parents and children endless.
  if (parent && parent->IsWithin(*this)) throw Error("{} can't be put inside itself", Owner().Path());
  if (owner_->dying_ || (parent && parent->owner_->dying_)) return;

  // Both world poses are read before the links change. With unturned, unscaled parents, a local x
  // of 2 under a parent at 10 becomes 8 under one at 4; converting the smoothing poses as well
  // keeps the blend from jumping.
  const Pose from = parent_ ? parent_->WorldPose() : Pose();
  const Pose to = parent ? parent->WorldPose() : Pose();
  if (keep == Keep::WorldPose) {
    for (Pose* pose : {&local_, &previous_, &stepped_}) *pose = to.ToLocal(from.ToWorld(*pose));
  }
  Unlink();
  Link(parent);
  // A pose that is kept has not moved, and physics need not hear of it.
  Invalidate(keep == Keep::WorldPose ? MoveCause::Smoothing : MoveCause::Code);
  owner_->RefreshActive();
  AnnounceNewPlace();
}

void Transform::Link(Transform* parent) {
  parent_ = parent;
  (parent ? parent->children_ : World::Current().roots_).push_back(this);
  // The new ancestors may not have held anything watched until now.
  if (holdsWatched_) MarkHoldsWatched();
}

void Transform::Unlink() {
  World& world = World::Current();
  // The parent and the dormant flag select the list, so they are reset only after the erase. The
  // transform must be in that list, since a failed search would step back past its beginning.
  auto& siblings = parent_ ? parent_->children_ : owner_->dormant_ ? world.dormantRoots_ : world.roots_;
  // From the back: what was added last tends to leave first.
  siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
  parent_ = nullptr;
  owner_->dormant_ = owner_->persistent_ = false;
}

void Transform::AnnounceNewPlace() {
  std::vector<Component*> components;
  // Components are collected first, because a callback may change the tree during the walk.
  // Returning false keeps the search going through all of them.
  owner_->FindComponent(
      [&](Component& component) {
        if (component.created_ && &component != component.transform_) components.push_back(&component);
        return false;
      },
      Search::All);
  for (Component* component : components) {
    if (component->IsAlive()) Guarded(component, [&] { component->OnParentChanged(); });
  }
}

int Transform::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : World::Current().roots_;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  // A dormant root isn't among the world's roots, and the insertion below would add it there.
  if (owner_->dormant_) return;
  auto& siblings = parent_ ? parent_->children_ : World::Current().roots_;
  std::erase(siblings, this);
  // The index counts places after the removal: moving the first of A, B, C to 1 gives B, A, C.
  // Values out of range go to the nearest end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  AnnounceNewPlace();
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Transform* Transform::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : children_) {
    if (child->Owner().Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // For "Body/Head" this looks for "Head" below each child named "Body", so a namesake without
    // it doesn't end the search.
    if (Transform* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace Engine
