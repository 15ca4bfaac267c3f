-- Spiders that watch and follow the player, the turn toward a speaker, and the simple surface walker.
local steer, hearing = include "lib/steer", include "lib/hearing"

start("scenes/yard.lua")
wait(0.3)
local player = steer.player()

local function faces(spider, point) return spider.forward:dot((point - spider.position):normalized()) > 0.97 end

-- Both turns begin with their goal exactly behind.
local watcher = spawn [[return import("prefabs/spider").walker "Watcher" {
  at = { 0, 2, 6 }, movement = { playerInteraction = "LookAt" },
  AutoDisable { disableDistance = 15, gameObjectsToDisable = { ref "Root" } },
}]]
local speaker = player.position - player.forward * 4
player.BodyMovement:OnStartDialogue(speaker)
wait(1.5)
assert(faces(watcher, player.position) and watcher.position:distance(vec(0, 2, 6)) < 0.1)
assert(faces(player, speaker))
assert(find("Watcher/Root").active)
steer.walk_to(vec(-20, 2, -20))
assert(not find("Watcher/Root").active)

-- A baby follows up a wall, keeps its distance, and calls once when it is left behind.
spawn [[return object "Wall" { at = { -20, 12, 0 }, layer = "Ground", BoxCollider { size = { 12, 20, 4 } } }]]
local baby = spawn [[return import("prefabs/spider").walker "Baby" {
  at = { -20, 2, -26 }, size = 0.5, movement = { playerInteraction = "Follow" },
}]]
wait(0.2)
baby.BodyMovement.FollowTarget = player
steer.walk_to(vec(-20, 2, -4))
steer.toward(vec(0, 0, 1))
wait(0.5)
steer.walk_to(vec(-20, 15, -2))
wait(1.5)
assert(baby.parent.name == "Wall" and math.abs(baby.position:distance(player.position) - 3) < 0.4)
sounds()
baby.BodyMovement.FollowTarget = spawn [[return object "Afar" { at = { -20, 90, -2 } }]]
wait(0.5)
assert(hearing.counts().wait_for_me == 1)

-- The simple walker drives along the floor, and clings to a wall.
local walker = spawn [[return object "Walker" {
  at = { 15, 3, 0 }, SphereCollider { friction = 0 }, Rigidbody { freezeRotation = true },
  DynamicMovement {
    movementSpeed = 5, rotationSpeed = 90, jumpForce = 250, suctionForce = 30,
    moveInputAction = "Player/Move", jumpInputAction = "Player/Jump",
  },
}]]
wait(0.5)
steer.hold(0, 1)
wait(1)
steer.release()
assert(walker.position:distance(vec(15, 2.5, 5)) < 0.2)
walker.Transform.position = vec(-24, 10, -2.49)
wait(1)
assert(walker.up.z < -0.99 and walker.position.y > 9.8)
