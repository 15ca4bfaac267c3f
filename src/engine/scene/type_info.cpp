/*
 * Keeps one process-wide registry of classes and reaches their members by name. `Register` stores
 * only a name, a type and a getter, so a class costs little until a `Find` calls that getter;
 * `Make` hands out the storage for a description. `ReadFields` and `WriteFields` then carry a
 * `Table` into and out of an object through each field's `set` and `get`.
 */
#include "engine/scene/type_info.h"

#include <deque>
#include <map>
#include <ranges>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"

namespace Engine {
namespace {

// `byName` is an ordered map, which is what sorts `AllNames`. `described` points into `storage`, a
// deque because its elements stay in place as it grows; a vector would move them and break those
// pointers.
struct Registry {
  std::map<std::string_view, TypeInfo::Getter> byName;
  std::unordered_map<std::type_index, TypeInfo::Getter> registered;
  std::unordered_map<std::type_index, const TypeInfo*> described;
  std::deque<TypeInfo> storage;
};

/// Never destroyed, so that it is there for static objects at both ends of the run.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

// Puts the field's name before the failure: a setter that throws "expected a table, got nothing"
// for `size` comes out as "size: expected a table, got nothing".
void ReadField(const Member& field, void* self, const Value& value) {
  try {
    field.set(self, value);
  } catch (const std::exception& failure) {
    throw Error("{}: {}", field.name, failure.what());
  }
}

}  // namespace

Member::Member(Kind kind, std::string_view name) : kind(kind), name(name) {}
Member::Member(const Member&) = default;
Member::~Member() = default;

void Member::Set(Object& object, const Value& value) const {
  if (!set) throw Error("{} can't be set", name);
  set(&object, value);
}

Value Member::Call(Object& object, Values arguments) const {
  if (arguments.size() != parameters.size()) {
    throw Error("{} takes {} arguments, not {}", name, parameters.size(), arguments.size());
  }
  if (call) return call(&object, arguments);
  // Without a `call` the member is set instead. The count was checked above, so `arguments[0]`
  // exists unless the member takes no parameters, and then it is set to nil.
  Set(object, arguments.empty() ? Value() : arguments[0]);
  return {};
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : &found->second();
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
  Registry& registry = TheRegistry();
  // Looked up first, so that a class that was described but never registered is found too.
  if (const auto found = registry.described.find(type); found != registry.described.end()) {
    return found->second;
  }
  const auto found = registry.registered.find(type);
  return found == registry.registered.end() ? nullptr : &found->second();
}

std::vector<std::string_view> TypeInfo::AllNames() {
  std::vector<std::string_view> names;
  for (const auto& entry : TheRegistry().byName) names.push_back(entry.first);
  return names;
}

bool TypeInfo::Register(std::string_view name, const std::type_info& type, Getter getter) {
  // The key is a view, so the characters of `name` must outlive the registry.
  if (!TheRegistry().byName.emplace(name, getter).second) throw Error("two classes are named {}", name);
  TheRegistry().registered.emplace(type, getter);
  return true;
}

TypeInfo& TypeInfo::Make(std::string_view name, const std::type_info& type) {
  TypeInfo& info = TheRegistry().storage.emplace_back();
  info.name = name;
  TheRegistry().described.emplace(type, &info);
  return info;
}

const Member* TypeInfo::FindMember(std::string_view member) const {
  // Searched from the back: inherited members stand first, so a class's own member hides an
  // inherited one of the same name.
  const auto found =
      std::find_if(members.rbegin(), members.rend(), [&](auto& m) { return m.name == member; });
  return found == members.rend() ? nullptr : &*found;
}

const Member* TypeInfo::FindCallable(std::string_view member, size_t argumentCount) const {
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) {
    return m.name == member && (m.call || m.set) && m.parameters.size() == argumentCount;
  });
  return found == members.rend() ? nullptr : &*found;
}

void TypeInfo::ReadFields(void* self, const Table& table) const {
  // All names are checked before anything is set, so an unknown field leaves the object untouched.
  // A wrong type shows only later, when earlier fields are already set.
  for (const auto& field : table.fields) {
    const Member* member = FindMember(field.first);
    if (!member || member->kind != Member::Kind::Field) throw Error("{} has no field {}", name, field.first);
  }
  if (!table.items.empty() && listField.empty()) throw Error("{} takes only named fields", name);

  for (const Member& member : members) {
    if (member.kind != Member::Kind::Field) continue;
    if (const Value* value = table.Find(member.name)) {
      ReadField(member, self, *value);
    } else if (member.name == listField && !table.items.empty()) {
      // The list part is used only when the table doesn't name `listField` itself.
      Table list;
      list.items = table.items;
      ReadField(member, self, std::move(list));
    }
  }
}

Table TypeInfo::WriteFields(void* self) const {
  Table table;
  for (const Member& member : members) {
    if (member.kind == Member::Kind::Field) table.fields.emplace_back(member.name, member.get(self));
  }
  return table;
}

}  // namespace Engine
