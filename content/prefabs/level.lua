-- All that a level needs besides itself: managers, cameras, the player and the HUD. List it first:
--
--   level { start = { 0, 3, -40 }, heading = 90, music = "Level1", next = "Level_2" }
--
-- `pitch` is how far the camera looks up at first, in degrees.
local ui, spider, fade = import "prefabs/ui", import "prefabs/spider", import "prefabs/fade"
local dialogue, menus = import "prefabs/dialogue", import "prefabs/level/menus"
local hud, cameras = import "prefabs/level/hud", import "prefabs/level/cameras"
local photo_mode, console = import "prefabs/level/photo_mode", import "prefabs/level/console"

local function reward_table()
  local quests, rewards = {}, {}
  for _, file in ipairs(import_all "rewards") do
    for quest, reward in pairs(file) do
      table.insert(quests, quest)
      table.insert(rewards, reward)
    end
  end
  return QuestRewardDictionarySO { dict = { keyData = quests, valueData = rewards } }
end

local function game_controller(o)
  return object "GameController" {
    GameController(merge(menus.fields(o), {
      levelMusic = o.music,
      gameCanvas = ref "GameCanvas", gameplayUI = ref "GameplayUI", coinsText = ref "CoinsText",
      crossHairs = ref "CrossHairs", webTargetActiveColor = ui.theme.white, noWebTargetActiveColor = "#ffffff55",
      notificationPopup = ref "Notification", questRewards = reward_table(),
      respawnFadeAnimation = ref "RespawnFade",
      pauseInputAction = "UI/Pause", backInputAction = "UI/Back", showControlsInputAction = "Player/ShowControls",
      onSkipTutorial = o.on_skip_tutorial,
    })),
    PlayerInput { events = console.bindings },
    DialogueSystemLuaFunctions {},
    ConversationListener {
      -- The camera aims lower meanwhile, which lifts the speakers above the subtitles.
      onStart = {
        call "GameController.StartDialogue", call "CameraController.StartDialogue", call "WebController.StartDialogue",
        call(ref "CameraAnchor", "FollowTarget.SetWorldOffset", 0, -0.7, 0),
      },
      onEnd = {
        call "GameController.EndDialogue", call "CameraController.EndDialogue",
        call(ref "CameraAnchor", "FollowTarget.ResetCameraOffsets"),
      },
    },
    fade "RespawnFade" {
      order = 900, seconds = 0.35,
      on_covered = call "GameController.FadeOutFinished", on_uncovered = call "GameController.FadeInFinished",
    },
  }
end

return function(o)
  local start, heading = o.start or { 0, 0, 0 }, o.heading or 0
  return {
    import "prefabs/managers",
    ui.event_system "EventSystem" {},
    game_controller(o),
    spider.walker "Player" { player = true, at = start, rotation = heading, movement = { minRespawnHeight = (o.sea or 0) + 0.5 } },
    object "ResetPoint" { at = start, rotation = heading },
    cameras "CameraController" { start = start, heading = heading, pitch = o.pitch },
    import "prefabs/level/webs",
    import "prefabs/level/touch_controls",
    ui.canvas "GameCanvas" {
      camera = ref "UICamera",
      ui.group "SafeArea" { SafeArea {}, hud.gameplay, hud.notification },
      import "prefabs/level/emote_wheels",
    },
    dialogue.screen "DialogueUi" {},
    menus.objects(o),
    photo_mode "PhotoMode" { heading = heading },
    console.controller,
  }
end
