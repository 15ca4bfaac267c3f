/*
 * Holds the Lua source that prepares a state, as text that `LuaState::OpenLibraries` runs once the
 * libraries are open. Its locals keep the library's own `rep`, `gsub` and `setmetatable` before
 * the globals of those names are replaced, so the order of its lines matters. A pattern search is
 * refused when (length + 1) ^ repeats exceeds 1e10: with two repeats, a text of 99,999 bytes still
 * passes and one of 100,000 doesn't. `pairs` walks a sorted copy of a table's keys, so a key
 * removed meanwhile is skipped and one added meanwhile isn't visited.
 */
#pragma once

namespace Engine {

// The registry's key for the metatable that the prelude returns. `PushVector` sets it on the
// tables it fills from C++, and `Read` compares with it to tell a vector from a plain table, so
// vectors from `vec` and from C++ behave alike. Arithmetic widens a number to three equal parts
// and drops z unless both sides have one: `vec(1, 2) * 3` becomes `vec(1, 2) * vec(3, 3, 3)`,
// which gives (3, 6) without z. That missing z matters in C++, where `AsVector` picks the type by
// the number of fields, here a `Vec2`.
inline constexpr const char* kVectorMetatable = "Gossamer.Vector";

/// Runs first in every state: it closes the ways out of the sandbox, and returns the metatable of `vec`.
inline constexpr const char* kLuaPrelude = R"lua(
dofile, loadfile, load, collectgarbage, warn, string.dump = nil
math.randomseed(1)

-- The instruction count can't interrupt C code, finalizers or error handlers, so those get own bounds.
table.move = nil
local rep, gsub, set_metatable, pcall, type, next, rawget = string.rep, string.gsub, setmetatable, pcall, type, next, rawget
function string.rep(text, count, separator)
  return (text == "" and (separator or "") == "") and "" or rep(text, count, separator)
end
-- Content asks with few patterns, so each one's count of repeats is kept.
local repeats_in, kept = {}, 0
for _, name in ipairs { "find", "match", "gmatch", "gsub" } do
  local search = string[name]
  string[name] = function(text, pattern, third, plain)
    local repeats = repeats_in[pattern]
    if not repeats then
      _, repeats = gsub(pattern, "[*+?-]", "")
      if type(pattern) == "string" and kept < 1000 then repeats_in[pattern], kept = repeats, kept + 1 end
    end
    if not (name == "find" and plain) and (#tostring(text) + 1) ^ repeats > 1e10 then
      error("the pattern could take too long on this text", 2)
    end
    return search(text, pattern, third, plain)
  end
end
function setmetatable(object, metatable)
  if type(metatable) == "table" and rawget(metatable, "__gc") ~= nil then error("__gc is not allowed", 2) end
  return set_metatable(object, metatable)
end
function xpcall(action, handler, ...)
  local function finish(ok, ...)
    if ok then return true, ... end
    return false, handler(...)
  end
  return finish(pcall(action, ...))
end

-- Lua's own order changes from run to run.
local function before(a, b)
  if type(a) ~= type(b) then return type(a) < type(b) end
  return (type(a) == "number" or type(a) == "string") and a < b
end
function pairs(object)
  local metatable = getmetatable(object)
  if type(metatable) == "table" and metatable.__pairs then return metatable.__pairs(object) end
  if type(object) ~= "table" then error("pairs needs a table, got " .. type(object), 2) end
  local keys, position = {}, 0
  for key in next, object do keys[#keys + 1] = key end
  table.sort(keys, before)
  return function()
    repeat position = position + 1 until keys[position] == nil or rawget(object, keys[position]) ~= nil
    if keys[position] ~= nil then return keys[position], rawget(object, keys[position]) end
  end
end

local vector, methods, axes = {}, {}, { "x", "y", "z", "w" }
function vec(x, y, z)
  if type(x) == "table" then x, y, z = x.x or x[1], x.y or x[2], x.z or x[3] end
  return set_metatable({ x = x, y = y, z = z }, vector)
end
-- A vector serves as it is; anything else becomes one.
local function operand(value)
  if type(value) == "number" then return vec(value, value, value) end
  return getmetatable(value) == vector and value or vec(value)
end
local function combine(operation)
  return function(a, b)
    a, b = operand(a), operand(b)
    return vec(operation(a.x, b.x), operation(a.y, b.y), a.z and b.z and operation(a.z, b.z))
  end
end
vector.__add = combine(function(a, b) return a + b end)
vector.__sub = combine(function(a, b) return a - b end)
vector.__mul = combine(function(a, b) return a * b end)
vector.__div = combine(function(a, b) return a / b end)
function vector.__unm(v) return v * -1 end
function vector.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z and a.w == b.w end
function vector.__len(v) return v.w and 4 or v.z and 3 or 2 end
function vector.__index(v, key) return methods[key] or (axes[key] and rawget(v, axes[key])) end
function vector.__tostring(v)
  return v.z and ("(%.3f, %.3f, %.3f)"):format(v.x, v.y, v.z) or ("(%.3f, %.3f)"):format(v.x, v.y)
end
function methods.dot(a, b)
  b = vec(b)
  return a.x * b.x + a.y * b.y + (a.z or 0) * (b.z or 0)
end
function methods.cross(a, b)
  b = vec(b)
  return vec(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
function methods.length(v) return math.sqrt(v:dot(v)) end
function methods.distance(a, b) return (a - b):length() end
function methods.normalized(v) return v:length() > 1e-5 and v / v:length() or v * 0 end
return vector
)lua";

}  // namespace Engine
