#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/value.h"

namespace Engine {

/// A described field, property or operation. `self` is the `Object*` of an object, or the address of a
/// plain struct; `Get`, `Set` and `Call` pass it rightly.
struct Member {
  enum class Kind {
    Field,      ///< Set by content and copied with a template.
    Property,   ///< State of the running game.
    Operation,  ///< Something to call.
  };
  using Check = void (*)(const Value&);

  Member(Kind kind, std::string_view name);
  Member(const Member&);
  ~Member();

  Value Get(Object& object) const { return get(&object); }
  /// Throws for a read-only property and for a value of the wrong type.
  void Set(Object& object, const Value& value) const;
  /// Calls an operation, or sets a field or property to the one argument.
  Value Call(Object& object, Values arguments) const;

  Kind kind;
  std::string_view name;
  std::function<Value(void* self)> get;
  std::function<void(void* self, const Value&)> set;
  std::function<Value(void* self, Values)> call;
  std::vector<Check> parameters;  ///< One for each argument of `Call`; it throws for a wrong type.
};

/// What a class has said about itself in its `Describe`.
class TypeInfo {
 public:
  using Getter = const TypeInfo& (*)();

  /// A registered class; null for an unknown name.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
  /// The names of all registered classes, sorted.
  static std::vector<std::string_view> AllNames();
  static bool Register(std::string_view name, const std::type_info& type, Getter getter);
  /// The lasting, still empty description of a class.
  static TypeInfo& Make(std::string_view name, const std::type_info& type);

  const Member* FindMember(std::string_view member) const;
  /// The overload that takes this many arguments, or a settable member when that is one.
  const Member* FindCallable(std::string_view member, size_t argumentCount) const;
  bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

  /// Sets the table's fields, in the order they were described. Its list part goes to `listField`.
  /// Throws for an unknown field and for a wrong type, naming the field.
  void ReadFields(void* self, const Table& table) const;
  Table WriteFields(void* self) const;

  enum class Family { Other, Component, Asset, Service };

  std::string_view name;
  Family family = Family::Other;
  const TypeInfo* base = nullptr;
  std::vector<Member> members;  ///< Inherited ones first.
  std::string_view listField;
  Object* (*create)() = nullptr;  ///< Null for an abstract class. The caller owns the result.
  uint8_t callbacks = 0;          ///< The `Callback` bits that a component overrides.
};

/// Defined in `type.h`.
template <class T>
const TypeInfo& TypeOf();

}  // namespace Engine
