-- How conversations and quests are shown. See docs/dialogue.md.
local ui = import "prefabs/ui"
local theme = ui.theme
local dialogue = {}

local card_size, card_lift = { 1240, 196 }, 56

-- The conversant's card takes that actor's colour; the player's has its name on the other side.
local subtitle_card = prefab(function(o)
  local player = o.player
  return {
    active = false,
    ui.rect { anchor = "bottom", pos = { 0, card_lift }, size = card_size },
    ui.pop_in(),
    SubtitlePanelNpc {
      subtitleText = ref "Words", portraitName = ref "Name", nameplate = ref "Nameplate", doneMark = ref "More",
    },
    not player and DialogueBubbleColor { images = { ref "Nameplate", ref "Frame", ref "More" } },
    ui.card "Paper" {},
    ui.image "Frame" { color = theme.violet, radius = 44, stroke = 6 },
    ui.text "Words" { margin = { 56, 44, 96, 30 }, align = "top_left", fontSize = 40 },
    ui.image "Nameplate" {
      anchor = player and "top_right" or "top_left", pos = { player and -52 or 52, 36 }, size = { 160, 68 }, fit = "width",
      color = theme.violet, radius = 34, outline = 5, outlineColor = theme.white,
      ui.across { padding = { 34, 0 } },
      ui.caption "Name" { fit = "width", wrap = false, fontSize = 36 },
    },
    ui.icon "More" { sprite = "play_circle_filled", color = theme.violet, size = 60, anchor = "bottom_right", pos = { -26, 24 } },
  }
end)

--- Shows every conversation of a scene.
dialogue.screen = prefab(function(_, name)
  return ui.canvas(name) {
    order = 20,
    DialogueUi {
      npcPanel = ref "NpcLine", playerPanel = ref "PlayerLine", responseMenu = ref "Responses",
      continueButton = ref "Continue", continueAction = "Player/Interact",
      onLineTyped = call "MusicController.StopAllSpeakSounds",
    },
    -- A click or a tap anywhere goes on.
    ui.veil "Continue" { active = false, color = theme.clear, Button { navigation = "Explicit" }, ContinueButtonMobile {} },
    subtitle_card "NpcLine" {},
    subtitle_card "PlayerLine" { player = true },
    ui.column "Responses" {
      active = false, anchor = "bottom_right", pos = { -110, card_lift + card_size[2] + 56 },
      size = { 580, 0 }, fit = "height", spacing = 20, ui.pop_in(),
      ResponseMenu { buttonTemplate = ref "Response" },
      ui.button "Response" { active = false, raw = "", size = { 0, 84 }, fontSize = 34 },
    },
  }
end)

local function quest_lines(text_size)
  local function entry(name, sprite, mark_color, text_color)
    return ui.group(name) {
      active = false, fit = "height", ui.down { padding = { text_size + 16, 0, 0, 0 } },
      ui.icon "Mark" { free = true, sprite = sprite, color = mark_color, size = text_size + 2, anchor = "top_left", pos = { 0, -3 } },
      ui.text "Label" { fit = "height", align = "top_left", fontSize = text_size, color = text_color },
    }
  end
  return {
    ui.group "Title" {
      active = false, fit = "height", ui.down { padding = { text_size + 16, 10, 0, 0 } },
      ui.icon "Mark" { free = true, sprite = "stars", color = theme.orange, size = text_size + 8, anchor = "top_left", pos = { -3, -12 } },
      ui.text "Label" { fit = "height", align = "top_left", fontSize = text_size + 4, bold = true },
    },
    entry("OpenEntry", "radio_button_unchecked", theme.faint, theme.ink),
    entry("DoneEntry", "check_circle", theme.leaf, theme.faint),
  }
end

local templates = { titleTemplate = ref "Title", activeEntryTemplate = ref "OpenEntry", finishedEntryTemplate = ref "DoneEntry" }

--- The active quests, for a corner of the HUD; it is invisible while there are none.
dialogue.tracker = prefab(function(o)
  return {
    ui.rect(o, { anchor = "top_left", pos = { 36, -124 }, size = { 540, 0 } }),
    QuestTracker(merge(templates, {
      maxLines = 7, moreTemplate = ref "MoreQuests", -- More would reach the left thumb's buttons.
      shownWithQuests = ref "Card", punchScaleTransform = ref "Card", extraScale = 0.1, duration = 0.5, vibrato = 7, elasticity = 0.6,
    })),
    ui.card "Card" {
      active = false, anchor = "fill_top", fit = "height", radius = 30, color = theme.paper .. "ee",
      ui.down { padding = { 24, 8, 20, 18 }, spacing = 4 },
      quest_lines(theme.small - 1),
      ui.row "MoreQuests" {
        active = false, fit = "height", align = "left", spacing = 8, padding = { 0, 6, 0, 0 },
        ui.label "Count" { fit = "both", fontSize = 25, color = theme.orange },
        ui.label "Where" { text = "more in the pause menu", fit = "both", fontSize = 25, color = theme.faint },
      },
    },
  }
end)

--- The active and the finished quests, for a page of a menu.
dialogue.quest_list = prefab(function(o)
  return {
    ui.rect(o),
    QuestTrackerPanel(merge(templates, { states = { "Active", "Success" }, shownWithoutQuests = ref "Empty" })),
    ui.scroll "Quests" { action = "UI/Scroll", spacing = 8, items = quest_lines(theme.body - 2) },
    ui.text "Empty" { text = "No quests yet", color = theme.faint },
  }
end)

return dialogue
