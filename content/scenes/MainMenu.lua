-- The main menu: the splash, the arachnophobia notice, and four tabs with their pages.
local ui, parts, tabbed = import "prefabs/ui", import "prefabs/menus/parts", import "prefabs/menus/tabbed"
local title, settings, profiles = import "prefabs/menus/title", import "prefabs/menus/settings", import "prefabs/menus/profiles"
local theme = ui.theme

local menu = { open = "CanvasManager.TogglePanelPage", manager = { manager = ref "MenuCanvas" }, bare = true }
local enter = call("Input.Perform", "UI/Enter")

local splash = parts.screen "Splash" {
  ui.veil "Anywhere" { color = theme.clear, Button { navigation = "None", onClick = enter } },
  title.logo "Logo" { pos = { 0, 150 } },
  ui.group "Invitation" {
    size = 100, pos = { 0, -290 }, title.sway("localScale", 1.2, 1.3, 1.6),
    ui.hint "Start" { action = "UI/Enter", text = "Start", icon = "touch_app", color = theme.sun },
  },
  ui.group "Edges" { SafeArea {}, parts.back_hint "Quit", title.version },
}

local function question(name, first, sheet, ...)
  return parts.screen(name) { parts.selection(first), parts.sheet "Sheet" (sheet), ... }
end

local notice = question("Notice", "Phobia", {
  title = "Before we begin", icon = "favorite", color = theme.berry, size = { 1180, 560 },
  body = ui.column "Words" {
    padding = { 50, 20 }, spacing = 26,
    ui.text "Explanation" { text = "arachnophobia notice", grow = 1 },
    settings.selector "Phobia" { text = "Arachnophobia mode", icon = "sports_basketball", kind = "Phobia", setter = "SetPhobia" },
    ui.hint "Continue" { action = "UI/Enter", text = "Continue", icon = "check", color = theme.honey },
  },
}, ui.group "Edges" { SafeArea {}, parts.back_hint() })

local quit = question("QuitQuestion", "Stay", {
  title = "Leave the garden?", size = { 1040, 260 },
  body = parts.buttons "Answers" {
    columns = 2,
    ui.button "Stay" { text = "Stay", icon = "favorite", accent = theme.leaf, on_click = call("CanvasManager.QuitGame", false) },
    ui.button "Leave" { text = "Quit", icon = "logout", accent = theme.berry, on_click = call("CanvasManager.QuitGame", true) },
  },
})

local function profile_panel(profile, number)
  local button = ref("Choose" .. profile.name)
  return ui.image(profile.name) {
    grow = 1, radius = 48, raycastTarget = true,
    Panel { panelGroup = ref "..", onPanelSelected = call(button, "Selectable.Select") },
    title.postcard(ui.badge "Picture" { sprite = profile.icon, color = profile.color, size = 200 }, profile.name, profile.blurb),
    ui.button("Choose" .. profile.name) {
      text = "That's me", size = { 320, 88 },
      on_select = call(ref "Profiles", "PanelSubGroup.SetActive", number - 1),
      on_click = ui.calls(profile.apply, call("Input.Perform", "UI/Back")),
    },
  }
end

local function single_page(name, first, sheet)
  return { object(name .. "s") { PanelGroup { panels = { ref(name) } } }, tabbed.page(menu, name, first, sheet) }
end

local main = parts.screen "Main" {
  ui.group "Homes" {
    PanelGroup { panels = { ref "PlayHome", ref "SettingsHome", ref "ControlsHome", ref "CreditsHome" } },
    parts.home "PlayHome" {
      active = true, first = "OpenIslands",
      title.logo "Logo" { scale = 0.56, pos = { -550, 170 } },
      ui.group "Lower" {
        pos = { 0, -150 },
        tabbed.menu_of(menu, 1, {
          tabbed.opener(menu, "OpenIslands", 0, { text = "Islands", icon = "map", accent = theme.leaf }),
          tabbed.opener(menu, "OpenProfiles", 1, { text = "Profiles", icon = "face", accent = theme.orange }),
        }),
      },
    },
    tabbed.homes(menu),
    parts.home "CreditsHome" {
      first = "OpenCredits",
      tabbed.menu_of(menu, 1, {
        tabbed.opener(menu, "OpenCredits", 0, { text = "Credits", icon = "favorite", accent = theme.berry }),
        ui.button "PlayTrailer" (merge(title.trailer_button, { on_click = call "CanvasManager.PlayTrailer" })),
      }),
    },
  },
  tabbed.pages(menu),
  single_page("IslandPage", "Level_Tutorial", title.islands),
  single_page("CreditsPage", "Thanks", title.credits),
  single_page("ProfilePage", "ChooseAdventurer", {
    title = "Profiles", icon = "face", color = theme.orange, size = { 1500, 700 },
    body = ui.row "Profiles" {
      spacing = 36, padding = { 30, 26 },
      PanelSubGroup {
        panelIdle = theme.sand, panelHover = "#f9eed2", panelActive = theme.honey,
        panelLeftInputAction = "UI/PanelLeft", panelRightInputAction = "UI/PanelRight",
      },
      each(profiles, profile_panel),
    },
  }),
  ui.group "Edges" {
    SafeArea {}, parts.back_hint(), title.version,
    parts.tab_bar "TabBar" {
      pages = ref "Homes",
      tabs = {
        { name = "PlayTab", text = "Play" }, { name = "SettingsTab", text = "Settings" },
        { name = "ControlsTab", text = "Controls" }, { name = "CreditsTab", text = "Credits" },
      },
    },
  },
}

local function host(shown) return { parts.step(ref "Host", "SetActive", shown) } end
local function tabs(shown) return { parts.step(ref "TabBar", "SetActive", shown) } end
local function coming(screen, from) return merge(parts.arrive(ref(screen), from), parts.select(ref(screen))) end
local function going(screen, to) return merge(parts.deselect(ref(screen)), parts.leave(ref(screen), to)) end

local flights = {
  { "logoFlyDown", parts.arrive(ref "Splash", parts.UP) },
  { "logoFlyUp", parts.leave(ref "Splash", parts.UP) },
  { "quitFlyUp", coming("QuitQuestion", parts.DOWN) },
  { "quitFlyDown", going("QuitQuestion", parts.DOWN) },
  { "phobiaFlyUp", coming("Notice", parts.DOWN) },
  { "phobiaFlyUp2", going("Notice", parts.UP) },
  { "phobiaDown", going("Notice", parts.DOWN) },
  { "mainFlyUp", merge(parts.arrive(ref "Main", parts.DOWN), parts.select(ref "PlayHome"), tabs(true), host(true)) },
  { "mainFlyDown", merge(parts.deselect(ref "PlayHome"), parts.leave(ref "Main", parts.DOWN), tabs(false)) },
  { "mainReload", host(true) },
}

local players = {}
for _, flight in ipairs(flights) do players[flight[1]] = ref(flight[1]) end

return title.scene {
  object "FeedbackManager" {
    FeedbackManager(players),
    each(flights, function(flight) return parts.player(flight[1], flight[2]) end),
  },
  parts.canvas "MenuCanvas" {
    CanvasManager(merge(tabbed.fields, {
      islandsHomePanel = ref "PlayHome", profilesHomePanel = ref "PlayHome", creditsHomePanel = ref "CreditsHome",
      islandPanelGroup = ref "IslandPages", profilesPanelGroup = ref "ProfilePages", creditsPanelGroup = ref "CreditsPages",
      homeSelectionManager = ref "PlayHome", mainCanvas = ref "Main", anyKeyInputAction = "UI/AnyKey",
      trailerVideoPlayer = ref "TrailerPlayer", trailerImage = ref "TrailerScreen", trailerDuration = title.trailer_seconds,
    })),
    splash, notice, quit, main, title.trailer,
    -- A save file that was set aside or can't be written is told here first, before any island.
    ui.group "Notices" { SafeArea {}, import("prefabs/level/hud").notification },
  },
}
