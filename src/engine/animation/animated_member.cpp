/*
 * Resolves a member's written name to its type information, and turns member values into four
 * numbers and back so that they can be blended. The name is looked up once, when it is read; On
 * then finds the object or component that the member belongs to. A Blender takes its kind from a
 * sample value, and that kind decides how later values are unpacked and packed.
 */
#include "engine/animation/animated_member.h"

#include "engine/base/error.h"
#include "engine/scene/convert.h"

namespace Engine {

void MemberName::ReadFrom(const Value& value) {
  *this = {};
  // Nil is allowed and leaves the name empty, as both pointers have just been cleared.
  if (value.IsNil()) return;
  const auto name = FromValue<std::string>(value);
  const size_t dot = name.find('.');
  type_ = TypeInfo::Find(dot == std::string::npos ? "Transform" : name.substr(0, dot));
  // Without a dot, npos + 1 wraps round to 0, so the whole name is looked up in Transform.
  member_ = type_ ? type_->FindMember(name.substr(dot + 1)) : nullptr;
  if (!member_ || !member_->set) throw Error("there is no settable member {}", name);
}

Value MemberName::ToValue() const {
  return member_ ? fmt::format("{}.{}", type_->name, member_->name) : Value();
}

Object& MemberName::On(SceneObject& object) const {
  // The object itself is tried before its components, which is how its own members are reached.
  if (type_ == &object.GetType()) return object;
  if (Component* component = object.Get(*type_)) return *component;
  throw Error("{} has no {} to animate", object.Path(), type_->name);
}

Blender::Blender(const Value& sample) {
  if (sample.If<double>()) kind_ = Kind::Number;
  if (sample.If<Vec2>()) kind_ = Kind::Vector2;
  if (sample.If<Vec3>()) kind_ = Kind::Vector3;
  if (sample.If<Vec4>()) kind_ = Kind::Vector4;
  if (sample.If<Quat>()) kind_ = Kind::Rotation;
  if (sample.If<Color>()) kind_ = Kind::Colour;
}

Vec4 Blender::Unpack(const Value& value) const {
  switch (kind_) {
    case Kind::Number:
      return {FromValue<float>(value), 0, 0, 0};
    case Kind::Vector2:
      return {FromValue<Vec2>(value), 0, 0};
    case Kind::Rotation:
      if (const Quat* rotation = value.If<Quat>()) {
        const Vec3 angles = ToEuler(*rotation);
        // Each angle is taken as its shortest turn from zero, so 350 degrees become -10.
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
      }
      // A single number stands for a turn about the y axis. Three numbers fall through to the
      // vector case and keep their size, so 720 stays two full turns.
      if (value.If<double>()) return {0, FromValue<float>(value), 0, 0};
      [[fallthrough]];
    case Kind::Vector3:
      return {FromValue<Vec3>(value), 0};
    case Kind::Vector4:
      return FromValue<Vec4>(value);
    case Kind::Colour:
      return FromValue<Color>(value).ToVec4();
    case Kind::Other:
      break;
  }
  return Vec4(0);
}

Value Blender::Pack(Vec4 numbers) const {
  switch (kind_) {
    case Kind::Number:
      return static_cast<double>(numbers.x);
    case Kind::Vector2:
      return Vec2(numbers);
    case Kind::Vector3:
      return Vec3(numbers);
    case Kind::Rotation:
      return FromEuler(Vec3(numbers));
    case Kind::Colour:
      return Color::FromVec4(numbers);
    case Kind::Vector4:
    case Kind::Other:
      break;
  }
  // Four-part vectors need no conversion. Callers should ask CanBlend first, since a value of kind
  // Other was unpacked as zeros and can't be restored here.
  return numbers;
}

}  // namespace Engine
