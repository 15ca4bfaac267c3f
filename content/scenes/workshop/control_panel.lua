-- One of every control, for trying the UI. Activate "ControlPanel" to see it.
local ui = import "prefabs/ui"

local function says(words) return call(ref "Readout", "Text.text", words) end

local controls = ui.scroll "ControlList" {
  grow = 1,
  items = {
    ui.button "Greet" { raw = "Say hello", icon = "emoji_people", on_click = says "Hello!", selected = true },
    ui.toggle "Firefly" { raw = "Firefly", icon = "lightbulb", on_change = call(ref "FireflyGlow", "SetActive") },
    ui.slider "Breeze" { raw = "Wind", icon = "waves", max = 10, value = 5, field_width = 340 },
    ui.dropdown "Weather" {
      raw = "Weather", icon = "wb_sunny", field_width = 340,
      options = { "Sunny", "Breezy", "Cloudy", "Drizzly", "Misty", "Stormy", "Frosty", "Snowy" },
    },
    ui.toggle "Locked" { raw = "Not for spiders", icon = "lock", interactable = false },
    each(6, function(i) return ui.toggle("Sock" .. i) { raw = "Sock on leg " .. i, on = i % 2 == 0 } end),
  },
}

local samples = ui.column "Samples" {
  size = { 560, 0 }, spacing = 24, padding = 12,
  ui.text "Rich" {
    fit = "height", align = "top_left",
    raw = "Text <b>wraps</b>, <i>leans</i> and <color=#f0647f>blushes</color>. Größe: <size=150%>üppig</size> "
      .. '<sprite name="favorite"> Walk with <style=Player/Move>, jump with <style=Player/Jump>. A <broken tag stays.',
  },
  ui.grid "Tiles" {
    fit = "height", columns = 4, cell = 112,
    ui.tile "Berry" { color = ui.theme.berry, on_click = says "Berry" },
    ui.tile "SpiderTile" { ui.image "Picture" { sprite = "spider", margin = 10 } },
    ui.tile "CoinTile" { ui.image "Picture" { sprite = "coin", margin = 18 } },
    ui.tile "Ring3D" {
      ui.model "Model" { spin = 40, object "Torus" { MeshRenderer { mesh = TorusMesh { color = ui.theme.violet } } } },
    },
  },
  ui.heading "Readout" { size = { 0, 70 }, raw = "..." },
  ui.badge "FireflyGlow" { sprite = "lightbulb", color = ui.theme.sun, active = false },
}

local function own(operation) return call(ref ".", operation) end

-- The widgets that no menu needs. Activate "SparePanel" to see them.
local spares = ui.card "Spares" {
  size = { 1100, 0 }, fit = "height", ui.down { padding = 36, spacing = 16 }, ContentFitterUpdater { contenfitter = ref "." },
  ui.heading "FrameCount" { raw = "...", size = { 0, 70 }, FPSCounter {} },
  ui.dropdown "DisplayMode" { raw = "Display mode", icon = "aspect_ratio", on_change = own "ResolutionDropdown.SetResolution", ResolutionDropdown {} },
  ui.slider "RenderScale" { raw = "Render scale", icon = "blur_on", max = 2, steps = 2, on_change = own "ResolutionSlider.SetValue", ResolutionSlider {} },
  ui.toggle "OldJump" { raw = "Jump like a ball", icon = "upgrade", on_change = own "ToggleWidget.SetToggle", LegacyJumpStyleToggle {} },
  ui.button "Dice" { raw = "Roll", icon = "casino", on_click = own "QuitButton.RandomNumber", QuitButton {}, AutoDeselect {} },
  ui.button "Leave" {
    raw = "Quit", icon = "logout", on_click = own "QuitButton.QuitGame", QuitButton {},
    ChangeTextOnSelect { labels = { ref "Label" }, textActive = ui.theme.berry, textIdle = ui.theme.ink },
  },
  ui.text "DesktopNote" { raw = "Not for touch screens", size = { 0, 50 }, DisableOnMobile {} },
}

return {
  ui.canvas "SparePanel" { order = 50, active = false, spares },
  ui.canvas "ControlPanel" {
    order = 50, active = false,
    ui.veil "Veil" {},
    ui.card "Card" {
      size = { 1400, 660 }, pos = { 0, 150 }, ui.pop_in(), ui.across { padding = 28 },
      controls, samples,
    },
    ui.joystick "ThumbStick" { anchor = "bottom", pos = { -270, 180 }, icon = "web" },
    ui.touch_button "Hop" { anchor = "bottom", pos = { 270, 180 }, icon = "upgrade", on_down = says "Hop" },
    ui.hint "Hide" { anchor = "bottom", pos = { 0, 140 }, action = "UI/Back", raw = "Back" },
  },
}
