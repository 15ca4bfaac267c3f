-- Trying on, cancelling and keeping a look with each kind of device, and wearing it after a restart.
local ui, steer = include "lib/ui", include "lib/steer"
local CREAM, YELLOW, ORANGE, PINK, VIOLET, SKY, GREEN, RED = 0, 2, 3, 5, 8, 10, 12, 16
local PROPELLER, TOP_HAT, WIZARD = 1, 2, 6

--- "Player/Head" is the head, however deep it sits in the player.
local function part(path)
  local owner, name = path:match "(.-)/(.*)"
  local queue = { find(owner) }
  for _, object in ipairs(queue) do
    if object.name == name then return object end
    for _, child in ipairs(object.children) do table.insert(queue, child) end
  end
  error("there is no " .. path)
end

local function same(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) < 1e-4 end
local function swatch(index) return find("Player").SpiderCustomization.colorPalette.colors[index + 1] end
local function wears(path, index) return same(part(path).MeshRenderer.materials[1].color, swatch(index)) end
local function saved(choice) return find("WardrobeWindow").WardrobeMenu:SavedIndex(choice) end

local function wears_hat(mount, name, first, second)
  local worn = part(mount).children
  local materials = worn[1].MeshRenderer.materials
  return #worn == 1 and worn[1].Hat.displayName == name
    and same(materials[1].color, swatch(first)) and same(materials[2].color, swatch(second))
end

local function open(device)
  steer.use(device)
  steer.pause()
  steer.choose "OpenWardrobe"
  steer.choose "DressUp"
  assert(ui.is_shown "WardrobeWindow" and ui.is_shown "PreviewSpider" and ui.is_shown "WardrobeCamera")
  assert(not ui.is_shown "MainCamera" and #find("WardrobeThreads").children > 0 and ui.is_shown "WardrobeThreads")
end

local function close()
  steer.back()
  assert(ui.is_shown "PauseMenu" and ui.is_shown "MainCamera")
  assert(not ui.is_shown "PreviewSpider" and not ui.is_shown "WardrobeThreads")
  steer.resume()
end

local function hover(name)
  mouse(ui.point(name))
  wait(0.05)
end

local function load()
  start "scenes/yard.lua"
  wait(0.3)
end

load()
assert(wears("Player/Head", ORANGE) and wears("Player/Spots", CREAM) and not ui.is_shown "PreviewSpider")

-- The mouse tries on by hovering. Going back, or on to another choice, takes it off again.
open "keyboard"
ui.click "BodyChoice"
hover("Color " .. GREEN)
assert(wears("Player/Head", GREEN) and wears("PreviewSpider/Head", GREEN) and saved "Body" == ORANGE)
steer.back()
assert(wears("Player/Head", ORANGE) and not ui.is_shown "ColorPicker" and ui.is_shown "WardrobeWindow")
ui.click "LegChoice"
hover("Color " .. GREEN)
ui.click "BodyChoice"
assert(wears("Player/HipL1", ORANGE))
ui.click("Color " .. VIOLET)
assert(saved "Body" == VIOLET and ui.selected() == find "BodyChoice")
close()

-- The gamepad tries on by selecting. A hat brings its colours, and a cancelled one leaves the player's own.
open "gamepad"
ui.choose "HatChoice"
assert(ui.selected() == find "Hat 0")
ui.press "dpright"
local rotor = part("Hat 1/Rotor")
local facing = rotor.forward
wait(0.2)
assert(rotor.forward:dot(facing) < 0.9, "the picker's propeller stands still")
ui.choose("Hat " .. WIZARD)
assert(wears_hat("Player/HatMount", "Wizard hat", VIOLET, YELLOW) and saved "HatColor1" == VIOLET)
ui.choose "HatColor2Choice"
assert(ui.selected() == find("Color " .. YELLOW))
ui.choose("Color " .. RED)
ui.choose "HatChoice"
ui.steer_to("Hat " .. TOP_HAT)
assert(part("PreviewSpider/HatMount").children[1].Hat.displayName == "Top hat")
for _ = 1, 4 do ui.press("dpdown", 0.05) end
ui.press "a" -- Cancel.
assert(wears_hat("Player/HatMount", "Wizard hat", VIOLET, RED) and saved "HatColor2" == RED and saved "Hat" == WIZARD)
-- Leaving by the pause button keeps nothing that was only tried on.
ui.choose "JointChoice"
ui.steer_to("Color " .. GREEN)
ui.press "start"
assert(wears("Player/Spots", CREAM) and ui.is_shown "MainCamera" and time_scale() == 1)

open "touch"
ui.tap "WebChoice"
ui.tap("Color " .. PINK)
ui.tap "JointChoice"
ui.tap("Color " .. SKY)
close()

restart()
load()
local look = find("Player").SpiderCustomization
assert(wears("Player/Abdomen", VIOLET) and wears("Player/ShinR4", ORANGE) and wears("Player/KneeL2", SKY))
assert(wears_hat("Player/HatMount", "Wizard hat", VIOLET, RED))
assert(find("WebController").WebController.webColorIndex == PINK)

-- The ball wears the same, and its hat stays on top while it rolls.
find("SettingsController").SettingsController:SetArachnophobiaMode(true)
local ball = part("Player/Ball").MeshRenderer.materials[1]
for property, index in pairs { _BodyColorLight = VIOLET, _LegColorShadow = ORANGE, _JointColorLight = SKY } do
  assert(same(ball:GetColor(property), swatch(index)), property)
end
steer.walk_to { 0, 2, 3 }
assert(wears_hat("Player/BallHatMount", "Wizard hat", VIOLET, RED) and part("Player/BallHatMount").up.y > 0.99)
find("SettingsController").SettingsController:SetArachnophobiaMode(false)

-- A worn propeller turns with the spider's speed.
look:ChangeHat(PROPELLER)
wait(1)
rotor = part "Player/Rotor"
facing = rotor.forward
wait(0.2)
assert(rotor.forward:dot(facing) > 0.999)
steer.hold(0, 1)
wait(0.15)
assert(rotor.forward:dot(facing) < 0.9)
steer.release()

-- A camera that is close hides the hat until it is clearly further away.
local cameras = find("CameraController").CameraController
wait(1)
local distance = cameras:GetCameraDistance()
for _, case in ipairs { { 1, 2, false }, { -1, 1, false }, { -2, -1, true }, { -1, 1, true } } do
  cameras.disableHatDistance, cameras.enableHatDistance = distance + case[1], distance + case[2]
  wait()
  assert(part("Player/HatMount").active == case[3])
end

-- Other spiders keep their own look, and only they wear bows.
spawn [[local walker = import("prefabs/spider").walker
  return object "Others" {
    walker "Fancy" { at = { 9, 2, 0 }, outfit = { body = "#123456", leg = "red", hat = "Sun hat", bow_chance = 1 } },
    walker "Plain" { at = { -9, 2, 0 } },
  }]]
wait(0.1)
assert(wears("Fancy/HipL1", RED) and wears("Plain/Head", ORANGE) and part("Fancy/BackBow").active and not part("Plain/BackBow").active)
look.bowChance = 1
steer.place(vec(0, 2, 0))
assert(not part("Player/BackBow").active)
local fancy = find("Fancy").SpiderCustomization
fancy:NextHat()
assert(fancy.defaultHat == "No hat")
fancy:PreviousHat()
assert(fancy.defaultHat == "Sun hat")

-- A random look is saved whole, the reset undoes it, and an index outside its palette counts as not saved.
open "keyboard"
ui.click "RandomLook"
assert(wears("Player/Head", saved "Body") and wears("PreviewSpider/HipL1", saved "Leg"))
assert(part("Player/HatMount").children[1].Hat.defaultColor2Index == saved "HatColor2" or saved "Hat" == 0)
ui.click "DefaultLook"
assert(wears("Player/Head", ORANGE) and saved "Hat" == 0 and saved "HatColor1" == 0 and saved "Web" == 0)
find("WardrobeWindow").WardrobeMenu:ChangeWebColor(99, true)
assert(saved "Web" == 0)

-- A scene may end with a picker open.
ui.click "HatChoice"
load()
