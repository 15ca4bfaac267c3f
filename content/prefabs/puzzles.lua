-- Switches and what they open; docs/world.md lists sizes and options. Each stands on its origin and is made
-- for a player who comes walking along z: levers and ropes are pulled toward -z.
local machines, palette, effects = import "models/machines", import "models/palette", import "prefabs/effects"
local sound, play_sound, fire = effects.sound, effects.play_sound, effects.fire

local puzzles = {}

local shiny, mossy, lit = Material { gloss = 0.25, rim = 0.4 }, Material { shader = "mossy" }, Material { glow = 1 }
local LAMP_OFF, LAMP_ON = "#6b6280", "#fff3a0"

local function scenery(mesh, surface, material)
  return {
    layer = "Ground",
    MeshRenderer { mesh = mesh, material = material }, MeshCollider { mesh = mesh }, EnvironmentMaterial { mat = surface },
  }
end

--- One call or a list of them, as a list.
local function calls(given) return given and given.member and { given } or given end

--- A switch's events. Levers say at the start that they are off, which must be silent: so `Off` sounds by
--- being activated, and switching on is what arms it.
local function switch_events(o)
  return {
    OnActivate = merge({
      play_sound "On", call(ref "Off", "SetActive", false), fire "Stars",
      call(ref "Lamp", "MeshRenderer.color", LAMP_ON), call(ref "Lamp/Light", "SetActive", true),
      call(ref "Off", "SoundEmitter.playOnEnable", true),
    }, calls(o.on_activate)),
    OnDeactivate = merge({
      call(ref "Off", "SetActive", true),
      call(ref "Lamp", "MeshRenderer.color", LAMP_OFF), call(ref "Lamp/Light", "SetActive", false),
    }, calls(o.on_deactivate)),
  }
end

local function switch_parts(on, off, color, lamp, stars)
  return {
    sound("On", "puzzle/" .. on), sound("Off", "puzzle/" .. off),
    object "Lamp" {
      at = lamp.at,
      MeshRenderer { mesh = lamp.mesh or machines.lamp, material = lit, color = LAMP_OFF, castShadows = false },
      object "Light" { active = false, effects.twinkle(LAMP_ON, lamp.extent or 1, { shape = lamp.shape, rate = lamp.rate }) },
    },
    object "Stars" { at = stars, effects.stars(color) },
  }
end

local function lamps(x, z) return SphereMesh { radius = 0.42, detail = 2, at = { x, 0, z }, mirror = true } end
local lever_lamps, rail_lamps = lamps(2, 0), lamps(1.3, 0)
local plate_lamps = SphereMesh { radius = 0.3, detail = 1, scale = { 1, 0.45, 1 }, at = { 0, 0, 4.78 }, around = 12 }

local LEAN = 42

--- An arm that leans away from the player. Its weight holds it at either stop.
puzzles.lever = prefab(function(o)
  local color = o.color or palette.red
  return {
    RotationLever(merge({ lever = ref "Arm", moveSound = ref "Creak", maxVelocityMoveSound = 9 }, switch_events(o))),
    object "Frame" (merge(scenery(machines.lever_base, "Stone", mossy), {
      rotation = -90,
      object "Arm" {
        at = { 0, machines.lever_pivot, 0 }, rotation = { 0, 0, -LEAN }, layer = "Movable",
        MeshRenderer { mesh = machines.lever_arm(color), material = shiny },
        CapsuleCollider { radius = 0.45, height = 3.4, center = { 0, 2.9, 0 } }, SphereCollider { radius = 1.3, center = { 0, 5.1, 0 } },
        Rigidbody { mass = 0.3 }, MovableObject {},
        HingeJoint { axis = { 0, 0, 1 }, limits = { 0, 2 * LEAN }, damper = 22 },
      },
    })),
    sound("Creak", "puzzle/lever_move"),
    switch_parts("switch_on", "switch_off", color, { at = { 0, 0.75, -2.45 }, mesh = lever_lamps }, { 0, 5.5, -3.3 }),
  }
end)

--- A knob that slides 6 toward the player. With `returns`, a spring creeps it back and off in that many seconds.
puzzles.slide_lever = prefab(function(o)
  local color, DAMPER = o.color or palette.blue, 6
  return {
    TranslationLever(merge({
      lever = ref "Knob", moveSound = ref "Creak", activationThreshold = 4.8, deactivationThreshold = 1.2, maxVelocityMoveSound = 9,
    }, switch_events(o))),
    object "Frame" (merge(scenery(machines.rail(color), "Stone"), {
      at = { 0, 0, 3 }, rotation = 180,
      object "Knob" {
        layer = "Movable",
        MeshRenderer { mesh = machines.slider(color), material = shiny },
        CapsuleCollider { radius = 1.25, height = 4.1, center = { 0, 3.05, 0 } },
        Rigidbody { useGravity = false }, MovableObject {},
        -- An overdamped spring covers four fifths of the way in 1.6 damper / spring seconds.
        SliderJoint { axis = { 0, 0, 1 }, limits = { 0, 6 }, damper = DAMPER, spring = o.returns and 1.6 * DAMPER / o.returns },
      },
    })),
    sound("Creak", "puzzle/lever_move"),
    switch_parts("switch_on", "switch_off", color, { at = { 0, 1.2, -5.1 }, mesh = rail_lamps }, { 0, 4, -3 }),
  }
end)

--- A plate on a spring. `load` is the mass that presses it: the spider is 1 and a crate 1.5.
puzzles.weight_button = prefab(function(o)
  local color, GRAVITY, THRESHOLD = o.color or palette.orange, 28, 0.15
  local spring = (o.load or 0.3) * GRAVITY / THRESHOLD
  return {
    WeightButton(merge({ button = ref "Plate" }, switch_events(o))),
    object "Apron" (merge(scenery(machines.apron, "Stone"), { object "Studs" { MeshRenderer { mesh = machines.apron_studs(color) } } })),
    object "Plate" {
      layer = "Ground",
      MeshRenderer { mesh = machines.plate(color), material = shiny }, EnvironmentMaterial { mat = "Stone" },
      MeshCollider { mesh = machines.plate_solid, friction = 2 },
      Rigidbody { mass = 2, useGravity = false },
      SliderJoint { axis = { 0, 1, 0 }, limits = { -0.4, 0 }, spring = spring, damper = 2.5 * math.sqrt(spring * 2) },
    },
    switch_parts("plate_down", "plate_up", color,
      { at = { 0, 0.48, 0 }, mesh = plate_lamps, shape = "Ring", extent = { 4.8, 0, 4.8 }, rate = 12 }, { 0, 1.5, 0 }),
  }
end)

--- A stone doorway whose leaf sinks into the ground.
puzzles.sliding_door = prefab(function(o, name)
  local width, height, color = o.width or 10, o.height or 12, o.color or palette.red
  local tag = "Leaf of " .. name
  --- Notices the leaf at the end of its way.
  local function stop(stop_name, y, listener)
    return object(stop_name) {
      at = { 0, y, 0 }, layer = "Trigger", BoxCollider { size = 1, isTrigger = true }, TriggerListener(merge({ otherTag = tag }, listener)),
    }
  end
  return {
    SlidingDoor {
      door = ref "Leaf", openPosition = { 0, -height, 0 }, speed = height / (o.seconds or 1.8), stayOpen = o.stayOpen,
      activatorsTrue = o.activatorsTrue, activatorsFalse = o.activatorsFalse,
      doorMoveSound = ref "Rumble", doorOpenSound = ref "Opened", doorClosedSound = ref "Shut",
    },
    object "Doorway" (scenery(machines.doorway(width, height, color), "Stone", mossy)),
    object "Leaf" {
      layer = "Door", tag = tag,
      MeshRenderer { mesh = machines.door(width, height, color), material = shiny }, Rigidbody { isKinematic = true },
      MeshCollider { mesh = machines.door_solid(width, height), friction = 0 }, TippingCrest { crest = machines.door_crest(height) },
    },
    stop("Top", height + 0.3, { onExit = merge({ fire "Dust" }, calls(o.on_ajar)) }),
    stop("Bottom", -height - 0.3, { onEnter = merge({ fire "Dust" }, calls(o.on_open)) }),
    object "Dust" { at = { 0, 0.5, 0 }, effects.dust { shape = "Box", extent = { width / 2, 0, 1.6 }, burst = 24 } },
    sound("Rumble", "puzzle/door_move"), sound("Opened", "puzzle/door_open"), sound("Shut", "puzzle/door_closed"),
  }
end)

--- A palisade on a rope over a pulley. Dragging the weight away raises it, and the weight stays where it is left.
puzzles.rope_gate = prefab(function(o)
  local width, height, color = o.width or 10, o.height or 9, o.color or palette.teal
  local lift, RING, REST = height * 0.75, 3.8, 7
  local top = height + lift + 2
  local pulley = vec(0, top + 0.6, 2.4)
  local slack = math.sqrt((pulley.y - RING) ^ 2 + (REST - pulley.z) ^ 2) + 0.2
  local function reach_for(raised) return pulley.z + math.sqrt((slack + raised) ^ 2 - (pulley.y - RING) ^ 2) end
  return {
    object "Frame" (scenery(machines.gallows(width, top), "Wood")),
    object "Tackle" {
      rotation = 180,
      Rope { lineRenderer = ref ".", ropeStart = ref "Pulley", ropeEnd = ref "Weight", ropeCollider = ref "Span" },
      LineRenderer { worldSpace = false, width = 0.36, color = machines.rope_color },
      object "Pulley" { at = pulley, Rigidbody { isKinematic = true } },
      object "Span" {
        at = pulley, layer = "WebbedObject",
        CapsuleCollider { radius = 0.25, axis = "Z" }, EnvironmentMaterial { mat = "Web" },
      },
      object "Weight" {
        at = { 0, RING, REST }, layer = "Movable",
        MeshRenderer { mesh = machines.weight(color), material = shiny },
        SphereCollider { radius = 1.7, center = { 0, 1.7 - RING, 0 }, friction = 0.8 },
        Rigidbody { mass = 1.5, drag = 2.5, freezeRotation = true },
        MovableObject { collisionSound = ref "Thud" },
        SpringJoint {
          connectedBody = ref "Pulley", connectedAnchor = { 0, 0, 0 }, maxDistance = slack + lift + 1, spring = 200, damper = 10,
        },
        sound("Thud", "props/stone_hit"),
      },
    },
    WoodenGate { gate = ref "Leaf", rope = ref "Tackle", offset = -slack, minHeight = 0, maxHeight = lift },
    -- The weight is a switch too: on while the gate is more than half up.
    TranslationLever {
      lever = ref "Weight", moveSound = ref "Creak", maxVelocityMoveSound = 9,
      activationThreshold = reach_for(lift * 0.6), deactivationThreshold = reach_for(lift * 0.3),
      OnActivate = merge({ play_sound "Raised" }, calls(o.on_activate)), OnDeactivate = o.on_deactivate,
    },
    object "Leaf" {
      layer = "Ground",
      MeshRenderer { mesh = machines.palisade(width, height) }, EnvironmentMaterial { mat = "Wood" },
      BoxCollider { size = { width, height, 1.4 }, center = { 0, height / 2, 0 } }, Rigidbody { isKinematic = true },
      object "Hook" { at = { 0, height - 0.5, 0 } },
    },
    object "Hoist" { at = { 0, top + 0.3, 0.2 }, LineRenderer { through = { ref ".", ref "Hook" }, width = 0.36, color = machines.rope_color } },
    sound("Creak", "puzzle/gate_move"), sound("Raised", "puzzle/switch_on"),
  }
end)

return puzzles
