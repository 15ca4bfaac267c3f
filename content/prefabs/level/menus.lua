-- The menus of a level: the pause canvas and the game controller's windows.
local ui, parts, tabbed = import "prefabs/ui", import "prefabs/menus/parts", import "prefabs/menus/tabbed"
local windows, controls = import "prefabs/menus/windows", import "prefabs/menus/controls"
local map, dialogue = import "prefabs/level/map", import "prefabs/dialogue"
local theme = ui.theme
local menus = {}

local resume = call "GameController.PauseGame"
local to_main_menu = call("SceneController.LoadScene", "MainMenu")

-- The game controller and the pause menu both listen for back. While a page is open the controller is told of a
-- window that it neither shows nor leaves, so only the page closes.
local menu = {
  open = "PauseMenuManager.TogglePanelPage", manager = { pauseMenuManager = ref "PauseMenu" },
  on_open = call("GameController.SetActiveMenuWindow", "Start"),
  on_close = call("GameController.SetActiveMenuWindow", "Pause"),
}
local map_menu = { on_open = { menu.on_open, map.show(true) }, on_close = { menu.on_close, map.show(false) } }

local function continue_button(name, fields)
  return ui.button(name)(merge({ text = "Continue", icon = "play_arrow", accent = theme.leaf, on_click = resume }, fields))
end

local function first_home(o)
  return parts.home "MapHome" {
    active = true, first = "Resume",
    tabbed.menu_of(menu, 2, {
      continue_button "Resume",
      tabbed.opener(menu, "OpenMap", 0, { text = "Map", icon = "map", accent = theme.sky }),
      tabbed.opener(menu, "OpenWardrobe", 1, { text = "Wardrobe", icon = "checkroom", accent = theme.berry }),
      parts.window_button("ShowOptions", "Options", { text = "Options", icon = "tune", accent = theme.violet }),
      ui.button "Unstick" { text = "Back to the start", icon = "flag", on_click = call "GameController.ResetPlayer" },
      ui.button "LeaveIsland" { text = "Main menu", icon = "home", accent = theme.faint, on_click = to_main_menu },
      o.on_skip_tutorial and ui.button "SkipTutorial" {
        text = "Skip the tutorial", icon = "fast_forward", on_click = call "GameController.SkipTutorial",
      },
    }),
  }
end

local wardrobe_sheet = {
  title = "Wardrobe", icon = "checkroom", color = theme.berry, size = { 1000, 400 },
  body = ui.column "Words" {
    padding = { 50, 24 },
    ui.text "Invitation" { text = "Try on hats, and find your colours.", grow = 1 },
    ui.button "DressUp" {
      text = "Dress up", icon = "checkroom", accent = theme.berry,
      on_click = { call("Input.Perform", "UI/Back"), call "GameController.OpenWardrobe" },
    },
  },
}

local function pause_menu(o)
  local first_pages = { ref "MapPage", ref "WardrobePage" }
  return ui.veil "PauseMenu" {
    active = false, parts.appear(),
    PauseMenuManager(merge(tabbed.fields, {
      mapHomePanel = ref "MapHome", wardrobeHomePanel = ref "MapHome",
      mapPanelGroup = ref "MapPages", wardrobePanelGroup = ref "WardrobePages",
    })),
    parts.screen "PauseFrame" {
      active = true,
      ui.group "Homes" {
        PanelGroup { panels = { ref "MapHome", ref "QuestsHome", ref "SettingsHome", ref "ControlsHome" } },
        first_home(o),
        parts.home "QuestsHome" {
          first = "ResumeFromQuests",
          ui.card "Paper" {
            size = { 1180, 720 }, pos = { 0, -20 },
            dialogue.quest_list "QuestList" { margin = { 30, 30, 30, 150 } },
            continue_button("ResumeFromQuests", { anchor = "bottom", pos = { 0, 36 } }),
          },
        },
        tabbed.homes(menu),
      },
      tabbed.pages(menu),
      object "MapPages" { PanelGroup { panels = first_pages } },
      object "WardrobePages" { PanelGroup { panels = first_pages } },
      tabbed.page(map_menu, "MapPage", "CloseMap", map.sheet),
      tabbed.page(menu, "WardrobePage", "DressUp", wardrobe_sheet),
      ui.group "Edges" {
        SafeArea {}, parts.back_hint(),
        parts.tab_bar "TabBar" {
          pages = ref "Homes",
          tabs = {
            { name = "MapTab", text = "Pause" }, { name = "QuestsTab", text = "Quests", on_select = call(menu.open, 0) },
            { name = "SettingsTab", text = "Settings" }, { name = "ControlsTab", text = "Controls" },
          },
        },
      },
    },
  }
end

local function finished_window(o)
  local buttons = merge({
    o.next and ui.button "NextIsland" {
      text = "Next island", icon = "sailing", accent = theme.sky, on_click = call("SceneController.LoadScene", o.next),
    },
    continue_button("KeepExploring", { text = "Keep exploring", icon = "explore" }),
    ui.button "FinishIsland" { text = "Main menu", icon = "home", accent = theme.faint, on_click = to_main_menu },
  })
  return parts.window "FinishedWindow" {
    title = o.finished_title or "Island complete!", icon = "emoji_events", color = theme.orange, first = o.next and "NextIsland" or "KeepExploring",
    size = { 820, parts.height_for(#buttons) + 150 },
    body = {
      each(3, function(i)
        return ui.icon "Star" {
          sprite = "star", color = "#ffbe2e", size = i == 2 and 170 or 130, anchor = "top", pivot = "center",
          pos = { (i - 2) * 150, i == 2 and -80 or -96 }, rotation = { 0, 0, (2 - i) * 14 }, shadowColor = "#d98a1f",
          PunchScale { extraScale = 0.5, duration = 0.5 + i * 0.25, vibrato = 6, elasticity = 0.7 },
        }
      end),
      parts.buttons "Buttons" (merge({ margin = { 40, 150, 40, 0 } }, buttons)),
    },
  }
end

--- The game controller's fields for them.
function menus.fields(o)
  return merge(windows.fields, {
    pauseMenu = ref "PauseMenu", levelFinishedPopup = ref "FinishedWindow", wardrobeMenu = ref "WardrobeWindow",
    -- The pause canvas starts the menu's music.
    onContinue = merge({ call("MusicController.StartMusic", o.music or "Tutorial"), map.show(false) }, o.on_continue),
  })
end

--- `o.next` names the scene that follows this level, if any; `o.finished_title` heads the window at its end.
--- `o.on_continue` lists calls for whenever the game goes on after a menu.
function menus.objects(o)
  return {
    object "FeedbackManager" {
      FeedbackManager { pauseFlyUp = ref "." }, FeedbackPlayer(parts.arrive(ref "PauseFrame", parts.DOWN)),
    },
    map.rig,
    import "prefabs/level/wardrobe_island",
    parts.canvas "MenuCanvas" {
      order = 200,
      pause_menu(o),
      windows.options { veil = true },
      parts.window "ControlsWindow" {
        title = "How to play", icon = "sports_esports", color = theme.sky, veil = true, size = { 1000, 780 },
        body = controls.help "Help" { margin = { 40, 0 } },
      },
      finished_window(o),
      import "prefabs/level/wardrobe_menu",
    },
  }
end

return menus
