-- The cards that say what to press, for each language and each kind of device. The lessons show one at a time.
local ui = import "prefabs/ui"
local theme = ui.theme

local function key(action) return "<size=125%><style=" .. action .. "></size>" end

local function picture(name, color)
  return ('<size=125%%><color=%s><sprite name="%s"></color></size>'):format(color or theme.ink, name)
end

local click = '<size=125%><sprite name="<Mouse>/left"></size>'
local stick, thumb, flag = picture "four_ways", picture "touch_app", picture("stars", theme.orange)
local web, thread = picture("web", "#7a55d6"), picture("thread", "#2492d0")

--- A line is { picture, English, German }; one that differs by device holds such lines as `pad`, `keys` and `touch`.
local function line(pad, keys, touch, english, german)
  return { pad = { pad, english, german }, keys = { keys, english, german }, touch = { touch, english, german } }
end

local function walk(english, german) return line(key "Player/Move", key "Player/Move", stick, english, german) end
local function jump(english, german) return line(key "Player/Jump", key "Player/Jump", picture("jump", "#3c9a3c"), english, german) end
local function talk(english, german) return line(key "Player/Interact", key "Player/Interact", picture("chat_bubble", theme.orange), english, german) end
local function shoot(english, german) return line(key "Player/ShootWeb", click .. web, web, english, german) end

local function look(english, german, drag_english, drag_german)
  return {
    pad = { key "Player/Look", english, german },
    keys = { click, drag_english, drag_german }, touch = { thumb, drag_english, drag_german },
  }
end

local aim = look("Aim at the golden ring", "Ziele auf den goldenen Ring", "Drag to aim at the golden ring", "Ziehe, um auf den Ring zu zielen")

local cards = {
  { "Walk", walk("Walk to Marina", "Lauf zu Marina"), look("Look around", "Sieh dich um", "Drag to look around", "Ziehe, um dich umzusehen") },
  { "Talk", talk("Go and talk to her", "Geh zu ihr und sprich sie an") },
  { "Climb", walk("Walk straight up the wall", "Lauf einfach die Wand hoch") },
  { "Ceiling", walk("Up the wall, and on to the star", "Die Wand hoch und weiter zum Stern") },
  { "Drop", jump("Let go, and find Marina", "Lass los und geh zu Marina") },
  { "Jump", jump("Run, and jump before each edge", "Lauf los und spring vor jeder Kante") },
  {
    "Swing", aim, aside = true, -- Looking up puts the spider at the bottom of the screen.
    -- One thumb does both, so on a touch screen the jump comes first.
    {
      pad = shoot("Hold to shoot a web at it", "Halten schießt einen Faden").pad,
      keys = shoot("Click and hold the violet stick", "Halte den lila Stick mit der Maus").keys,
      touch = jump("Run, jump, and right away...", "Lauf, spring, und dann sofort ...").touch,
    },
    merge(jump("Run, jump, let go over land", "Lauf, spring, lass drüben los"), { touch = shoot("Hold! Let go over land", "Halten! Drüben loslassen").touch }),
  },
  {
    "Pull", aim, shoot("Hold to pull the lever", "Halten, um am Hebel zu ziehen"),
    { touch = { web, "The small button holds on for you", "Der kleine Knopf hält für dich fest" } },
  },
  { "Return", { flag, "Well done! Now go to Marina", "Gut gemacht! Jetzt geh zu Marina" } },
  {
    "Build", aim,
    {
      pad = { key "Player/QuickBuild", "Spin a thread to it", "Spinn einen Faden dorthin" },
      keys = { click .. thread, "Click the blue button to build", "Klick zum Bauen auf den blauen Knopf" },
      touch = { thread, "Spin a thread to it", "Spinn einen Faden dorthin" },
    },
  },
  { "Cross", walk("Walk across your thread", "Lauf über deinen Faden") },
  { "Delete", aim, line(key "Player/DeleteWeb", key "Player/DeleteWeb", picture("content_cut", "#e0405e"), "Snip the thread", "Schneide den Faden durch") },
  {
    "Wardrobe",
    line(key "UI/Pause", key "UI/Back", picture "pause", "Pause the game", "Öffne das Pausenmenü"),
    { picture("checkroom", theme.berry), "Choose Wardrobe, then Dress up", "Wähle Garderobe, dann Umziehen" },
  },
  { "Show", talk("Show Marina your look", "Zeig Marina deinen Look") },
  {
    "Emote",
    {
      pad = { key "Player/EmoteWheel1", "Hold to open the emote wheel", "Halten öffnet das Emote-Rad" },
      keys = { key "Player/EmoteWheel1", "Hold to open the emote wheel", "Halten öffnet das Emote-Rad" },
      touch = { picture("mood", theme.orange), "Open the emote wheel", "Öffne das Emote-Rad" },
    },
    {
      pad = { key "Player/Look", "Point at one, and let go", "Zeig auf eins und lass los" },
      keys = { picture "mouse", "Point at one, and let go", "Zeig auf eins und lass los" },
      touch = { thumb, "Tap the one you like", "Tippe eins an" },
    },
  },
  { "Captain", talk("Talk to the captain", "Sprich mit dem Käpt'n") },
}

local schemes = { { "Gamepad", "pad" }, { "KeyboardAndMouse", "keys" }, { "Touch", "touch" } }
local ENGLISH, GERMAN = 2, 3

local function words(card, language, device)
  return table.concat(each({ table.unpack(card, 2) }, function(entry)
    entry = entry[device] or entry
    return entry[1] and entry[1] .. "  " .. entry[language]
  end), "<br>")
end

local function translation(name, card, language)
  return ui.row(name) {
    fit = "both",
    each(schemes, function(scheme)
      return {
        SchemeFilter { schemes = { scheme[1] }, objects = { ref(scheme[1]) } },
        ui.label(scheme[1]) { raw = words(card, language, scheme[2]), fit = "both", align = "left", fontSize = 33, lineSpacing = 1.2 },
      }
    end),
  }
end

local function each_card(path) return each(cards, function(card) return ref("Frame/" .. card[1] .. path) end) end

return ui.canvas "Hints" {
  TutorialCanvas {
    tutorialCanvas = ref ".", tutorialInstructions = each_card "",
    englishInstructions = each_card "/English", germanInstructions = each_card "/German",
  },
  ui.group "Frame" {
    SafeArea {}, CanvasGroup {}, ShownInGameStates { states = { "Running" } },
    each(cards, function(card)
      return ui.card(card[1]) {
        anchor = card.aside and "top_right" or "bottom", pos = card.aside and { -36, -296 } or { 0, 30 },
        active = false, fit = "both", radius = 36, color = theme.paper .. "f2", outlineColor = theme.sun,
        ui.across { padding = { 32, 14 } }, ui.pop_in(),
        translation("English", card, ENGLISH), translation("German", card, GERMAN),
      }
    end),
  },
}
