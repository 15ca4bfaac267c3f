-- Marina's school. She explains a lesson, hops ahead to where it ends, and speaks up when the player gets there.
-- Her conversation (dialogue/beach.lua) and the places' zones send the signals that move everything on.
local characters, effects, overhead = import "prefabs/characters", import "prefabs/effects", import "prefabs/characters/overhead"
local layout, things = import "scenes/beach/layout", import "scenes/beach/things"
local calls = import("prefabs/ui").calls

local LEGS, SILK = "Beach/Legs", "Beach/Silk"
local WARDROBE, EMOTE, VOYAGE = "Demo0.3/Tutorial/Customization", "Demo0.3/Tutorial/Emote", "Beach/Voyage"

local function show(name, shown) return call(ref(name), "SetActive", shown ~= false) end
local function script(text, ...) return call("DialogueSystem.Run", text:format(...)) end
local function on(signal, ...) return SignalListener { signal = "Beach/" .. signal, onSignal = calls(...) } end

--- Hears its signal once, after `show(name)`.
local function awaiting(name, signal, ...)
  return object(name) { active = false, on(signal, show(".", false), ...) }
end

local no_hint = call(ref "Hints", "TutorialCanvas.DisableAllInstructions")
local function hint(name) return { no_hint, show("Hints/Frame/" .. name) } end

local controls = {
  web = { "SetJoystickShootWebActive", pulse = "ShowJoystickShootWebAnimation", power = "EnableWebShooting" },
  grip = { "SetToggleWebButtonActive", pulse = "ShowToggleWebButtonAnimation" },
  build = { "SetQuickBuildButtonActive", power = "EnableWebBuilding", pulse = "ShowQuickBuildButtonAnimation" },
  delete = { "SetDeleteWebButtonActive", pulse = "ShowDeleteWebButtonAnimation" },
  emote = { "SetEmoteButtonActive", pulse = "ShowEmoteButtonAnimation" },
}

local function hand_out(name, given)
  local control = controls[name]
  return calls(call("MobileControls." .. control[1], given), control.power and call("WebController." .. control.power, given))
end

local function hand_out_silk(given) return calls(hand_out("web", given), hand_out("grip", given), hand_out("build", given), hand_out("delete", given)) end
local function pulse(name, pulsing) return call("MobileControls." .. controls[name].pulse, pulsing) end

--- Looking up presses the camera against the ground, and so against the spider, unless it is lifted.
local function camera_lift(height)
  local anchor = ref "CameraAnchor"
  return { call(anchor, "FollowTarget.defaultWorldOffset", { 0, height, 0 }), call(anchor, "FollowTarget.ResetCameraOffsets") }
end

--- Takes back every pointer of the last lesson.
local tidy = calls(
  no_hint, camera_lift(0), pulse("web", false), pulse("grip", false), pulse("build", false), pulse("delete", false), pulse("emote", false),
  each({ "Buoy Target", "Lever Target", "Pier Target", "Thread Target", "Far Knot", "Star Reach", "Greeting", "Pin" }, function(name)
    return show(name, false)
  end))

local function teach(name) return calls(hand_out(name, true), pulse(name, true)) end

--- She vanishes in one puff and appears in another.
local function hop_to(spot)
  local puff = effects.fire "Marina/Puff"
  return { puff, call(ref "Marina", "BodyMovement.Respawn", ref(spot)), puff, effects.play_sound "Marina/Whoosh" }
end

local pin_on = { show "Pin", show "Pin/Pins" } -- While it was off, it missed the end of a conversation.
local expect_player = calls(show "Greeting", pin_on)
local function wait_at(spot) return calls(hop_to(spot), expect_player) end
local function can_talk(value) return call(ref "Marina/Talk", "InteractableDialogue.SetCanInteract", value) end
local function music(area) return call("MusicController.SetLevel1Area", area) end
local well_done = effects.play_sound "Chime"

local start = layout.shore.map(0, 33)

local function under_way(quest) return { quest = quest, states = { "Active" } } end

local marina = characters.spider "Marina" {
  at = { start[1], layout.SAND, start[2] }, rotation = 194, size = 1.25, color = "#4fdcc6", leg_color = "#35c9b4", wear = "glasses",
  outfit = { hat = "Sun hat", hat_color = "cream", hat_trim = "red" }, talk = "Beach/Marina", marker = { quest = WARDROBE, entry = 2 },
  things.zone "Greeting" { active = false, radius = 5, on_enter = call(ref "Marina/Talk", "ConversationTrigger.Start") },
  object "Pin" { at = { 0, 2.6, 0 }, scale = 0.8, overhead.markers { { quest = LEGS }, under_way(LEGS), under_way(SILK) } },
  object "Errand Pin" { active = false, at = { 0, 2.6, 0 }, scale = 0.8, overhead.markers { { quest = WARDROBE } } },
  object "Puff" { at = { 0, 1, 0 }, effects.dust { colors = { "#ffffff", "#d8fbf4" }, burst = 20, spread = 180 } },
  effects.sound("Whoosh", "web/build_thread"),
}

--- While she explains what follows a lesson, the camera turns to it. A swing leaves it pointing at the sky.
local function view_after(lesson, heading, pitch)
  return object("View after " .. lesson) {
    on("after " .. lesson, call(ref ".", "FeedbackPlayer.Play")),
    FeedbackPlayer { { target = ref "CameraPivot", member = "CameraMouseLook.mouseLook", to = { heading, pitch }, duration = 0.9, ease = "InOutSine" } },
  }
end

local function reward(quest) return QuestListener { quest = quest, onSuccess = call("GameController.QuestFinished", quest) } end

local school = object "School" {
  on("wall", tidy, can_talk(false), hint "Climb", wait_at "Terrace Spot", show("Greeter", false)),
  on("ceiling", tidy, hint "Ceiling", hop_to "Corner Spot", show "Star Reach", show "Stargazer"),
  on("jump", tidy, hint "Jump", wait_at "Stack Spot", music(2)),
  on("swing", tidy, hint "Swing", teach "web", show "Buoy Target", camera_lift(1), wait_at "Landing Spot"),
  on("pull", tidy, hint "Pull", pulse("web", true), teach "grip", show "Lever Target", hop_to "Pier Spot", show "Puller", music(0)),
  on("build", tidy, hint "Build", hand_out("grip", true), teach "build", show "Pier Target", show "Far Knot", wait_at "Green Spot", show "Builder"),
  on("delete", tidy, hint "Delete", teach "delete", show "Thread Target", hop_to "Door Spot", show "Cutter", show("Builder", false)),

  view_after("walk", 11, -13), view_after("wall", 0, -5), view_after("ceiling", 35, -16), view_after("jump", 55, -2),
  view_after("swing", 62, -8), view_after("pull", 95, -12), view_after("build", 118, -6), view_after("delete", 100, -12),

  object "Greeter" {
    on("afar", hint "Walk"),
    on("near", hint "Talk"),
  },
  awaiting("Stargazer", "star",
    tidy, show("Ceiling Star/Star", false), effects.fire "Star Burst", well_done, hint "Drop", expect_player, script("CompleteEntry('%s', 2)", LEGS)),
  awaiting("Puller", "pulled", tidy, hint "Return", expect_player, script("CompleteEntry('%s', 2)", SILK)),
  awaiting("Builder", "built", tidy, well_done, hint "Cross", expect_player),
  awaiting("Cutter", "cut", tidy, well_done, hint "Return", expect_player, script("CompleteEntry('%s', 4)", SILK)),
}

local graduate = calls(tidy, show("School", false), can_talk(true), hand_out_silk(true))

local lessons = {}

lessons.objects = object "Lessons" {
  marina, school, effects.sound("Chime", "general/checkpoint"),
  -- A mouse has nothing else to shoot with, so here the controls stay on its screen.
  Timeline { playOnStart = true, signals = { calls(hand_out_silk(false), hand_out("emote", false), call("MobileControls.mouseLingerTime", 3600), music(1)) } },
  reward(LEGS), reward(SILK), reward(WARDROBE), reward(EMOTE), reward(VOYAGE),

  on("graduated", graduate),
  on("skipped", graduate, hand_out("emote", true), hop_to "Door Spot", show("SkipTutorial", false)),
  on("invite", show "Errand Pin"),
  QuestListener { quest = WARDROBE, entry = 1, onActive = hint "Wardrobe", onSuccess = hint "Show" },
  QuestListener { quest = EMOTE, entry = 1, onActive = calls(teach "emote", hint "Emote"), onSuccess = calls(pulse("emote", false), hint "Captain") },
  QuestListener { quest = WARDROBE, onSuccess = no_hint },
  QuestListener { quest = EMOTE, onSuccess = calls(no_hint, show("SkipTutorial", false)) },
  object "Departure" { -- The reward is seen before the window covers it.
    on("sail", no_hint, call(ref ".", "FeedbackPlayer.Play")),
    FeedbackPlayer { unscaledTime = false, { delay = 2, call = call "GameController.LevelFinished" } },
  },
}

--- Unfinished lessons are dropped without their rewards, and the boat is ready to leave.
lessons.skip = {
  script([[
    for _, quest in ipairs { '%s', '%s' } do
      if QuestState(quest) == 'Active' then SetQuestState(quest, 'Unassigned') end
    end
    Set('Beach.Lesson', 'over') Set('Beach.Skipped', true) StartQuest('%s') Signal('Beach/skipped')
    if QuestState('%s') == 'Unassigned' then Signal('Beach/invite') end]], LEGS, SILK, VOYAGE, WARDROBE),
}

return lessons
