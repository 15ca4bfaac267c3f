-- The main menu as three canvases: the main one, the profiles and the settings.
local ui, parts, title = import "prefabs/ui", import "prefabs/menus/parts", import "prefabs/menus/title"
local settings, profiles = import "prefabs/menus/settings", import "prefabs/menus/profiles"
local theme = ui.theme

local function canvas(name, first, body)
  return parts.canvas(name)(merge(body, { parts.appear(), first and parts.selection(first) }))
end

local function entry(name, fields)
  return ui.button(name)(merge(fields, { on_select = call(ref ".", "SpiderMover.MoveSpider"), SpiderMover { spider = ref "Dangler" } }))
end

local main = canvas("MainCanvas", "OpenProfiles", {
  ui.group "Dangler" {
    size = 150, pos = { -160, -20 },
    ArachnophobiaFilter { spider = ref "Spider" },
    ui.image "Spider" {
      sprite = "spider", raycastTarget = true, MenuSpider {},
      Button { navigation = "None", swell = 0.15, onClick = call(ref ".", "MenuSpider.PlaySound") },
      ui.image "Thread" { anchor = "top", pivot = "bottom", size = { 5, 1400 }, pos = { 0, -16 } },
    },
  },
  title.logo "Logo" { scale = 0.56, pos = { -550, 260 } },
  parts.buttons "Buttons" {
    size = { 620, 440 }, pos = { -550, -160 },
    entry("OpenProfiles", { text = "Play", icon = "play_arrow", accent = theme.leaf, on_click = call("MainMenuCanvasManager.OpenCanvas", 0) }),
    entry("OpenSettings", { text = "Settings", icon = "tune", accent = theme.violet, on_click = call("MainMenuCanvasManager.OpenCanvas", 1) }),
    entry("Leave", { text = "Quit", icon = "logout", on_click = call "SceneController.ExitGame" }),
  },
  ui.group "Edges" { SafeArea {}, title.version },
})

local places = {
  selectedPosition = { -200, 0 },
  topDefaultPosition = { 0, 220 }, centerDefaultPosition = { 0, 0 }, bottomDefaultPosition = { 0, -220 },
  topPosition = { -300, 200 }, topPosition2 = { -380, 390 }, bottomPosition = { -300, -200 }, bottomPosition2 = { -200, -390 },
  mod1MovedPosition = { 560, 64 }, mod2MovedPosition = { 560, -64 },
  mod1DefaultPosition = { 2000, 64 }, mod2DefaultPosition = { 2000, -64 },
}

local function actions(usable)
  return { call(ref "Continue", "Button.interactable", usable), call(ref "Delete", "Button.interactable", usable) }
end

local function slot(profile, number)
  return ui.button(profile.name) {
    size = { 900, 164 }, pos = { 0, 440 - number * 220 },
    on_click = ui.calls(profile.apply, call("ProfileCanvasManager.TweenButtons", number - 1), actions(true),
      call(ref "Continue", "Selectable.Select")),
    ui.badge "Badge" { sprite = profile.icon, color = profile.color, size = 116, anchor = "left", pos = { 24, 0 } },
    ui.heading "Name" { text = profile.name, align = "left", margin = { 168, 20, 24, 80 } },
    ui.text "Blurb" { text = profile.blurb, align = "left", fontSize = 30, margin = { 168, 84, 24, 16 } },
  }
end

local profile_fields = {
  mainMenuCanvas = ref "MainCanvas", profileCanvas = ref ".", backInputAction = "UI/Back", animationSpeed = 1100,
  topProfile = ref(profiles[1].name), centerProfile = ref(profiles[2].name), bottomProfile = ref(profiles[3].name),
  continueButton = ref "Continue", deleteButton = ref "Delete",
  onDefault = ui.calls(actions(false), call(ref ".", "SelectionManager.Select")),
}
for name in pairs(places) do profile_fields[name] = ref(name) end

local profile_canvas = canvas("ProfileCanvas", profiles[1].name, {
  active = false, ProfileCanvasManager(profile_fields),
  each(places, function(place, name) return ui.group(name) { size = 1, pos = place } end),
  each(profiles, slot),
  ui.button "Continue" {
    text = "Let's go", icon = "play_arrow", accent = theme.leaf, pos = places.mod1DefaultPosition, interactable = false,
    on_click = call("SceneController.LoadScene", import("islands")[1].scene),
  },
  ui.button "Delete" {
    text = "Reset", icon = "replay", accent = theme.berry, pos = places.mod2DefaultPosition, interactable = false,
    on_click = ui.calls(profiles[1].apply, call "ProfileCanvasManager.TweenToDefault"),
  },
  ui.group "Edges" { SafeArea {}, parts.back_hint() },
})

local pages = merge(settings.pages, { settings.camera })

local settings_canvas = canvas("SettingsCanvas", nil, {
  active = false,
  SettingsCanvasManager { mainMenuCanvas = ref "MainCanvas", settingsCanvas = ref ".", backInputAction = "UI/Back" },
  ui.card "Pages" {
    size = { 1280, 740 }, pos = { 0, -16 },
    PanelGroup { panels = each(pages, function(page) return ref(page.name .. "Page") end) },
    each(pages, function(page, number)
      return ui.scroll(page.name .. "Page") { active = number == 1, margin = 26, items = page.rows, parts.selection(page.first) }
    end),
  },
  ui.group "Edges" {
    SafeArea {}, parts.back_hint(),
    parts.tab_bar "TabBar" {
      pages = ref "Pages", tabs = each(pages, function(page) return { name = page.name .. "Tab", text = page.title } end),
    },
  },
})

return title.scene {
  object "MenuManager" {
    MainMenuCanvasManager { mainMenuCanvas = ref "MainCanvas", profileCanvas = ref "ProfileCanvas", settingsCanvas = ref "SettingsCanvas" },
    FeedbackPlayer { playOnEnable = true, parts.step("MusicController.StartMusic", "Menu"), parts.step(ref "Host", "SetActive", true) },
  },
  main, profile_canvas, settings_canvas,
}
