#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/base/names.h"
#include "engine/scene/service.h"
#include "engine/storage/key_value_file.h"

namespace Engine {

/// Values that last between runs: bool, int, float, string, and `enum class` by its number. What else a
/// file holds, which no `Load` gives, is written back as it was read, a number to its last digit. Each `Save`
/// is this game's change of that one key, and only the keys saved are written (see `KeyValueFile`); so a
/// caller saves only what the player's change touched.
class Store : public Service {
 public:
  bool Has(std::string_view key) const { return file_.Find(key) != nullptr; }
  /// The JSON text of the value, whatever its type, or none when there is none.
  std::optional<std::string> LoadJson(std::string_view key) const;
  /// `KeyValueFile::Trouble` flags met since the last call, so that the player hears of each once.
  unsigned TakeTroubles() { return file_.TakeTroubles(); }

  /// `fallback` stands in for a value that is missing, of another type, or outside what a `T` holds.
  template <class T>
  T Load(std::string_view key, T fallback) const {
    const KeyValueFile::Item* item = file_.Find(key);
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
      const T* stored = std::get_if<T>(item);
      return stored ? *stored : fallback;
    } else if (const auto* whole = std::get_if<std::int64_t>(item)) {
      return Fits<T>(*whole) ? static_cast<T>(*whole) : fallback;
    } else {
      const std::optional<double> number = KeyValueFile::NumberOf(item);
      return number && Fits<T>(*number) ? static_cast<T>(*number) : fallback;
    }
  }

  /// `fallback` also stands in for a value outside `min` to `max`.
  template <class T>
  T Load(std::string_view key, T fallback, T min, T max) const {
    const T value = Load(key, fallback);
    return value >= min && value <= max ? value : fallback;
  }

  void Save(std::string_view key, bool value) { file_.Set(key, value); }
  void Save(std::string_view key, int value) { file_.Set(key, std::int64_t{value}); }
  void Save(std::string_view key, float value);
  void Save(std::string_view key, std::string value) { file_.Set(key, std::move(value)); }
  void Save(std::string_view key, const char* value) { file_.Set(key, std::string(value)); }
  template <class E>
  requires std::is_enum_v<E>
  void Save(std::string_view key, E value) { Save(key, static_cast<int>(value)); }
  /// Saves what `merge` makes of the text that the file holds at the moment of writing (empty when it holds
  /// none, and the JSON of a value of another type), so that another game's changes within it last. `merge`
  /// runs on the store's thread.
  void SaveMerged(std::string_view key, std::function<std::string(const std::string& stored)> merge);

 protected:
  explicit Store(std::string_view fileName);

 private:
  template <class T, class Stored>
  static bool Fits(const Stored& stored) {
    if constexpr (std::is_enum_v<T>) {
      return Fits<int>(stored) && !EnumName(static_cast<T>(static_cast<int>(stored))).empty();
    } else if constexpr (std::is_floating_point_v<T> && std::same_as<Stored, std::int64_t>) {
      return true;
    } else if constexpr (std::same_as<Stored, std::int64_t>) {
      return std::in_range<T>(stored);
    } else {
      return stored >= std::numeric_limits<T>::lowest() && stored <= std::numeric_limits<T>::max() &&
             (std::is_floating_point_v<T> || stored == std::floor(stored));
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
