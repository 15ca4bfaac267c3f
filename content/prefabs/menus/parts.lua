-- What all menus are put together from: screens, the flights between them, tabs, pages and windows.
local ui = import "prefabs/ui"
local theme = ui.theme
local parts = {}

parts.UP, parts.DOWN, parts.LEFT, parts.RIGHT = { 0, 260 }, { 0, -260 }, { -320, 0 }, { 320, 0 }

local function set(target, member, value) return { target = target, member = member, to = value } end
function parts.step(...) return { call = call(...) } end

--- The steps of a feedback player that bring `target` in from an offset.
function parts.arrive(target, from)
  return {
    parts.step(target, "SetActive", true),
    set(target, "CanvasGroup.interactable", true), set(target, "CanvasGroup.blocksRaycasts", true),
    { target = target, member = "CanvasGroup.alpha", from = 0.01, to = 1, duration = 0.18 },
    { target = target, member = "RectTransform.anchoredPosition", from = from, to = { 0, 0 }, duration = 0.34, ease = "OutBack" },
  }
end

--- The steps that send it away to one. It takes no input from their start.
function parts.leave(target, to)
  return {
    set(target, "CanvasGroup.interactable", false), set(target, "CanvasGroup.blocksRaycasts", false),
    { target = target, member = "CanvasGroup.alpha", to = 0, duration = 0.14 },
    {
      target = target, member = "RectTransform.anchoredPosition", to = to, duration = 0.16, ease = "InQuad",
      call = call(target, "SetActive", false),
    },
  }
end

--- An object with a feedback player made of lists of steps.
function parts.player(name, ...) return object(name) { FeedbackPlayer(merge(...)) } end

--- Selects the control named `first`, later the one last selected, whenever its object appears; and makes further calls.
function parts.selection(first, on_enable)
  return {
    SelectionManager { initialSelection = ref(first) },
    FeedbackPlayer { playOnEnable = true, { call = ui.calls(call(ref ".", "SelectionManager.Select"), on_enable) } },
  }
end

--- Steps that give such an object the selection, and take it away. One that is leaving must not take it back if
--- its canvas is hidden and shown again meanwhile.
function parts.select(target)
  return { set(target, "FeedbackPlayer.enabled", true), parts.step(target, "FeedbackPlayer.Play") }
end

function parts.deselect(target)
  return { parts.step(target, "SelectionManager.Deselect"), set(target, "FeedbackPlayer.enabled", false) }
end

parts.canvas = prefab(function(o)
  return {
    layer = "UI", RectTransform {}, CanvasScaler {}, Canvas {}, CanvasScaleController {},
    CanvasSettings { orderInLayer = o.order },
  }
end)

--- Fills the screen, and can be flown in and out.
parts.screen = prefab(function(o) return { active = false, ui.rect(o), CanvasGroup {} } end)

function parts.back_hint(text)
  return ui.hint "Back" { action = "UI/Back", text = text or "Back", icon = "arrow_back", anchor = "bottom_left", pos = { 48, 36 } }
end

--- A card under a ribbon with its `title`; `body` fills it.
parts.sheet = prefab(function(o)
  return {
    ui.rect(o, { size = { 1240, 780 }, pos = { 0, 0 } }),
    ui.card "Paper" { raycastTarget = true },
    ui.group "Body" { margin = { 26, 62, 26, 28 }, o.body },
    ui.card "Ribbon" {
      anchor = "top", pivot = "center", size = { 380, 96 }, fit = "width", radius = 48, color = o.color or theme.violet,
      shade = "#e6dfe8", shadowOffset = { 0, -6 }, shadowSoftness = 8,
      ui.across { padding = { 56, 0 } },
      o.icon and ui.icon "Icon" { sprite = o.icon, color = theme.white, size = 56 },
      ui.heading(o.title_name or "Title") { text = o.title, color = theme.white, fontSize = 50, fit = "width" },
    },
  }
end)

--- A screen that flies up over a home panel. `first` names its first selection.
parts.page = prefab(function(o)
  local page = ref ".."
  return {
    active = false, ui.rect {}, CanvasGroup {}, parts.selection(o.first, o.on_open),
    SettingsFeelPanel { onDisableFlyUp = ref "FlyUp", onDisableFlyDown = ref "FlyDown" },
    parts.player("FlyUp", parts.arrive(page, parts.DOWN), { parts.step "MenuSoundController.ChangePanel" }, parts.select(page)),
    parts.player("FlyDown", parts.deselect(page), parts.leave(page, parts.DOWN), { { call = o.on_close } }),
  }
end)

--- What a tab shows. It changes sideways with the tabs, and gives way to its pages, with the tab bar.
parts.home = prefab(function(o)
  local home, bar = ref "..", ref "TabBar"
  -- A new page of the group: its first selection makes no tick over the page's own sound.
  local function coming(name, from, ...)
    return parts.player(name, parts.arrive(home, from), { parts.step "MenuSoundController.ChangePanel" }, parts.select(home), ...)
  end
  local function going(name, to, ...) return parts.player(name, parts.deselect(home), parts.leave(home, to), ...) end
  return {
    active = false, ui.rect {}, CanvasGroup {}, parts.selection(o.first),
    FeelPanel {
      onEnableFlyInLeft = ref "InLeft", onEnableFlyInRight = ref "InRight",
      onDisableFlyOutLeft = ref "OutLeft", onDisableFlyOutRight = ref "OutRight",
    },
    SettingsFeelPanel { onDisableFlyUp = ref "FlyUp", onDisableFlyDown = ref "FlyDown" },
    coming("InLeft", parts.RIGHT), coming("InRight", parts.LEFT), going("OutLeft", parts.LEFT), going("OutRight", parts.RIGHT),
    going("FlyUp", parts.UP, { parts.step(bar, "SetActive", false), parts.step("MusicController.PageChangeSound") }),
    coming("FlyDown", parts.UP, { parts.step(bar, "SetActive", true), parts.step("MusicController.PlaySoundNoReturn", "event:/ui/back") }),
  }
end)

--- The bar of `tabs`, each { name, text, on_select }, for the panel group `pages`. It shows four at a time.
parts.tab_bar = prefab(function(o)
  local function stepper(name, action, icon, side, x)
    return ui.hint(name) { action = action, icon = icon, anchor = side, pivot = side == "left" and "right" or "left", pos = { x, 0 } }
  end
  return {
    ui.rect(o, { anchor = "top", size = { 1280, 100 }, pos = { 0, -44 } }), ui.pop_in(),
    stepper("PreviousTab", "UI/TabLeft", "chevron_left", "left", -24),
    stepper("NextTab", "UI/TabRight", "chevron_right", "right", 24),
    ui.card "Tabs" {
      radius = 50, shadowOffset = { 0, -8 }, shadowSoftness = 12, ui.across { spacing = 8, padding = 10 },
      TabGroup {
        panelGroup = o.pages, length = 3, tabLeftInputAction = "UI/TabLeft", tabRightInputAction = "UI/TabRight",
        tabIdle = theme.paper, tabHover = theme.honey, tabActive = theme.ink, textIdle = theme.faint, textActive = theme.white,
      },
      each(o.tabs, function(tab)
        return ui.image(tab.name) {
          grow = 1, radius = 40, raycastTarget = true,
          TabButton { tabGroup = ref "..", text = ref "Label", onTabSelected = tab.on_select },
          ui.label "Label" { text = tab.text, margin = { 20, 0 }, fontSize = 38 },
        }
      end),
    },
  }
end)

--- Springs up whenever its object appears, and for a moment takes no input: not the press that showed it.
function parts.appear()
  return {
    CanvasGroup {},
    FeelCanvas { onEnableAnimation = ref "Appear" },
    parts.player("Appear", {
      { target = ref "..", member = "CanvasGroup.alpha", from = 0.01, to = 1, duration = 0.12 },
      { target = ref "..", member = "CanvasGroup.interactable", from = false, to = true, duration = 0.05 },
      { target = ref "..", member = "CanvasGroup.blocksRaycasts", from = false, to = true, duration = 0.05 },
    }),
  }
end

--- One of the windows of which only one is shown at a time; otherwise like a sheet.
parts.window = prefab(function(o)
  return {
    active = false, ui.rect {}, parts.appear(), o.first and parts.selection(o.first),
    o.veil and ui.veil "Veil" {},
    parts.sheet "Sheet" (merge(ui.pick(o, "title icon color size body"), {
      PunchScale { extraScale = 0.04, duration = 0.35, vibrato = 8, elasticity = 0.6 },
    })),
    ui.group "Edges" { SafeArea {}, parts.back_hint() },
  }
end)

--- A button that opens the menu window `window`.
function parts.window_button(name, window, fields)
  return ui.button(name)(merge(fields, {
    on_click = call(ref ".", "MenuButton.ActivateMenuWindow"), MenuButton { menuWindow = window },
  }))
end

--- Buttons that share their parent's room in `columns`.
parts.buttons = prefab(function(o)
  return {
    ui.rect(o),
    FlexibleGridLayout {
      fitType = "FixedColumns", columns = o.columns or 1, fitX = true, cellSize = { 0, 100 }, spacing = { 36, 24 },
      padding = { 30, 30 },
    },
  }
end)

--- The height of a sheet that holds this many rows of such buttons.
function parts.height_for(rows) return rows * 124 + 130 end

return parts
