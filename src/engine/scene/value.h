#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/asset.h"

namespace Engine {

class Value;
using Values = std::span<const Value>;
using Function = std::function<Value(Values)>;

/// A Lua table: a list, named fields, or both.
struct Table {
  Table();
  Table(const Table&);
  Table(Table&&) noexcept;
  Table& operator=(const Table&);
  Table& operator=(Table&&) noexcept;
  ~Table();

  /// Null when there is no such field.
  const Value* Find(std::string_view name) const;
  void Set(std::string_view name, Value value);

  std::vector<Value> items;
  std::vector<std::pair<std::string, Value>> fields;  ///< Sorted by name when they come from Lua.
};

/// Anything that passes between content, scripts and described members. `convert.h` translates
/// between this and C++ types.
class Value {
 public:
  Value();
  Value(bool value);
  Value(int value);
  Value(double value);
  Value(std::string value);
  Value(const char* value);
  Value(Vec2 value);
  Value(Vec3 value);
  Value(Vec4 value);
  Value(Quat value);
  Value(Color value);
  Value(Table value);
  Value(Function value);
  explicit Value(Ref<Object> value);
  explicit Value(std::shared_ptr<Asset> value);
  template <class T>
  Value(T*) = delete;  // It would become a bool.

  // Out of line, because every described member would otherwise carry a copy of them.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNil() const { return data_.index() == 0; }

  /// The content if it has exactly this type (numbers are `double`), else null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&data_);
  }
  template <class T>
  T* If() {
    return std::get_if<T>(&data_);
  }

  /// Throws unless it is a table.
  const Table& AsTable() const;
  /// Throws "expected <wanted>, got <what it is>".
  [[noreturn]] void Mismatch(std::string_view wanted) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Table, Function,
               Ref<Object>, std::shared_ptr<Asset>>
      data_;
};

}  // namespace Engine
