-- The settings tab and the controls tab, with their pages: the same in the main menu and in the pause menu.
local ui, parts = import "prefabs/ui", import "prefabs/menus/parts"
local settings, controls = import "prefabs/menus/settings", import "prefabs/menus/controls"
local theme = ui.theme
local tabbed = {}

--- The manager's fields for them.
tabbed.fields = {
  tabGroup = ref "Tabs", settingsHomePanel = ref "SettingsHome", controlsHomePanel = ref "ControlsHome",
  settingsPanelGroup = ref "SettingsPages", controlsPanelGroup = ref "ControlsPages", bindingsPanelGroup = ref "BindingsPages",
  settingsTextField = ref "SettingsTitle", settingNames = each(settings.pages, function(page) return page.title end),
  backInputAction = "UI/Back", enterInputAction = "UI/Enter",
}

--- A home panel's buttons, on a card unless the menu is `bare`.
function tabbed.menu_of(menu, columns, buttons)
  local size = { columns * 560 + 60, math.ceil(#buttons / columns) * 124 + 40 }
  local list = parts.buttons "Buttons" (merge({ columns = columns }, buttons))
  if menu.bare then return ui.group "Menu" { size = size, pivot = "left", pos = { -860, -20 }, list } end
  return ui.card "Menu" { size = size, pos = { 0, -20 }, radius = 64, color = theme.sand, list }
end

--- A button that opens page `index` of the selected tab.
function tabbed.opener(menu, name, index, fields)
  return ui.button(name)(merge(fields, { on_click = call(menu.open, index) }))
end

function tabbed.homes(menu)
  return {
    parts.home "SettingsHome" {
      first = "OpenAudio",
      tabbed.menu_of(menu, menu.bare and 1 or 2, each(settings.pages, function(page, number)
        return tabbed.opener(menu, "Open" .. page.name, number - 1, { text = page.title, icon = page.icon, accent = page.color })
      end)),
    },
    parts.home "ControlsHome" {
      first = "OpenControls",
      tabbed.menu_of(menu, 1, {
        tabbed.opener(menu, "OpenControls", 0, { text = "How to play", icon = "sports_esports", accent = theme.sky }),
        tabbed.opener(menu, "OpenBindings", 1, { text = "Key bindings", icon = "keyboard", accent = theme.violet }),
      }),
    },
  }
end

-- The settings pages take turns in one sheet, whose title the manager writes.
local function settings_page(menu, page)
  local frame, list = ref "SettingsFrame", ref ".."
  local shown = each(settings.pages, function(other) return parts.step(ref(other.name .. "Page"), "SetActive", other == page) end)
  local dressed = {
    parts.step(ref "SettingsFrame/Ribbon", "Image.color", page.color),
    parts.step(ref "SettingsFrame/Ribbon/Icon", "Image.sprite", page.icon),
    parts.step(ref "SettingsFrame/Sheet", "RectTransform.sizeDelta", settings.size_of(page)),
  }
  return ui.scroll(page.name .. "Page") {
    active = false, items = page.rows, parts.selection(page.first, menu.on_open),
    SettingsFeelPanel { onDisableFlyUp = ref "FlyUp", onDisableFlyDown = ref "FlyDown" },
    parts.player("FlyUp", shown, dressed, parts.arrive(frame, parts.DOWN), parts.select(list)),
    parts.player("FlyDown", parts.deselect(list), parts.leave(frame, parts.DOWN), { { call = menu.on_close } }),
  }
end

function tabbed.page(menu, name, first, sheet)
  return parts.page(name) { first = first, on_open = menu.on_open, on_close = menu.on_close, parts.sheet "Sheet" (sheet) }
end

--- `menu` says what differs: the operation that will `open` a page, the rows' `manager` field, and calls to make
--- `on_open` and `on_close` of any page.
function tabbed.pages(menu)
  local both = { ref "ControlsPage", ref "BindingsPage" }
  return {
    object "SettingsPages" { PanelGroup { panels = each(settings.pages, function(page) return ref(page.name .. "Page") end) } },
    object "ControlsPages" { PanelGroup { panels = both } },
    object "BindingsPages" { PanelGroup { panels = both } },
    parts.screen "SettingsFrame" {
      parts.sheet "Sheet" {
        title_name = "SettingsTitle", icon = "settings",
        body = each(settings.pages, function(page) return settings_page(menu, page) end),
      },
    },
    tabbed.page(menu, "ControlsPage", settings.camera.first, {
      title = "How to play", icon = "sports_esports", color = theme.sky, size = controls.size, body = controls.page,
    }),
    tabbed.page(menu, "BindingsPage", "BindJump", { title = "Key bindings", icon = "keyboard", body = controls.bindings(menu.manager) }),
  }
end

return tabbed
