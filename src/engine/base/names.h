// The names of classes and enum values, taken from the compiler so that nobody lists them twice.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {
namespace Detail {

/// Cuts "Door" out of a signature that ends in "= Scripts::Door]"; a cast such as "(Mode)7" gives "".
constexpr std::string_view LastName(std::string_view signature) {
  signature = signature.substr(signature.rfind("= ") + 2);
  signature.remove_suffix(1);
  if (signature.starts_with('(') && !signature.starts_with("(anonymous")) return {};
  return signature.substr(signature.rfind(':', signature.find('<')) + 1);
}

template <class T>
constexpr auto NameOfType() {
  return LastName(__PRETTY_FUNCTION__);
}

template <auto Constant>
constexpr auto NameOfConstant() {
  return LastName(__PRETTY_FUNCTION__);
}

template <class E, int... I>
constexpr auto NamesOfEnum(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, sizeof...(I)>{NameOfConstant<static_cast<E>(I)>()...};
}

}  // namespace Detail

/// Without its namespace.
template <class T>
inline constexpr std::string_view kTypeName = Detail::NameOfType<T>();

/// The names of an `enum class` by value, for values below 48; a gap has an empty name.
template <class E>
inline constexpr auto kEnumNames = Detail::NamesOfEnum<E>(std::make_integer_sequence<int, 48>());

/// Empty for a value that the enum doesn't name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

}  // namespace Engine
