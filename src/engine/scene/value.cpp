/*
 * Implements the variant that carries data between content, scripts and described members, and the
 * table that nests it. Null references and null assets are stored as nil, so `IsNil` covers them
 * and the other code needs no separate null case. A failed conversion ends in `Mismatch`, which
 * words its error through `Summary`.
 */
#include "engine/scene/value.h"

#include "engine/base/error.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

std::string Summary(const Value& value) {
  if (value.IsNil()) return "nothing";
  if (const auto* flag = value.If<bool>()) return *flag ? "true" : "false";
  if (const auto* number = value.If<double>()) return fmt::format("the number {}", *number);
  if (const auto* text = value.If<std::string>()) return fmt::format("the text \"{}\"", *text);
  // Counts only the list part: a table with two named fields and no items is "a table of 0 items".
  if (const auto* table = value.If<Table>()) return fmt::format("a table of {} items", table->items.size());
  // The constructor stores no null reference, so one that tests false here has become empty since.
  // `IsNil` is still false for it.
  if (const auto* object = value.If<Ref<Object>>()) return *object ? (*object)->Path() : "nothing";
  if (const auto* asset = value.If<std::shared_ptr<Asset>>()) return fmt::format("a {}", (*asset)->Path());
  if (value.If<Function>()) return "a function";
  return value.If<Color>() ? "a colour" : "a vector";
}

}  // namespace

// Defaulted here because `Value` is still incomplete where the header declares `Table`, and the
// vectors need it whole to copy or destroy their elements.
Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

const Value* Table::Find(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return &value;
  }
  return nullptr;
}

// A replaced field keeps its place and a new one goes to the end, so this doesn't keep fields
// sorted by name.
void Table::Set(std::string_view name, Value value) {
  for (auto& [key, old] : fields) {
    if (key != name) continue;
    old = std::move(value);
    return;
  }
  fields.emplace_back(name, std::move(value));
}

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
// Stored as `double`, so that `If<double>` finds every number.
Value::Value(int value) : data_(static_cast<double>(value)) {}
Value::Value(double value) : data_(value) {}
Value::Value(std::string value) : data_(std::move(value)) {}
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(Vec2 value) : data_(std::in_place_type<Vec2>, value) {}
Value::Value(Vec3 value) : data_(std::in_place_type<Vec3>, value) {}
Value::Value(Vec4 value) : data_(std::in_place_type<Vec4>, value) {}
Value::Value(Quat value) : data_(std::in_place_type<Quat>, value) {}
Value::Value(Color value) : data_(value) {}
Value::Value(Table value) : data_(std::move(value)) {}
Value::Value(Function value) : data_(std::move(value)) {}
Value::Value(Ref<Object> value) {
  if (value) data_.emplace<Ref<Object>>(value);
}
Value::Value(std::shared_ptr<Asset> value) {
  if (value) data_ = std::move(value);
}

Value::Value(const Value&) = default;
// A moved-from value keeps its kind and doesn't turn nil.
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const Table& Value::AsTable() const {
  if (const Table* table = If<Table>()) return *table;
  Mismatch("a table");
}

void Value::Mismatch(std::string_view wanted) const {
  throw Error("expected {}, got {}", wanted, Summary(*this));
}

}  // namespace Engine
