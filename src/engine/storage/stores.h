#pragma once

#include <cmath>
#include <limits>

#include "engine/base/names.h"
#include "engine/scene/service.h"
#include "engine/storage/key_value_file.h"

namespace Engine {

/// Values that last between runs: bool, int, float, string, and `enum class` by its number.
class Store : public Service {
 public:
  bool Has(std::string_view key) const { return file_.Find(key) != nullptr; }
  /// `KeyValueFile::Trouble` flags met since the last call, so that the player hears of each once.
  unsigned TakeTroubles() { return file_.TakeTroubles(); }

  /// `fallback` stands in for a value that is missing, of another type, or outside what a `T` holds.
  template <class T>
  T Load(std::string_view key, T fallback) const {
    using Stored = std::conditional_t<std::same_as<T, bool> || std::same_as<T, std::string>, T, double>;
    const Stored* stored = std::get_if<Stored>(file_.Find(key));
    return stored && Fits<T>(*stored) ? static_cast<T>(*stored) : fallback;
  }

  /// `fallback` also stands in for a value outside `min` to `max`.
  template <class T>
  T Load(std::string_view key, T fallback, T min, T max) const {
    const T value = Load(key, fallback);
    return value >= min && value <= max ? value : fallback;
  }

  void Save(std::string_view key, bool value) { file_.Set(key, value); }
  void Save(std::string_view key, int value) { file_.Set(key, static_cast<double>(value)); }
  void Save(std::string_view key, float value);
  void Save(std::string_view key, std::string value) { file_.Set(key, std::move(value)); }
  void Save(std::string_view key, const char* value) { file_.Set(key, std::string(value)); }
  template <class E>
  requires std::is_enum_v<E>
  void Save(std::string_view key, E value) { Save(key, static_cast<int>(value)); }

 protected:
  explicit Store(std::string_view fileName);

 private:
  template <class T, class Stored>
  static bool Fits(const Stored& stored) {
    if constexpr (std::is_enum_v<T>) {
      return Fits<int>(stored) && !EnumName(static_cast<T>(stored)).empty();
    } else if constexpr (std::same_as<Stored, double>) {
      return stored >= std::numeric_limits<T>::lowest() && stored <= std::numeric_limits<T>::max() &&
             (std::is_floating_point_v<T> || stored == std::floor(stored));
    } else {
      return true;
    }
  }

  KeyValueFile file_;
};

/// The player's settings and choices, in `save.json`.
class SaveStore : public Store {
 public:
  SaveStore() : Store("save.json") {}
};

/// What the engine's own services remember, such as key bindings, in `preferences.json`.
class Preferences : public Store {
 public:
  Preferences() : Store("preferences.json") {}
};

}  // namespace Engine
