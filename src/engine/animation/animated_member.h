#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Names a settable member of a component: "Image.color"; "localPosition" is the transform's, and
/// "SceneObject.active" the object's own.
class MemberName {
 public:
  /// Throws for a member that doesn't exist or can't be set.
  void ReadFrom(const Value& value);
  Value ToValue() const;

  /// Throws when the object lacks the component.
  Object& On(SceneObject& object) const;
  const Member& Get() const { return *member_; }
  explicit operator bool() const { return member_ != nullptr; }

 private:
  const TypeInfo* type_ = nullptr;
  const Member* member_ = nullptr;
};

/// Does arithmetic on a member's values, whichever kind of number, vector or colour they are.
/// A rotation counts as its three Euler angles, so that a clip can turn further than half a circle.
class Blender {
 public:
  /// `sample` is any value that the member has had.
  explicit Blender(const Value& sample);

  /// False for what can only be switched, such as a flag or a text.
  bool CanBlend() const { return kind_ != Kind::Other; }
  Vec4 Unpack(const Value& value) const;
  Value Pack(Vec4 numbers) const;

 private:
  enum class Kind { Other, Number, Vector2, Vector3, Vector4, Rotation, Colour };
  Kind kind_ = Kind::Other;
};

}  // namespace Engine
