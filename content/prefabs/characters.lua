-- The garden's inhabitants: `ant`, `bee`, `fly`, `spider` and `baby`. docs/characters.md lists the options.
--
--   characters.bee "Bibi" { at = { 4, 0, 9 }, talk = "Meadow/Bibi", marker = { quest = "Meadow/Petals" } }
local spider, model, insects = import "prefabs/spider", import "models/spider", import "models/insects"
local accessories, idle, overhead = import "models/accessories", import "emotes/idle", import "prefabs/characters/overhead"
local characters = {}

local worn_material = Material { gloss = 0.3 }

local function worn(names)
  return each(type(names) == "string" and { names } or names or {}, function(name)
    local mesh = accessories[name] or error("there is no accessory " .. name, 0)
    return object("Worn " .. name) { MeshRenderer { mesh = mesh, material = worn_material } }
  end)
end

local function volume(radius, size) return SphereCollider { radius = radius / size, center = { 0, 1, 0 }, isTrigger = true } end

local function talking(o, size)
  return object "Talk" {
    layer = "Trigger", volume(2.4 + size, size),
    InteractableDialogue {
      canInteract = o.can_talk ~= false, interactionPrompt = ref "Prompt",
      defaultButton = ref "DefaultButton", mobileButton = ref "MobileButton",
      onInteractEvent = call(ref ".", "ConversationTrigger.Start"),
    },
    ConversationTrigger { conversation = o.talk, conversant = ref "..", condition = o.condition, onStart = o.on_talk, onEnd = o.on_talked },
  }
end

local function signs(o, top, size)
  return object "Overhead" {
    at = { 0, top, 0 }, scale = 1 / size,
    o.talk and { overhead.prompt(), o.bubble ~= false and overhead.bubble() },
    o.marker and overhead.markers(o.marker.quest and { o.marker } or o.marker),
  }
end

-- Each part with a volume has its own object, so that it hears of no other volume.
local function company(o, size)
  local npc = { followInfinitely = not o.path and o.follows ~= "near", onPlayerRespawn = o.on_lost }
  local on_follow = { o.on_follow }
  if o.path then
    npc = WalkingNPC(merge(npc, { splineFollower = ref "Waypoint", interactionType = o.follows and "NONE" or "DIALOGUE", waitingDuration = o.patience or 1.5 }))
  elseif o.follows == true then
    on_follow = { call(ref "Company", "NPC.StartFollowing"), o.on_follow }
  end
  return {
    object "Company" {
      layer = "Trigger", o.path and npc or NPC(npc),
      (o.path or o.follows == "near") and volume(o.range or 7, size),
    },
    object "Invitation" {
      layer = "Trigger", FollowTrigger { OnFollow = on_follow },
      o.follows == true and not o.path and volume(o.range or 3.5, size),
    },
  }
end

local function movement(o, size)
  local walks = o.path or o.follows == "near"
  return merge({
    playerInteraction = walks and "Follow" or o.watches == false and "None" or "LookAt",
    -- A walker counts as back on its path within three units of it.
    minFollowDistance = o.path and 2.6 or 1.6 + 2 * size,
    movementSpeed = o.speed or o.path and (o.follows and 5 or 3) or 7.5,
    -- A fall into the water makes it forget whom it followed.
    onRespawn = o.path and call(ref "Company", "NPC.SetFollowTarget", ref "Waypoint"),
  }, o.movement)
end

-- The tag of a walker's body, which the spots where it rests listen for.
local WALKER = "Walker"

-- `rests = { [2] = 4 }` has it stand still for 4 seconds when it comes to the second point of its path.
local function rests(o, name)
  return each(#o.path, function(point)
    local seconds = o.rests and o.rests[point]
    return seconds and object("Rest " .. point) {
      at = o.path[point], layer = "Trigger",
      SphereCollider { radius = 2.2, center = { 0, 1, 0 }, isTrigger = true },
      TriggerListener { otherTag = WALKER, onEnter = call(ref(name .. "/Company"), "WalkingNPC.PauseRoaming", seconds) },
    }
  end)
end

local function character(make_look, default_size)
  local body = prefab(function(o, name)
    local size = o.size or default_size
    local look = make_look(o, worn(o.wear))
    local tempo = 0.85 + (#name + name:byte(1) + 3 * name:byte(-1) + name:byte(#name // 2 + 1)) % 13 * 0.025 -- So that no two blink together.
    local animators = each(look.idle, function(clip) return Animator { { name = "Idle", clip = clip }, speed = tempo } end)
    return merge(spider.parts { size = size, look = look, movement = movement(o, size) }, {
      DrawDistance { reach = 105 }, animators, company(o, size), o.talk and talking(o, size), signs(o, look.top, size),
    })
  end)
  return function(name)
    return function(o)
      if not o.path then return body(name)(o) end
      local walker = merge({ at = o.path[1], tag = WALKER }, o, { active = true })
      walker.rests = nil -- The spots are the round's.
      -- The path stands beside the walker, whose own object goes wherever its feet do.
      return object(name .. "'s round") {
        active = o.active,
        Spline { points = { table.unpack(o.path) }, closed = o.path.closed },
        object "Waypoint" { SplineFollower { spline = ref "..", speed = movement(o, 1).movementSpeed } },
        body(name)(walker),
        rests(o, name),
      }
    end
  end
end

for _, kind in ipairs { "ant", "bee", "fly" } do
  characters[kind] = character(function(o, wear) return insects[kind](o.color, wear) end, 1)
end

local function outfit(o, color, leg_color)
  return merge({ body = o.color or color, leg = o.leg_color or o.color or leg_color, bow_chance = o.wear and 0 or 0.3 }, o.outfit)
end

characters.spider = character(function(o, wear)
  local look = model.look(outfit(o, "#9a7be0", "#7a5cc8"), { worn = wear })
  return merge(look, { idle = { idle.spider, idle.blink } })
end, 1.15)

characters.baby = character(function(o, wear)
  local look = model.look(outfit(o, "pink"), { worn = o.wear and wear or worn { "dummy", "curl" }, baby = true })
  return merge(look, { idle = { idle.baby, idle.blink } })
end, 0.5)

--- The calls that make a follower stay where it is, for good.
function characters.settle(name)
  return {
    call(ref(name .. "/Company"), "NPC.StopFollowing"),
    call(ref(name .. "/Company"), "NPC.StartLookingAtPlayer"),
    call(ref(name .. "/Invitation"), "SetActive", false),
  }
end

return characters
