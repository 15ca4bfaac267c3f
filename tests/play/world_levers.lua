-- Both levers, worked with webs and by pushing, and the doors that follow them.
local steer, haul, hearing = include "lib/steer", include "lib/haul", include "lib/hearing"
start "Workshop"
wait(0.5)
assert(not hearing.counts().switch_off, "the levers start in silence")

local function lever(name, class, grip)
  local switch = find(name)[class]
  local part = switch.lever.object
  return {
    x = find(name).position.x, switch = switch, door = find(name .. "Door").SlidingDoor,
    knob = function() return part.position + part.up * grip end,
  }
end

for _, it in ipairs { lever("Lever", "RotationLever", 5.1), lever("Slider", "TranslationLever", 3.8) } do
  local function is(state) return function() return it.switch.Activated == state end end
  local function door_is(state) return function() return it.door.state == state end end
  local leaf = it.door.door.object

  -- From near, from far and from the side; it stays where it was pulled to.
  for _, stand in ipairs { vec(0, 0, -40), vec(4, 0, -62), vec(-9, 0, -41) } do
    steer.place(stand + vec(it.x, 0.5, 0))
    sounds()
    haul.pull(it.knob(), is(true), "the pull from " .. tostring(stand))
    wait_until(door_is "Open", 3, "the door to open")
    local heard = hearing.counts()
    assert(it.switch.Activated and leaf.position.y < -11.9)
    assert(heard.lever_move and heard.switch_on == 1 and heard.door_open == 1)

    steer.place(vec(it.x + 3, 0.5, -19), 180)
    haul.pull(it.knob(), is(false), "the pull back")
    wait_until(door_is "Closed", 3, "the door to close")
    heard = hearing.counts()
    assert(not it.switch.Activated and math.abs(leaf.position.y) < 0.01 and heard.switch_off == 1 and heard.door_closed == 1)
  end

  -- Pulled back while the door is on its way, the door turns round without having opened.
  it.door.speed = 1.5
  steer.place(vec(it.x, 0.5, -42))
  haul.pull(it.knob(), is(true), "the second pull")
  steer.place(vec(it.x + 3, 0.5, -19), 180)
  haul.pull(it.knob(), is(false), "the reversal")
  assert(it.door.state == "Closing" and leaf.position.y < -0.2 and leaf.position.y > -11)
  wait_until(door_is "Closed", 6, "the way back")
  assert(not hearing.counts().door_open)
end

-- The open doorway can be walked through.
local door = find("LeverDoor").SlidingDoor
door.speed = 10
door:OpenDoor()
steer.place(vec(18, 0.5, -22))
wait(1.5)
steer.walk_to({ 18, 0, -8 }, { seconds = 3 })

-- A door that closes under the spider tips it off, and one that opens doesn't take it underground.
local player = steer.player()
steer.place(vec(18, 0.5, -14.2))
door:CloseDoor()
wait(3)
steer.toward(vec(0, 0, 1))
wait(1.5)
steer.release()
assert(player.position.z < -15 and player.position.y < 1, tostring(player.position))
door:OpenDoor()
wait(2)
assert(player.position.y > -0.1)

-- A sprung slider gives the player the seconds it promises.
local sprung = spawn [[return import("prefabs/puzzles").slide_lever "Sprung" { at = { 0, 0, -30 }, returns = 6 }]].TranslationLever
steer.place(vec(0, 0.5, -45))
haul.pull(sprung.lever.object.position + vec(0, 3.8, 0), function() return sprung.lever.object.position.z < -32.9 end, "the sprung pull")
local released = now()
wait_until(function() return not sprung.Activated end, 8, "the spring")
assert(now() - released > 5, tostring(now() - released))
