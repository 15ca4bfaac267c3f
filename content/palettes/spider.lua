-- The colours of spiders and hats. Saves hold the index, so new colours go at the end. The web's palette has a
-- paler twin of each at the same index, because one grid picks from both.
local entries = {
  { "cream", "#fff2d6" }, { "sand", "#ecc98c" }, { "yellow", "#ffd23f" }, { "orange", "#ff8f3d" }, { "coral", "#ff7566" },
  { "pink", "#ffa3c4" }, { "magenta", "#ee5aa6" }, { "lilac", "#cc9cf5" }, { "violet", "#8d6be0" }, { "blue", "#5a92f0" },
  { "sky", "#63cdf5" }, { "teal", "#35c9b4" }, { "green", "#5cbf55" }, { "lime", "#bbe04e" }, { "silver", "#b9bccb" },
  { "ink", "#4a4064" }, { "red", "#e8433f" }, { "brown", "#a0683f" }, { "forest", "#2e8a5c" }, { "navy", "#3c4fa8" },
}

local palette = { index = {}, material = {} }

local materials = each(entries, function(entry, position)
  local name, material = entry[1], Material { color = entry[2] }
  palette.index[name], palette.material[name] = position - 1, material
  return material
end)

palette.asset = ColorPaletteSO { displayName = "Spider", materials = materials }

--- A palette that holds the given colours, each a name from above or any other colour, and their indices in it.
function palette.holding(colors)
  local all, indices = merge(materials), {}
  for key, color in pairs(colors) do
    if not palette.index[color] then table.insert(all, Material { color = color }) end
    indices[key] = palette.index[color] or #all - 1
  end
  return #all == #materials and palette.asset or ColorPaletteSO { materials = all }, indices
end

return palette
