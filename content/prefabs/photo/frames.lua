-- The photo mode's frames. Their pieces hang on the screen's edges, so they fit any shape of it.
local ui, stickers = import "prefabs/ui", import "prefabs/photo/stickers"
local theme = ui.theme

local corners = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }

--- A border that covers all outside a rounded window; `inset` is { left, top, right, bottom }.
local function mount(color, inset, radius)
  local width = 260
  return ui.image "Mount" {
    color = color, stroke = width, radius = width + radius, margin = each(inset, function(side) return side - width end),
  }
end

--- A piece at `x`, `y` inwards from a corner.
local function in_corner(corner, x, y, fields)
  local pos = { corner[1] == 0 and x or -x, corner[2] == 0 and y or -y }
  return ui.image "Piece" (merge({ anchor = corner, pivot = "center", pos = pos }, fields))
end

local postcard = {
  mount(theme.paper, { 44, 44, 44, 150 }, 22),
  ui.heading "Greeting" {
    text = "Greetings from the garden!", anchor = "fill_bottom", size = { 0, 150 }, fontSize = 68, color = theme.berry,
  },
  in_corner({ 1, 1 }, 150, 165, {
    size = { 190, 230 }, radius = 10, color = "#bfe6fa", outline = 12, outlineColor = theme.white, rotation = { 0, 0, -8 },
    shadowColor = theme.shadow, shadowSoftness = 8,
    ui.image "Motif" { texture = stickers.toadstool, size = 170 },
  }),
}

local film = {
  mount("#241c33", { 26, 104, 26, 104 }, 30),
  each({ 0, 1 }, function(y)
    return each(24, function(i)
      return ui.image "Hole" {
        anchor = { (i - 0.5) / 24, y }, pivot = "center", pos = { 0, y == 0 and 52 or -52 }, size = { 38, 50 }, radius = 10,
        color = theme.sand,
      }
    end)
  end),
}

--- Spun from the bottom left corner.
local function corner_web()
  local function at(radius, degrees)
    return { radius * math.cos(math.rad(degrees)) - 1, radius * math.sin(math.rad(degrees)) - 1 }
  end
  local figures = each(5, function(i) return { line = { { -1, -1 }, at(1.94, i * 21 - 18) }, width = 0.02 } end)
  for ring = 1, 5 do
    for spoke = 1, 4 do
      local radius, from = 0.12 + ring * 0.32, spoke * 21 - 18
      table.insert(figures, { line = { at(radius, from), at(radius * 0.92, from + 10.5), at(radius, from + 21) }, smooth = 1, width = 0.015 })
      if (ring + spoke * 2) % 3 == 0 then table.insert(figures, { circle = at(radius * 0.92, from + 10.5), radius = 0.03, color = "#c9edff" }) end
    end
  end
  return Picture(merge({ size = 512, border = 0.008, borderColor = theme.shadow }, figures))
end

local web = corner_web()
local cobwebs = {
  each(corners, function(corner)
    local size = corner[1] == corner[2] and 380 or 520
    return in_corner(corner, size / 2, size / 2, { texture = web, size = size, scale = { 1 - 2 * corner[1], 1 - 2 * corner[2], 1 } })
  end),
  mount(theme.white, { 14, 14, 14, 14 }, 30),
}

local leaf = Picture {
  size = 192, border = 0.05,
  {
    polygon = { { -0.9, 0 }, { -0.9, 0 }, { -0.4, 0.5 }, { 0.3, 0.45 }, { 0.9, 0 }, { 0.9, 0 }, { 0.3, -0.45 }, { -0.4, -0.5 } },
    smooth = 3, color = "#3f9e52", top = "#8ed46a",
  },
  { line = { { -0.8, 0 }, { 0.6, 0 } }, width = 0.05, color = "#d8f2b0" },
}

local garland = {
  mount(theme.white, { 34, 34, 34, 34 }, 70),
  mount("#7cc765", { 26, 26, 26, 26 }, 78),
  each(corners, function(corner, i)
    local inwards = { 1 - 2 * corner[1], 1 - 2 * corner[2], 1 }
    return in_corner(corner, 0, 0, {
      size = 0, scale = inwards,
      each({ { 400, 44, -6 }, { 290, 92, 28 }, { 44, 360, 96 }, { 96, 260, 62 }, { 170, 165, 45 } }, function(place)
        return ui.image "Leaf" { texture = leaf, size = 170, pos = { place[1], place[2] }, rotation = { 0, 0, place[3] } }
      end),
      each({ { 236, 56, 130 }, { 54, 222, 115 }, { 92, 92, 200 } }, function(place)
        local texture = place[3] == 115 and (i % 3 == 1 and stickers.ladybird or stickers.bee) or stickers.daisy
        return ui.image "Blossom" { texture = texture, size = place[3], pos = { place[1], place[2] }, scale = { 1, inwards[2], 1 } }
      end),
    })
  end),
}

return {
  { name = "PostcardFrame", title = "Postcard", parts = postcard },
  { name = "FilmFrame", title = "Film strip", parts = film },
  { name = "CobwebFrame", title = "Cobwebs", parts = cobwebs },
  { name = "GarlandFrame", title = "Garland", parts = garland },
}
