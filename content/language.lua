-- The vocabulary that all content is written in; docs/content.md shows it in use.
-- The engine runs this first. A node is a table whose metatable says what it describes, and where.
local where, family_of, make, import_file, files_in, merge_tables = ...

local placement = { at = true, rotation = true, scale = true, tag = true, layer = true, active = true }

local function fail(message, ...)
  error(where() .. ": " .. message:format(...), 0)
end

local function kind_of(value)
  local metatable = getmetatable(value)
  return type(metatable) == "table" and metatable.kind or nil
end

--- A new table with the fields of all the given ones, later ones winning, and all their unnamed items, skipping
--- the gaps that `condition and item or nil` leaves.
merge = merge_tables

--- The list of what `make_item(value, key)` returns for each entry of a table, or for each of 1..n.
function each(source, make_item)
  local result = {}
  if type(source) == "number" then
    for number = 1, source do result[#result + 1] = make_item(number, number) end
  else
    for key, value in pairs(source) do result[#result + 1] = make_item(value, key) end
  end
  return result
end

--- What the content file of this name, such as "prefabs/puzzles", returns. Each file runs once.
import = import_file

--- The list of what each file of a content folder returns, in the order of their names.
function import_all(folder)
  return each(files_in(folder), import_file)
end

local function check_body(body, owner)
  if type(body) ~= "table" or kind_of(body) then fail("%s takes a table of fields", owner) end
end

--- object "Name" { at =, rotation =, scale =, tag =, layer =, active =, components and children... }
function object(name)
  if type(name) ~= "string" then fail("an object needs a name") end
  local place = where()
  return function(body)
    check_body(body, name)
    return setmetatable(merge(body), { kind = "object", name = name, where = place })
  end
end

--- The nearest object of this name, or the component on it that the field wants.
function ref(path)
  if type(path) ~= "string" then fail("ref takes an object's name") end
  return setmetatable({}, { kind = "ref", name = path, where = where() })
end

--- call(ref "Door", "SlidingDoor.Open", arguments...) binds an operation or a settable member to an event.
--- Without the ref it goes to whichever instance of the class exists then, as managers need.
function call(target, ...)
  if type(target) == "string" then return { member = target, ... } end
  return { target = target, member = ..., select(2, ...) }
end

--- Makes `build(options, name)`, which returns an object's body, usable like `object`. The placement
--- fields and the unnamed items of the options go to the object; an option never read is an error.
function prefab(build)
  return function(name)
    local make_object = object(name)
    return function(given)
      check_body(given, name)
      local unread, extra = {}, {}
      for key, value in next, given do
        if placement[key] or type(key) ~= "string" then extra[key] = value else unread[key] = true end
      end
      local options = setmetatable({}, {
        __index = function(_, key)
          unread[key] = nil
          return given[key]
        end,
        __pairs = function()
          unread = {}
          return pairs(given)
        end,
      })
      local body = build(options, name)
      if next(unread) then fail("%s has no option %s", name, next(unread)) end
      return make_object(merge(body, extra))
    end
  end
end

-- An asset's operations work while content is read, such as a terrain's height under a mushroom.
local function asset_operation(asset, key)
  if type(key) ~= "string" or not key:find("^%u") then return nil end
  return make(asset)[key]
end

-- Every class is a global that makes its node: `Rigidbody { mass = 2 }`.
setmetatable(_G, {
  __index = function(globals, name)
    local kind = family_of(name)
    if not kind then fail("%s is not defined", name) end
    local function make_node(fields)
      check_body(fields, name)
      local index = kind == "Asset" and asset_operation or nil
      return setmetatable(merge(fields), { kind = kind, name = name, where = where(), __index = index })
    end
    rawset(globals, name, make_node)
    return make_node
  end,
  __newindex = function(_, name) fail("%s must be local", name) end,
})
