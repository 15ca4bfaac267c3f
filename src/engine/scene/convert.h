// Translates between `Value` and C++ types: bool, numbers, strings, vectors, rotations (three Euler
// angles), colours ("#rrggbb" or a list), `enum class` (by name), `Ref<T>`, `T*`, `shared_ptr` of an
// asset, optional, vector, array, map with string keys, `Function`, `Value` itself, plain structs with a
// `Describe`, and any class with `void ReadFrom(const Value&)` and `Value ToValue() const`.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "engine/base/names.h"
#include "engine/scene/type_info.h"

namespace Engine {

// These plain overloads win over the template below for exactly these types. That is why bool
// never reaches the branch for integers there, though it counts as an integral type.
void ReadValue(const Value& value, bool& out);
void ReadValue(const Value& value, float& out);
void ReadValue(const Value& value, double& out);
void ReadValue(const Value& value, std::string& out);
void ReadValue(const Value& value, Vec2& out);
void ReadValue(const Value& value, IVec2& out);
void ReadValue(const Value& value, Vec3& out);
void ReadValue(const Value& value, Vec4& out);
void ReadValue(const Value& value, Quat& out);
void ReadValue(const Value& value, Color& out);
void ReadValue(const Value& value, Function& out);
void ReadValue(const Value& value, Value& out);

namespace Detail {

// Tells whether a type is an instance of a class template, such as `kIs<std::vector<int>,
// std::vector>`. The specialization below matches type arguments alone, so `std::array`, with its
// size, needs `kIsArray`.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

using Test = bool (*)(Object&);
// Gives the untemplated readers a type test as a plain function pointer.
template <class T>
bool IsInstance(Object& object) {
  return dynamic_cast<T*>(&object) != nullptr;
}

// Throws unless the number is whole and within `min` to `max`, both included.
double ReadInteger(const Value& value, double min, double max);
// Gives the index of the matching name, which the caller casts to the enum.
int ReadEnum(const Value& value, std::span<const std::string_view> names);
/// A scene object also stands for any of its components, and a component for its object.
Object* ReadObject(const Value& value, Test test, std::string_view wanted);
// Null for nil or false; throws for an asset of another type.
std::shared_ptr<Asset> ReadAsset(const Value& value, Test test, std::string_view wanted);
/// The items of a table without named fields; `size`, when given, is required.
const std::vector<Value>& ReadList(const Value& value, std::optional<size_t> size = {});
// Throws the failure again with the item's place in the list in front.
[[noreturn]] void RethrowForItem(size_t index, const std::exception& failure);

}  // namespace Detail

// Declared ahead because it and the template below call each other.
template <class T>
T FromValue(const Value& value);

// Picks the conversion from the type at compile time, and the first branch that fits is taken. A
// class's own `ReadFrom` comes first, so it overrides the rest.
template <class T>
void ReadValue(const Value& value, T& out) {
  using namespace Detail;
  if constexpr (requires { out.ReadFrom(value); }) {
    out.ReadFrom(value);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadEnum(value, kEnumNames<T>));
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    // The limits are the type's own: 300 for a `uint8_t` is refused, not wrapped to 44.
    out = static_cast<T>(
        ReadInteger(value, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
  } else if constexpr (std::is_pointer_v<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    // The target has already passed this same test, or is null, which the cast keeps null.
    out = dynamic_cast<Target*>(ReadObject(value, &IsInstance<Target>, kTypeName<Target>));
  } else if constexpr (kIs<T, Ref>) {
    // Reads as the plain pointer that `Get` returns, then makes the handle from it.
    out = FromValue<decltype(out.Get())>(value);
  } else if constexpr (kIs<T, std::shared_ptr>) {
    using Target = std::remove_cv_t<typename T::element_type>;
    // A static cast is enough, as `ReadAsset` has tested the type; null stays null.
    out = std::static_pointer_cast<Target>(ReadAsset(value, &IsInstance<Target>, kTypeName<Target>));
  } else if constexpr (kIs<T, std::optional>) {
    out = value.IsNil() ? T() : T(FromValue<typename T::value_type>(value));
  } else if constexpr (kIs<T, std::vector> || kIsArray<T>) {
    // An array needs exactly its own number of items, while a vector takes the size of the list.
    const auto& items = kIsArray<T> ? ReadList(value, out.size()) : ReadList(value);
    if constexpr (!kIsArray<T>) out = T(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      try {
        // Assigned from a result, not read in place: an element of `std::vector<bool>` is a proxy
        // that can't bind to a `bool&`.
        out[i] = FromValue<typename T::value_type>(items[i]);
      } catch (const std::exception& failure) {
        RethrowForItem(i, failure);
      }
    }
  } else if constexpr (kIs<T, std::map>) {
    // Cleared before the check, so earlier entries are gone even when the value is then refused.
    out.clear();
    if (!value.AsTable().items.empty()) value.Mismatch("a table of named values");
    for (const auto& [key, item] : value.AsTable().fields) ReadValue(item, out[key]);
  } else {
    // Stops the build with a clear message where a field would hold an engine object by value.
    static_assert(!std::derived_from<T, Object>, "objects are held by Ref, assets by shared_ptr");
    // Plain structs end here, and are filled field by field from their description.
    TypeOf<T>().ReadFields(&out, value.AsTable());
  }
}

/// Throws when the value doesn't fit the type.
template <class T>
T FromValue(const Value& value) {
  // Value-initialized, so numbers and pointers start at zero or null.
  T result{};
  ReadValue(value, result);
  return result;
}

// The way back from `ReadValue`, also chosen by type at compile time. Containers call it again for
// their items. The order matters: a class's own `ToValue` goes first, and the plain `Value`
// constructor takes what is left.
template <class T>
Value ToValue(const T& in) {
  using namespace Detail;
  if constexpr (requires { in.ToValue(); }) {
    return in.ToValue();
  } else if constexpr (std::is_enum_v<T>) {
    // A number with no name is written as the number itself, so it isn't lost.
    return EnumName(in).empty() ? Value(static_cast<int>(in)) : Value(std::string(EnumName(in)));
  } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
    // Numbers are all held as double. Bool is kept out, so that true isn't written as 1.
    return static_cast<double>(in);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    // Copied into a string, so the value doesn't depend on the life of the text it came from.
    return std::string(in);
  } else if constexpr (std::same_as<T, IVec2>) {
    // Widened to floats; reading rounds them back to whole numbers.
    return Vec2(in);
  } else if constexpr (std::is_pointer_v<T>) {
    // The handle is to a non-const object, so const is cast away here.
    return Value(Ref<Object>(const_cast<Object*>(static_cast<const Object*>(in))));
  } else if constexpr (std::derived_from<T, Object>) {
    // Objects are written as a reference to them, not as a copy of their fields.
    return ToValue(&in);
  } else if constexpr (kIs<T, Ref>) {
    return ToValue(in.Get());
  } else if constexpr (kIs<T, std::shared_ptr>) {
    return Value(std::const_pointer_cast<Asset>(std::shared_ptr<const Asset>(in)));
  } else if constexpr (kIs<T, std::optional>) {
    // An empty optional becomes nil, which reads back as empty.
    return in ? ToValue(*in) : Value();
  } else if constexpr (kIs<T, std::vector> || kIsArray<T>) {
    Table table;
    for (const auto& item : in) table.items.push_back(ToValue(item));
    return table;
  } else if constexpr (kIs<T, std::map>) {
    Table table;
    // A map's entries become named fields, in the order of their keys.
    for (const auto& [key, item] : in) table.fields.emplace_back(key, ToValue(item));
    return table;
  } else if constexpr (requires { &T::Describe; }) {
    // `WriteFields` is given a non-const pointer, though `in` is const here.
    return TypeOf<T>().WriteFields(const_cast<T*>(&in));
  } else {
    return Value(in);
  }
}

}  // namespace Engine
