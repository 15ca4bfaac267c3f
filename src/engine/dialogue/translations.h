#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Value;

/// One text in each of the game's languages. Content writes `{ "English", "Deutsch" }`, or a plain string.
struct Translations {
  static constexpr std::string_view kGerman = "de";

  void ReadFrom(const Value& value);
  Value ToValue() const;

  /// English for every language code that has no translation.
  const std::string& In(std::string_view language) const {
    return language == kGerman && !german.empty() ? german : english;
  }
  bool IsEmpty() const { return english.empty(); }
  bool operator==(const Translations&) const = default;

  std::string english;
  std::string german;
};

}  // namespace Engine
