-- What lies over the picture during play.
local ui = import "prefabs/ui"
local dialogue = import "prefabs/dialogue"
local theme = ui.theme

local hud = {}

hud.gameplay = ui.group "GameplayUI" {
  ui.image "CrossHairs" {
    size = 26, radius = 13, stroke = 5, shadowColor = theme.shadow, shadowOffset = { 0, 0 }, shadowSoftness = 4,
  },
  ui.card "Coins" {
    anchor = "top_left", pos = { 36, -32 }, size = { 170, 76 }, radius = 38, outline = 4, fit = "width",
    ui.across { spacing = 14, padding = { 10, 0, 28, 0 }, align = "left" },
    ui.badge "Coin" { sprite = "star", color = "#ffbe2e", size = 58 },
    ui.label "CoinsText" { raw = "0", fontSize = 44, size = { 50, 60 }, fit = "width" },
  },
  dialogue.tracker "QuestTracker" {},
}

hud.notification = ui.group "Notification" {
  NotificationPopup { popup = ref "Popup", title = ref "Title", image = ref "Picture", message = ref "Message" },
  ui.card "Popup" {
    active = false, anchor = "top", pivot = "center", pos = { 0, -190 }, size = { 420, 110 }, fit = "both",
    ui.across { spacing = 12, padding = { 28, 18, 28, 18 } },
    ui.model "Picture" { size = 140, spin = 60 },
    ui.column "Words" {
      fit = "both", spacing = 0, align = "center",
      ui.heading "Title" { color = theme.orange, fit = "both" },
      -- It wraps, to stay clear of the quest tracker.
      ui.label "Message" { fontSize = 38, size = { 480, 0 }, fit = "height", wrap = true, align = "center" },
    },
  },
}

return hud
