-- The cameras of a level. The anchor follows the spider, the yaw and pivot below it turn with the player's
-- look, and the follow camera hangs behind the pivot.
-- What the follow camera keeps out of: the ground, walls, doors, and what can be pushed or carries the spider.
local SOLID = { "Default", "Ground", "Door", "Movable", "WebbedObject" }
-- What the spider is kept in sight past: the ground and what stands still on it, not what is pushed and pulled about. The
-- body is kept in sight 0.6 round its centre, which stands 0.72 above the ground: nearly down to its feet.
local STILL = { "Default", "Ground", "Door" }
local shake = NoiseProfile { position = { 0.1, 0.25, 0 }, rotation = { 0.9, 0.4, 0.6 }, frequency = 14 }

local function canvas_camera(name, depth)
  return object(name) { Camera { depth = depth, cullingMask = "UI", background = "Nothing" } }
end

return prefab(function(o)
  return {
    CameraController {
      mainCamera = ref "MainCamera", wardrobeCamera = ref "WardrobeCamera",
      uiCamera = ref "UICamera", mobileUiCamera = ref "MobileUiCamera",
      lensrigFollowCamera = ref "FollowCamera", lensrigFreeLookCamera = ref "FreeLookCamera",
      followCameraFollowTarget = ref "CameraAnchor", followCameraMouseLook = ref "CameraPivot",
      inputTransform = ref "InputFrame",
      followCameraDampingDefault = 0.55, followCameraDampingWeb = 0.8, followCameraDampingJumping = 0.3,
      screenShakeNoiseSettings = shake, screenShakeMaxAmplitude = 1, screenShakeFrequency = 1,
      screenShakeDuration = 0.18, screenShakeMinVelocity = 20, screenShakeMaxVelocity = 45,
      showPlayerInFreeLookCamera = true, freeLookCameraInputAction = "FreeLook/Toggle",
    },
    object "MainCamera" {
      Camera { cullingMask = { except = { "UI", "Wardrobe" } }, nearClip = 0.2 },
      CameraBrain { updateMethod = "PhysicsStep", defaultBlendTime = 0.6 },
      canvas_camera("UICamera", 1),
      import "prefabs/level/speed_wind",
    },
    object "WardrobeCamera" { active = false, Camera { fieldOfView = 40, cullingMask = { except = { "UI" } } } },
    canvas_camera("MobileUiCamera", 2),
    object "InputFrame" {},
    object "DialogueFocus" { DialogueFocus {} },
    object "CameraAnchor" {
      at = o.start,
      FollowTarget {
        followFollowType = "Spider", dialogueTarget = ref "DialogueFocus",
        defaultSpiderOffset = { 0, 2.7, 0 }, -- All along the spider's own up: under a ceiling the camera needs the room.
      },
      object "CameraYaw" {
        object "CameraPivot" {
          CameraMouseLook {
            mobileLookInputAction = "Player/Look", mouseLook = { o.heading, o.pitch or -14 }, clampY = true, minY = -80, maxY = 70,
          },
        },
      },
    },
    object "FollowCamera" {
      VirtualCamera { follow = ref "CameraPivot", fieldOfView = 55 },
      ThirdPersonFollow {
        obstacles = SOLID, surfaces = "WaterSurface", openPoint = ref "Player/Root", bodyRadius = 2, cameraRadius = 0.35,
        closeDistance = 3.5, riseHeight = 2.5, occluders = STILL, sightRadius = 0.6,
      },
      CameraNoise { obstacles = merge(SOLID, { "WaterSurface" }) },
      CameraZoom { virtualCamera = ref ".", minZoom = 8, maxZoom = 20, zoomSpeed = 1, mobileSmoothness = 90, mobileMaxZoom = 17 },
      CameraFovZoom {
        virtualCamera = ref ".", zoomInputAction = "Player/Zoom",
        minFovZoom = 40, maxFovZoom = 85, fovZoomSpeed = 4, smoothness = 6,
      },
    },
    object "FreeLookCamera" {
      active = false,
      VirtualCamera { priority = 20 },
      FreeLookCamera {
        lookTarget = ref "CameraPivot", startSpeed = 25, verticalSpeedPercentage = 0.7, speedIncrementPercentage = 0.15,
        moveInputAction = "FreeLook/Move", upInputAction = "FreeLook/Up", downInputAction = "FreeLook/Down",
        speedInputAction = "FreeLook/Speed",
      },
    },
  }
end)
