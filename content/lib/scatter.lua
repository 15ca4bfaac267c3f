-- Strews prefabs over a terrain, the same way at every load:
--
--   scatter "Daisies" { nature.daisy, { nature.tulip, color = "#f66" },
--     on = land, around = { 20, -10 }, radius = 30, count = 12, scale = { 0.7, 1.2 } }
--
-- `radius` may be { inner, outer }. `ground` is "turf" (the default), "beach", "water", "any" or a function
-- of x, z and the height. `spacing` keeps them apart, `avoid` lists { x, z, radius } to keep clear, `tilt`
-- leans them by up to so many degrees, `sink` lowers them, `level` fixes their height, `seed` reshuffles,
-- and beyond `reach` they are not drawn.
local dice = import "lib/dice"

local grounds = {
  turf = function(x, z, _, land) return land:IsTurf(x, z) end,
  beach = function(_, _, height) return height > 0.2 and height < 1.4 end,
  water = function(_, _, height) return height < -0.4 and height > -4 end,
  any = function() return true end,
}

local function range(value, default)
  value = value or default
  if type(value) == "table" then return value[1], value[2] end
  return value, value
end

-- Circles { x, z, radius } to keep clear, filed under each square of a grid that they reach into (reaching a
-- little further, against rounding), so that a place is tested only against the circles near it.
local function clearing(circles)
  local size, squares, none = 8, {}, {}
  local floor = math.floor
  local function add(circle)
    local x, z, reach = circle[1], circle[2], circle[3] * (1 + 1e-6) + 1e-6
    for i = floor((x - reach) / size), floor((x + reach) / size) do
      local column = squares[i]
      if not column then
        column = {}
        squares[i] = column
      end
      for j = floor((z - reach) / size), floor((z + reach) / size) do
        local list = column[j]
        if list then
          list[#list + 1] = circle
        else
          column[j] = { circle }
        end
      end
    end
  end
  local function is_clear(x, z)
    local column = squares[floor(x / size)]
    for _, circle in ipairs(column and column[floor(z / size)] or none) do
      if (x - circle[1]) ^ 2 + (z - circle[2]) ^ 2 < circle[3] ^ 2 then return false end
    end
    return true
  end
  for _, circle in ipairs(circles) do add(circle) end
  return add, is_clear
end

local function place(kind, name, fields)
  if type(kind) == "function" then return kind(name)(fields) end
  local options = merge(kind, fields)
  return table.remove(options, 1)(name)(options)
end

return function(name)
  return function(plan)
    local land, centre = plan.on, plan.around or { 0, 0 }
    local roll = dice((plan.seed or 0) + name:byte(1) * 131 + name:byte(-1) * 17 + #name)
    local suits = grounds[plan.ground or "turf"] or plan.ground
    local inner, outer = range(type(plan.radius) == "table" and plan.radius or { 0, plan.radius })
    local take, is_clear = clearing(merge(plan.avoid))
    local placed, tilt = {}, plan.tilt or 0

    for _ = 1, plan.count * 40 do
      local turn, reach = roll(0, 2 * math.pi), math.sqrt(roll(inner ^ 2, outer ^ 2))
      local x, z = centre[1] + math.sin(turn) * reach, centre[2] + math.cos(turn) * reach
      local height = is_clear(x, z) and land:HeightAt(x, z)
      if height and suits(x, z, height, land) then
        if plan.spacing then take { x, z, plan.spacing } end
        placed[#placed + 1] = place(plan[#placed % #plan + 1], name .. #placed + 1, {
          at = { x, plan.level or height - (plan.sink or 0), z },
          rotation = { roll(-tilt, tilt), roll(0, 360), roll(-tilt, tilt) },
          scale = roll(range(plan.scale, { 0.8, 1.2 })),
        })
        if #placed == plan.count then break end
      end
    end
    return object(name) { plan.reach and DrawDistance { reach = plan.reach }, placed }
  end
end
