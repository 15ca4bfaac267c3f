/*
 * Reads content values into C++ types and reports what doesn't fit. The simple readers check which
 * type the value holds, then copy or convert it; vectors, rotations and colours accept several
 * spellings and build on the simpler readers. The functions in `Detail` do the work for the
 * templates in the header that doesn't depend on the target type: they get a type test, a range or
 * a list of names instead. A misfit ends in `Mismatch` or a thrown error, so code after such a
 * check can rely on it.
 */
#include "engine/scene/convert.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Reads `{1, 2, 3}` or `{x = 1, y = 2, z = 3}`, or one number for every axis.
template <glm::length_t N>
void ReadVector(const Value& value, glm::vec<N, float>& out) {
  using Vector = glm::vec<N, float>;
  // A value that already holds a vector of this size is copied whole.
  if (const auto* vector = value.If<Vector>()) {
    out = *vector;
    return;
  }
  // One number fills all axes: 2 read as three axes gives (2, 2, 2).
  if (value.If<double>()) {
    out = Vector(FromValue<float>(value));
    return;
  }
  static constexpr std::string_view kAxes[] = {"x", "y", "z", "w"};
  const Table* table = value.If<Table>();
  // Positional and named parts are counted together. `{1, 2}` is refused for three axes, and so is
  // `{x = 1, y = 2, w = 3}`: its count fits, but the lookup of "z" finds nothing.
  const bool sized = table && table->items.size() + table->fields.size() == N;
  for (int i = 0; i < N; ++i) {
    // Any named field makes the whole table be read by axis name.
    const Value* part = !sized ? nullptr : table->fields.empty() ? &table->items[i] : table->Find(kAxes[i]);
    if (!part) value.Mismatch(fmt::format("{} numbers", N));
    ReadValue(*part, out[i]);
  }
}

size_t ListSize(const Value& value) { return value.If<Table>() ? value.AsTable().items.size() : 0; }

}  // namespace

void ReadValue(const Value& value, bool& out) {
  if (!value.If<bool>()) value.Mismatch("true or false");
  out = *value.If<bool>();
}

void ReadValue(const Value& value, double& out) {
  // NaN is refused here, and so for floats and vector parts too, which are read through this.
  if (!value.If<double>() || std::isnan(*value.If<double>())) value.Mismatch("a number");
  out = *value.If<double>();
}

void ReadValue(const Value& value, float& out) { out = static_cast<float>(FromValue<double>(value)); }

void ReadValue(const Value& value, std::string& out) {
  if (!value.If<std::string>()) value.Mismatch("a text");
  out = *value.If<std::string>();
}

void ReadValue(const Value& value, Vec2& out) { ReadVector(value, out); }
// Rounded to whole numbers, not cut off: (1.6, 2.2) gives (2, 2).
void ReadValue(const Value& value, IVec2& out) { out = IVec2(glm::round(FromValue<Vec2>(value))); }
void ReadValue(const Value& value, Vec3& out) { ReadVector(value, out); }
void ReadValue(const Value& value, Vec4& out) { ReadVector(value, out); }

void ReadValue(const Value& value, Quat& out) {
  if (value.If<Quat>()) {
    out = *value.If<Quat>();
  } else if (value.If<double>()) {
    // A single number is a turn about the up axis.
    out = AngleAxis(FromValue<float>(value), kUp);
  } else if (ListSize(value) == 4) {
    // The list is in the order x, y, z, w, while the constructor takes w first. Normalizing lets
    // rounded numbers in content still give a unit rotation.
    const auto parts = FromValue<Vec4>(value);
    out = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
  } else {
    // What is left is read as three Euler angles, so a value of the wrong kind is reported as a
    // vector would be.
    out = FromEuler(FromValue<Vec3>(value));
  }
}

void ReadValue(const Value& value, Color& out) {
  // Stays empty when no form fits, or when the text can't be parsed, and both end in the same
  // message.
  std::optional<Color> color;
  if (value.If<Color>()) color = *value.If<Color>();
  if (value.If<std::string>()) color = Color::Parse(*value.If<std::string>());
  // Three numbers leave alpha at 1.
  if (ListSize(value) == 3) color = Color::FromVec4(Vec4(FromValue<Vec3>(value), 1));
  if (ListSize(value) == 4) color = Color::FromVec4(FromValue<Vec4>(value));
  if (!color) value.Mismatch("a colour");
  out = *color;
}

void ReadValue(const Value& value, Function& out) {
  if (!value.If<Function>() && !value.IsNil()) value.Mismatch("a function");
  // Nil is allowed and gives an empty function.
  out = value.IsNil() ? Function() : *value.If<Function>();
}

void ReadValue(const Value& value, Value& out) { out = value; }

namespace Detail {

double ReadInteger(const Value& value, double min, double max) {
  const double* number = value.If<double>();
  // The range is checked before the caller casts. NaN fails the first comparison, as it equals
  // nothing, and infinity fails the range.
  if (!number || *number != std::floor(*number) || *number < min || *number > max) {
    value.Mismatch("a whole number");
  }
  return *number;
}

int ReadEnum(const Value& value, std::span<const std::string_view> names) {
  std::string choices;
  for (size_t i = 0; i < names.size(); ++i) {
    // An empty name marks a number with no enumerator. It can't be chosen by text or by number,
    // and is left out of the message.
    if (names[i].empty()) continue;
    const auto* text = value.If<std::string>();
    const auto* number = value.If<double>();
    // Either the name or its index will do: for the names "A", "B", both "B" and 1 give 1.
    if ((text && *text == names[i]) || (number && *number == static_cast<double>(i)))
      return static_cast<int>(i);
  }
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format("{}\"{}\"", choices.empty() ? "one of " : ", ", name);
  }
  value.Mismatch(choices);
}

Object* ReadObject(const Value& value, Test test, std::string_view wanted) {
  // Nil and false both stand for no object.
  if (value.IsNil() || (value.If<bool>() && !*value.If<bool>())) return nullptr;
  if (const auto* asset = value.If<std::shared_ptr<Asset>>(); asset && test(**asset)) return asset->get();
  const auto* handle = value.If<Ref<Object>>();
  if (!handle) value.Mismatch(fmt::format("a reference to a {}", wanted));
  Object* target = *handle;
  // A handle whose target is gone reads as null, not as an error.
  if (!target || test(*target)) return target;

  // The handle names something of another type, so look around it: first the component's object,
  // then that object's components, where the first that passes the test wins.
  if (auto* component = dynamic_cast<Component*>(target)) target = &component->Owner();
  if (test(*target)) return target;
  if (auto* object = dynamic_cast<SceneObject*>(target)) {
    for (Component* component : object->Components()) {
      if (test(*component)) return component;
    }
  }
  throw Error("{} has no {}", target->Path(), wanted);
}

std::shared_ptr<Asset> ReadAsset(const Value& value, Test test, std::string_view wanted) {
  if (value.IsNil() || (value.If<bool>() && !*value.If<bool>())) return nullptr;
  const auto* asset = value.If<std::shared_ptr<Asset>>();
  // Assets are matched directly, with no search as for scene objects.
  if (!asset || !test(**asset)) value.Mismatch(fmt::format("a {}", wanted));
  return *asset;
}

const std::vector<Value>& ReadList(const Value& value, std::optional<size_t> size) {
  const Table* table = value.If<Table>();
  // An empty table passes as an empty list.
  if (!table || !table->fields.empty()) value.Mismatch("a list");
  if (size && table->items.size() != *size) value.Mismatch(fmt::format("a list of {}", *size));
  return table->items;
}

void RethrowForItem(size_t index, const std::exception& failure) {
  // Counted from 1, as a reader of the content would count. Nested lists add up, as in "item 2:
  // item 1: ...".
  throw Error("item {}: {}", index + 1, failure.what());
}

}  // namespace Detail
}  // namespace Engine
