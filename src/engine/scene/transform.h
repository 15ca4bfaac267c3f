#pragma once

#include <string_view>
#include <vector>

#include "engine/base/pose.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's place in the tree and in space. Every scene object has one.
///
/// Whatever moves during a physics step is smoothed: for the rest of the frame it reads, and is drawn,
/// between its last two stepped poses, and the next step finds it where the last one left it.
class Transform final : public Component {
 public:
  static void Describe(Type<Transform>& type);

  const Pose& WorldPose() const {
    if (worldIsStale_) UpdateWorld();
    return world_;
  }
  const Pose& LocalPose() const { return local_; }
  /// The world pose as physics knows it, without smoothing.
  Pose SteppedPose() const;

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return WorldPose().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }

  // A value that is not finite raises an error and changes nothing.
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation, MoveCause cause = MoveCause::Code);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(const Pose& pose);

  /// About a world axis through its own position.
  void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
  /// A point at its own position leaves the rotation as it is.
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// After a jump to another place during a physics step: don't show it on its way there.
  void SkipSmoothing();

  Vec3 PointToWorld(Vec3 point) const { return WorldPose().PointToWorld(point); }
  Vec3 PointToLocal(Vec3 point) const { return WorldPose().PointToLocal(point); }
  /// Rotation only.
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

  enum class Keep { WorldPose, LocalPose };

  Transform* Parent() const { return parent_; }
  const std::vector<Transform*>& Children() const { return children_; }
  /// Null makes it a root. Raises an error for itself or one of its descendants.
  void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// True also for itself.
  bool IsWithin(const Transform& ancestor) const;
  /// A child by name, or a descendant by a path such as "Body/Head"; null when there is none.
  Transform* FindChild(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class Smoother;
  friend class World;

  enum Channel { kPosition = 1, kRotation = 2, kScale = 4 };

  void Write(const Pose& local, int channels, MoveCause cause);
  void Invalidate(MoveCause cause);
  void AddWatcher(Component& component);
  void RemoveWatcher(const Component& component);
  void MarkHoldsWatched();
  void UpdateWorld() const;
  void Link(Transform* parent);
  void Unlink();
  void AnnounceNewPlace();

  // What passing a movement down the tree reads comes first, to share a cache line.
  mutable bool worldIsStale_ = true;
  bool smoothed_ = false;
  bool holdsWatched_ = false;          ///< It, or something that is or was below it, is watched.
  Component* firstWatcher_ = nullptr;  ///< Of its object's components that override `OnMoved`.
  std::vector<Transform*> children_;
  Transform* parent_ = nullptr;
  Pose local_;
  mutable Pose world_;
  Pose previous_;                ///< Local, before the last physics step. Only while `smoothed_`.
  Pose stepped_;                 ///< Local, after the last physics step. Only while `smoothed_`.
  uint64_t shownSinceStep_ = 0;  ///< In this step it was just made or activated, and has no way to show.
};

}  // namespace Engine
