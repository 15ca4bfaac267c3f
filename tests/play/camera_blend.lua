-- The workshop's fairy ring: the view glides to a second camera and back, without a jump.
local steer = include "lib/steer"

start "Workshop"
local middle, view = find("FairyRing").position, find "MainCamera"
local brain = view.CameraBrain
steer.place(middle + vec(0, 0, -9))
wait(1)

--- Walks until `name` takes the lead, and watches the whole blend to it.
local function walk_into_blend(direction, name)
  local goal = find(name)
  assert(brain.ActiveVirtualCamera.object ~= goal and not brain.IsBlending)
  wait_until(function()
    steer.toward(direction)
    return brain.IsBlending
  end, 3, "the blend to " .. name)
  steer.release()
  assert(brain.ActiveVirtualCamera.object == goal)

  local began, way, longest_step = now(), view.position:distance(goal.position), 0
  assert(way > 10, "the view was there at once")
  while brain.IsBlending do
    local from = view.position
    wait()
    longest_step = math.max(longest_step, view.position:distance(from))
    assert(now() - began < brain.defaultBlendTime + 0.1, "the blend does not end")
  end
  assert(now() - began > brain.defaultBlendTime - 0.1 and longest_step < way / 10, "the view jumped")
  wait(0.5)
  assert(view.position:distance(goal.position) < 0.5 and view.forward:dot(goal.forward) > 0.999)
  assert(math.abs(view.Camera.fieldOfView - goal.VirtualCamera.fieldOfView) < 0.1)
end

walk_into_blend(vec(0, 0, 1), "OverviewCamera")
walk_into_blend(vec(0, 0, -1), "FollowCamera")
