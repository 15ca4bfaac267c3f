-- What the three main menus share: the logo, the islands, the credits and the trailer.
local ui, islands = import "prefabs/ui", import "islands"
local theme = ui.theme
local title = {}

function title.sway(member, from, to, seconds)
  local clip = AnimationClip { loop = true, { member = member, { 0, from }, { seconds / 2, to }, { seconds, from } } }
  return Animator { { name = "Sway", clip = clip } }
end

title.logo = prefab(function(o)
  return {
    ui.rect(o, { size = { 1200, 420 } }),
    ui.image "Web" {
      sprite = "fine_web", color = "#ffffffb0", size = 760, pos = { 0, 20 },
      title.sway("localRotation", { 0, 0, -4 }, { 0, 0, 4 }, 9),
    },
    ui.caption "Name" {
      raw = "Gossamer", fontSize = 230, color = theme.paper, outline = 0.075, size = { 1300, 300 }, pos = { 0, 40 },
      title.sway("localRotation", { 0, 0, 1.2 }, { 0, 0, -1.2 }, 5),
    },
    ui.caption "Motto" { text = "A big adventure on a thin thread", fontSize = 50, size = { 1200, 80 }, pos = { 0, -130 } },
  }
end)

title.version = ui.caption "Version" {
  raw = "Gossamer", fontSize = 26, align = "right", anchor = "bottom_right", pos = { -48, 36 }, size = { 400, 40 }, Version {},
}

--- A tall card with a picture, a name and a line about it.
function title.postcard(picture, name, blurb)
  return {
    ui.down { padding = 24, spacing = 8 }, picture,
    ui.heading "Name" { text = name, size = { 0, 70 }, fontSize = 42 },
    ui.text "Blurb" { text = blurb, grow = 1, align = "top", fontSize = 31 },
  }
end

title.islands = {
  title = "Islands", icon = "map", color = theme.leaf, size = { 1500, 760 },
  body = ui.row "Islands" {
    spacing = 36, padding = { 30, 26 },
    each(islands, function(island)
      return ui.button(island.scene) {
        size = 0, grow = 1, radius = 52, on_click = call("SceneController.LoadScene", island.scene),
        title.postcard(ui.image "Picture" { sprite = island.picture, size = { 0, 390 } }, island.name, island.blurb),
      }
    end),
  },
}

local function credit(heading, fields)
  return {
    ui.label "Heading" { text = heading, color = theme.berry, size = { 0, 56 }, align = "bottom" },
    ui.text "Names" (merge(fields, { fit = "height", fontSize = 31 })),
  }
end

title.credits = {
  title = "Credits", icon = "favorite", color = theme.berry, size = { 1400, 780 },
  body = {
    ui.column "Credits" {
      spacing = 8, padding = { 50, 24 },
      credit("Spun by hand", { text = "Every island, creature, sound and tune was made for this game." }),
      credit("Letters and instruments", {
        raw = "Quicksand (Andrew Paglinawan, OFL 1.1)<br>Material Icons (Google, Apache 2.0)<br>TimGM6mb (Tim Brechbill, GPL 2)",
      }),
      credit("Built on", {
        raw = "SDL, Bullet, Lua, OpenAL Soft, FluidSynth, FreeType, Dear ImGui, Theora,<br>"
          .. "libepoxy, GLM, fmt, JSON for Modern C++, stb, meshoptimizer",
      }),
    },
    ui.button "Thanks" {
      text = "Thanks for playing!", icon = "favorite", accent = theme.berry, anchor = "bottom", pos = { 0, 24 }, size = { 560, 96 },
      on_click = call("Input.Perform", "UI/Back"),
    },
  },
}

title.trailer_seconds = 20
title.trailer_button = { text = "Trailer<br><size=70%>resets your hat and colours</size>", icon = "movie", accent = theme.sky }

local frames = Texture {}

title.trailer = {
  object "TrailerPlayer" { VideoPlayer { clip = "video/trailer.ogv", texture = frames } },
  ui.veil "TrailerScreen" {
    active = false, color = "#000000",
    ui.image "Picture" { texture = frames, size = { 1920, 1080 } },
    ui.caption "Leave" { text = "Press any key", anchor = "bottom", pos = { 0, 36 }, size = { 900, 50 }, fontSize = 30 },
  },
}

--- The managers, the event system and the garden, then the given objects.
function title.scene(objects)
  return {
    import "prefabs/managers",
    ui.event_system "EventSystem" { EventSystemFix { submit = "UI/Submit", cancel = "UI/Back" }, PlayerInput {} },
    import "prefabs/menus/garden",
    objects,
  }
end

return title
