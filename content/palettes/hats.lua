-- The hats, each with the two colours that it comes in. Saves hold the index, so new hats go at the end.
local meshes, colors = import "models/hats", import "palettes/spider"

local own_colors = Material {}

local entries = {
  { "No hat", picture = meshes.no_hat_sign },
  { "Propeller cap", meshes.propeller_cap, "sky", "yellow", rotor = meshes.rotor },
  { "Top hat", meshes.top_hat, "ink", "red" },
  { "Party hat", meshes.party_hat, "magenta", "yellow" },
  { "Crown", meshes.crown, "yellow", "red" },
  { "Toadstool", meshes.toadstool, "red", "cream" },
  { "Wizard hat", meshes.wizard_hat, "violet", "yellow" },
  { "Daisy", meshes.daisy, "pink", "yellow" },
  { "Bobble hat", meshes.bobble_hat, "teal", "cream" },
  { "Helmet", meshes.horned_helmet, "silver", "brown" },
  { "Bunny ears", meshes.bunny_ears, "cream", "pink" },
  { "Sun hat", meshes.sun_hat, "sand", "blue" },
}

local function template(entry, mesh, for_picker)
  local first, second = entry[3] or "cream", entry[4] or "cream"
  local function shown(part)
    return MeshRenderer {
      mesh = part, materials = { colors.material[first], colors.material[second], own_colors }, castShadows = not for_picker,
    }
  end
  return object(entry[1]) {
    active = false,
    layer = for_picker and "Wardrobe" or nil, -- Only the wardrobe's camera sees that, and it looks elsewhere.
    Hat {
      displayName = entry[1], colorPalette = colors.asset, numberOfColors = entry[3] and 2 or 0,
      defaultColor1Index = colors.index[first], defaultColor2Index = colors.index[second],
      meshRenderers = mesh and { ref ".", entry.rotor and ref "Rotor" },
    },
    mesh and shown(mesh),
    entry.rotor and object "Rotor" {
      at = { 0, meshes.rotor_height, 0 }, shown(entry.rotor), PropellerHatPropeller { speedFactor = for_picker and 24 or 110 },
    },
  }
end

local hats = { index = {} }

hats.asset = HatPaletteSO {
  displayName = "Hats",
  hatList = each(entries, function(entry, position)
    hats.index[entry[1]] = position - 1
    return { hat = template(entry, entry[2]), hatButton = template(entry, entry.picture or entry[2], true) }
  end),
}

--- The names of the two colours that a hat comes in.
function hats.colors_of(name)
  local entry = entries[(hats.index[name] or error("no hat is named " .. name, 0)) + 1]
  return entry[3] or "cream", entry[4] or "cream"
end

return hats
