-- How to play, the camera's settings, and the key bindings.
local ui, settings = import "prefabs/ui", import "prefabs/menus/settings"
local theme = ui.theme
local controls = {}

local function bound(...) return table.concat(each({ ... }, function(action) return "<style=" .. action .. ">" end)) end
local function pictured(...) return table.concat(each({ ... }, function(name) return '<sprite name="' .. name .. '">' end)) end

local wheels = bound("Player/EmoteWheel1", "Player/EmoteWheel2", "Player/EmoteWheel3", "Player/EmoteWheel4")

local lessons = {
  KeyboardAndMouse = {
    { bound "Player/Move", "Walk, on any surface" },
    { pictured("<Mouse>/left", "<Mouse>/delta"), "Drag to look around" },
    { bound("Player/Jump", "Player/Sprint"), "Jump and sprint" },
    { pictured("<Mouse>/left", "web"), "Hold the web stick to shoot and swing, and drag it to aim" },
    { pictured("<Mouse>/left", "thread"), "Click the thread button to build" },
    { bound "Player/DeleteWeb", "Remove a thread" },
    { bound "Player/Interact", "Talk and pick up" },
    { wheels, "Hold for emotes" },
    { bound "Photo/Pause", "Photo mode" },
  },
  Gamepad = {
    { bound "Player/Move", "Walk, on any surface" },
    { bound "Player/Look", "Look around" },
    { bound("Player/Jump", "Player/Sprint"), "Jump and sprint" },
    { bound "Player/ShootWeb", "Hold to shoot a web and swing" },
    { bound "Player/QuickBuild", "Build a thread" },
    { bound "Player/DeleteWeb", "Remove a thread" },
    { bound "Player/Interact", "Talk and pick up" },
    { wheels, "Hold for emotes" },
    { bound "Photo/Pause", "Photo mode" },
  },
  Touch = {
    { pictured "four_ways", "Left thumb: walk, on any surface" },
    { pictured "touch_app", "Drag to look around" },
    { pictured "web", "Hold the web stick to shoot and swing, and drag it to aim" },
    { pictured "thread", "Tap the thread button to build" },
    { pictured "chat_bubble", "Talk and pick up with the button that appears" },
  },
}

--- How to play with the device in use.
controls.help = prefab(function(o)
  return {
    ui.rect(o),
    each({ "KeyboardAndMouse", "Gamepad", "Touch" }, function(scheme)
      return {
        SchemeFilter { schemes = { scheme }, objects = { ref(scheme .. "Help") } },
        ui.column(scheme .. "Help") {
          spacing = 6, padding = 12, align = "center",
          each(lessons[scheme], function(lesson)
            return ui.row "Lesson" {
              size = { 0, 64 }, fit = "height", spacing = 24,
              ui.label "Keys" { raw = lesson[1], size = { 230, 60 }, align = "right", fontSize = 40 },
              ui.text "Words" { text = lesson[2], grow = 1, fit = "height", align = "left", fontSize = 31, lineSpacing = 1.2 },
            }
          end),
        },
      }
    end),
  }
end)

controls.size = { 1720, 780 }

--- The body of the controls page.
controls.page = ui.row "Halves" {
  controls.help "Help" { size = { 780, 0 } },
  ui.scroll "Camera" { grow = 1, items = settings.camera.rows },
}

local bindings = {
  { "Jump", "Jump" },
  { "Sprint", "Sprint" },
  { "Move", "Walk forward", part = "Up" }, { "Move", "Walk back", part = "Down" },
  { "Move", "Walk left", part = "Left" }, { "Move", "Walk right", part = "Right" },
  { "Move", "Walk", pad = true }, { "Look", "Look around", pad = true }, { "Zoom", "Zoom", pad = true },
  { "ShootWeb", "Shoot a web", pad = true }, { "QuickBuild", "Build a thread", pad = true },
  { "Interact", "Talk and pick up" },
  { "DeleteWeb", "Remove a thread" },
  { "MovingAnchor", "Moving anchor" }, { "FixedAnchor", "Fixed anchor" },
  { "EmoteWheel1", "First emote wheel" }, { "EmoteWheel2", "Second emote wheel" },
  { "EmoteWheel3", "Third emote wheel" }, { "EmoteWheel4", "Fourth emote wheel" },
  { "ShowControls", "Show how to play", closed_by = "UI/Back" },
}

local function row_name(binding) return "Bind" .. binding[1] .. (binding.part or "") end

local function binding_row(binding, menu)
  local reset = { call(ref "../..", "Selectable.Select"), call("Input.Perform", "UI/ResetBinding") }
  return object(row_name(binding)) {
    ui.line(Button, { text = binding[2] }, ui.clicked(call("Input.Perform", "UI/EditBinding")), {
      ui.image "Slot" {
        color = theme.ink, radius = 20, margin = { 0, -3, 84, -3 },
        ui.label "Binding" { color = theme.sun, margin = { 14, 0 }, fontSize = 38 },
      },
      ui.button "Reset" { icon = "replay", color = theme.sand, size = 66, anchor = "right", navigation = "None", on_click = reset },
    }, 500),
    RebindInputAction(merge(menu, {
      mAction = "Player/" .. binding[1], mBindingType = binding.part, bindingNameDisplayText = ref "Binding",
      editInputAction = "UI/EditBinding", resetInputAction = "UI/ResetBinding", closeInputAction = binding.closed_by,
    })),
  }
end

--- The body of the key bindings; `menu` holds the rows' `manager` or `pauseMenuManager`.
function controls.bindings(menu)
  local function rows_with(mark)
    return each(bindings, function(binding) return binding[mark] and ref(row_name(binding)) or nil end)
  end
  return {
    SchemeFilter { schemes = { "Gamepad" }, objects = rows_with "pad" },
    SchemeFilter { schemes = { "KeyboardAndMouse", "Touch" }, objects = rows_with "part" },
    ui.scroll "Bindings" { margin = { 0, 0, 0, 64 }, items = each(bindings, function(binding) return binding_row(binding, menu) end) },
    SchemeFilter { schemes = { "KeyboardAndMouse", "Gamepad" }, objects = { ref "Keys" } },
    ui.text "Keys" {
      text = "<style=UI/EditBinding> Change      <style=UI/ResetBinding> Reset",
      anchor = "fill_bottom", size = { 0, 56 }, fontSize = 32, bold = true,
    },
  }
end

return controls
