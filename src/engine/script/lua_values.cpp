// Carries values between C++ and Lua.
#include "engine/base/error.h"
#include "engine/scene/convert.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_prelude.h"
#include "engine/script/lua_state.h"

namespace Engine {
namespace {

constexpr const char* kHandleBox = "Gossamer.Handle";
// Also ends the reading of a table that holds itself: its 65th level throws.
constexpr int kDeepestTable = 64;

/// Null once a handle's object is destroyed.
Object* TargetOf(const Value& handle) {
  if (const auto* asset = handle.If<std::shared_ptr<Asset>>()) return asset->get();
  return handle.If<Ref<Object>>() ? handle.If<Ref<Object>>()->Get() : nullptr;
}

Object& LiveTargetOf(const Value& handle) {
  if (Object* target = TargetOf(handle)) return *target;
  throw Error("the object is gone");
}

/// `object:Name(...)`, with the overload chosen by the number of arguments.
Function Method(std::string name) {
  // Holds only the name, since the object comes in as the first argument: `door:Open(2)` passes
  // two arguments and looks for an `Open` that takes one.
  return [name = std::move(name)](Values arguments) {
    if (arguments.empty() || !TargetOf(arguments[0]))
      throw Error("call {} with a colon, on a living object", name);
    Object& self = *TargetOf(arguments[0]);
    const Member* member = self.GetType().FindCallable(name, arguments.size() - 1);
    if (!member) throw Error("{} doesn't take {} arguments", name, arguments.size() - 1);
    return member->Call(self, arguments.subspan(1));
  };
}

Value ReadMember(Values arguments) {
  const auto name = FromValue<std::string>(arguments[1]);
  // Answered before `LiveTargetOf`, which would throw for the very handles that this is meant to
  // tell apart.
  if (name == "alive") return TargetOf(arguments[0]) != nullptr;
  Object& self = LiveTargetOf(arguments[0]);
  if (const Member* member = self.GetType().FindMember(name)) {
    // A method is looked up again when called, because only then is the number of arguments known
    // that picks its overload.
    return member->call ? Value(Method(name)) : member->Get(self);
  }
  const auto* object = dynamic_cast<SceneObject*>(&self);
  if (const TypeInfo* type = TypeInfo::Find(name); type && object) return ToValue(object->Get(*type));
  throw Error("{} has no member {}", self.Path(), name);
}

Value WriteMember(Values arguments) {
  const auto name = FromValue<std::string>(arguments[1]);
  Object& self = LiveTargetOf(arguments[0]);
  const Member* member = self.GetType().FindMember(name);
  if (!member) throw Error("{} has no member {}", self.Path(), name);
  member->Set(self, arguments[2]);
  return {};
}

Value AsVector(const Table& table) {
  if (table.fields.size() == 2) return FromValue<Vec2>(table);
  return table.fields.size() == 3 ? Value(FromValue<Vec3>(table)) : Value(FromValue<Vec4>(table));
}

}  // namespace

void LuaState::DefineHandles() {
  const std::pair<const char*, Function> metamethods[] = {
      {"__index", ReadMember},
      {"__newindex", WriteMember},
      {"__eq", [](Values pair) { return Value(TargetOf(pair[0]) == TargetOf(pair[1])); }},
      {"__tostring",
       [](Values self) { return Value(TargetOf(self[0]) ? TargetOf(self[0])->Path() : "(gone)"); }}};
  // `PushBox` fills a metatable at its first use, so an empty box is made just to have one that
  // the next lines can extend. `Protect` drops both from the stack afterwards.
  PushBox(Value(), kHandleBox);
  luaL_getmetatable(lua_, kHandleBox);
  for (const auto& [name, function] : metamethods) {
    Push(function);
    lua_setfield(lua_, -2, name);
  }
}

void LuaState::PushVector(std::span<const float> parts, const char* keys) {
  lua_createtable(lua_, 0, static_cast<int>(parts.size()));
  for (size_t i = 0; i < parts.size(); ++i) {
    lua_pushlstring(lua_, keys + i, 1);
    lua_pushnumber(lua_, parts[i]);
    lua_rawset(lua_, -3);
  }
  if (keys[0] == 'x') luaL_setmetatable(lua_, kVectorMetatable);
}

// Adds exactly one value to the stack in every case, which the callers' indices of -2 rely on. It
// may raise a Lua error, so it has to run inside `Protect`.
void LuaState::Push(const Value& value) {
  luaL_checkstack(lua_, 4, nullptr);
  if (const auto* flag = value.If<bool>()) {
    lua_pushboolean(lua_, *flag);
  } else if (const auto* number = value.If<double>()) {
    // Whole numbers as integers, so that they print without ".0" and can index lists.
    const bool whole = std::abs(*number) < 1e15 && *number == std::floor(*number);
    // 3.0 goes over as 3 and 0.5 stays as it is. Infinity and NaN fail the first test, so the cast
    // never meets them.
    whole ? lua_pushinteger(lua_, static_cast<lua_Integer>(*number)) : lua_pushnumber(lua_, *number);
  } else if (const auto* text = value.If<std::string>()) {
    lua_pushlstring(lua_, text->data(), text->size());
  } else if (const auto* v2 = value.If<Vec2>()) {
    PushVector(std::array{v2->x, v2->y}, "xy");
  } else if (const auto* v3 = value.If<Vec3>()) {
    PushVector(std::array{v3->x, v3->y, v3->z}, "xyz");
  } else if (const auto* v4 = value.If<Vec4>()) {
    PushVector(std::array{v4->x, v4->y, v4->z, v4->w}, "xyzw");
  } else if (const auto* q = value.If<Quat>()) {
    // Reads back as a `Vec4`, as nothing in the table tells a rotation from a vector.
    PushVector(std::array{q->x, q->y, q->z, q->w}, "xyzw");
  } else if (const auto* c = value.If<Color>()) {
    PushVector(std::array{c->r, c->g, c->b, c->a}, "rgba");
  } else if (const auto* table = value.If<Table>()) {
    lua_createtable(lua_, static_cast<int>(table->items.size()), static_cast<int>(table->fields.size()));
    for (size_t i = 0; i < table->items.size(); ++i) {
      Push(table->items[i]);
      lua_rawseti(lua_, -2, static_cast<lua_Integer>(i) + 1);
    }
    for (const auto& [name, field] : table->fields) {
      Push(field);
      lua_setfield(lua_, -2, name.c_str());
    }
  } else if (const auto* function = value.If<Function>(); function && *function) {
    PushNative([this, function = *function](lua_State* lua) {
      std::vector<Value> arguments;
      // `Read` leaves the stack as it found it, so the top stays put during the loop.
      for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(Read(i));
      Push(function(arguments));
      return 1;
    });
  } else if (TargetOf(value)) {
    // The box holds the whole value, so a handle to an asset keeps the asset alive until Lua
    // collects it.
    PushBox(value, kHandleBox);
  } else {
    // Also for an empty function and for a handle whose object is destroyed.
    lua_pushnil(lua_);
  }
}

Value LuaState::Read(int index) {
  index = lua_absindex(lua_, index);
  luaL_checkstack(lua_, 8, nullptr);
  switch (lua_type(lua_, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(lua_, index) != 0;
    case LUA_TNUMBER:
      return lua_tonumber(lua_, index);
    case LUA_TSTRING:
      return std::string(lua_tostring(lua_, index), lua_rawlen(lua_, index));
    case LUA_TFUNCTION:
      return ReadFunction(index);
    case LUA_TUSERDATA:
      // Raises a Lua error for userdata other than handles, such as the box of a native function.
      return *static_cast<Value*>(luaL_checkudata(lua_, index, kHandleBox));
    case LUA_TTABLE:
      break;
    default:
      return {};
  }
  if (!lua_getmetatable(lua_, index)) return ReadTable(index);
  luaL_getmetatable(lua_, kVectorMetatable);
  const bool isVector = lua_rawequal(lua_, -1, -2);
  lua_pop(lua_, 2);
  if (isVector) return AsVector(ReadTable(index));
  std::optional<Value> special = readSpecial ? readSpecial(index) : std::nullopt;
  return special ? std::move(*special) : Value(ReadTable(index));
}

Table LuaState::ReadTable(int index) {
  index = lua_absindex(lua_, index);
  if (++tableDepth_ > kDeepestTable) throw Error("a table holds itself, or is nested too deeply");
  Table table;
  while (lua_rawgeti(lua_, index, static_cast<lua_Integer>(table.items.size()) + 1) != LUA_TNIL) {
    // Copying is work too: a table that holds another many times over must not escape the limit.
    if (limits_.instructions > 0 && ++usedInstructions_ > limits_.instructions)
      throw Error("a table is too large");
    table.items.push_back(Read(-1));
    lua_pop(lua_, 1);
  }
  // The nil that ended the loop above is still on the stack and serves as the first key, so
  // nothing may be popped in between.
  for (; lua_next(lua_, index); lua_pop(lua_, 1)) {
    const lua_Integer position = lua_isinteger(lua_, -2) ? lua_tointeger(lua_, -2) : 0;
    // Already among the items. In `{10, 20, nil, 40}` the items end at 2, so key 4 goes on to the
    // error below.
    if (position >= 1 && static_cast<size_t>(position) <= table.items.size()) continue;
    // Also keeps `lua_tostring` off number keys, which it would turn into strings in place and so
    // confuse `lua_next`.
    if (lua_type(lua_, -2) != LUA_TSTRING) throw Error("a list has a gap (is one of its items nil?)");
    if (limits_.instructions > 0 && ++usedInstructions_ > limits_.instructions)
      throw Error("a table is too large");
    table.fields.emplace_back(lua_tostring(lua_, -2), Read(-1));
  }
  std::ranges::sort(table.fields, {}, [](const auto& field) -> const std::string& { return field.first; });
  --tableDepth_;
  return table;
}

// Keeps the Lua function in a registry slot for as long as a copy of the returned `Function`
// exists. The anchor holds the state only weakly, so a function kept in C++ doesn't keep the whole
// state alive.
Function LuaState::ReadFunction(int index) {
  struct Anchor {
    ~Anchor() {
      // With the state gone, so is its registry, and there is no slot to free.
      if (const auto owner = state.lock()) luaL_unref(owner->lua_, LUA_REGISTRYINDEX, slot);
    }
    std::weak_ptr<LuaState> state;
    int slot = LUA_NOREF;
  };
  auto anchor = std::make_shared<Anchor>();
  lua_pushvalue(lua_, index);
  anchor->slot = luaL_ref(lua_, LUA_REGISTRYINDEX);
  // Empty if no `shared_ptr` owns the state; the function would then throw whenever it is called.
  anchor->state = weak_from_this();

  return [anchor](Values arguments) {
    // Held through the call, so that the state can't go away while its own code runs.
    const auto state = anchor->state.lock();
    if (!state) throw Error("the script that this function belongs to is gone");
    Value result;
    state->Protect([&](lua_State* lua) {
      lua_rawgeti(lua, LUA_REGISTRYINDEX, anchor->slot);
      for (const Value& argument : arguments) state->Push(argument);
      lua_call(lua, static_cast<int>(arguments.size()), 1);
      result = state->Read(-1);
    });
    return result;
  };
}

}  // namespace Engine
