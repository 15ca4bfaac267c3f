-- The main menu as windows, of which one is shown at a time.
local ui, parts, title = import "prefabs/ui", import "prefabs/menus/parts", import "prefabs/menus/title"
local windows, controls = import "prefabs/menus/windows", import "prefabs/menus/controls"
local theme = ui.theme

return title.scene {
  parts.canvas "MenuCanvas" {
    MainMenu(merge(windows.fields, {
      mainMenu = ref "MainWindow", startMenu = ref "StartWindow", creditsMenu = ref "CreditsWindow",
      idleTrailerVideoPlayer = ref "TrailerPlayer", idleTrailerImage = ref "TrailerScreen",
      idleTrailerDuration = title.trailer_seconds,
      backInputAction = "UI/Back", anyKeyInputAction = "UI/AnyKey", onStart = call(ref "Host", "SetActive", true),
    })),
    ui.group "MainWindow" {
      parts.appear(), parts.selection "ShowStart",
      title.logo "Logo" { scale = 0.5, pos = { -550, 335 } },
      parts.buttons "Buttons" {
        size = { 620, 700 }, pos = { -550, -150 },
        parts.window_button("ShowStart", "Start", { text = "Play", icon = "play_arrow", accent = theme.leaf }),
        parts.window_button("ShowOptions", "Options", { text = "Options", icon = "tune", accent = theme.violet }),
        parts.window_button("ShowCredits", "Credits", { text = "Credits", icon = "favorite", accent = theme.berry }),
        ui.button "PlayTrailer" (merge(title.trailer_button, {
          text = "Trailer<br><size=70%>resets look and swapped axes</size>", on_click = call "MainMenu.PlayIdleTrailer",
        })),
        ui.button "Leave" { text = "Quit", icon = "logout", on_click = call "SceneController.ExitGame" },
      },
      ui.group "Edges" { SafeArea {}, title.version },
    },
    parts.window "StartWindow" (merge(title.islands, { first = "Level_Tutorial" })),
    parts.window "CreditsWindow" (merge(title.credits, { first = "Thanks" })),
    windows.options {
      more = { parts.window_button("ShowControls", "Controls", { text = "How to play", icon = "sports_esports", accent = theme.sky }) },
    },
    parts.window "ControlsWindow" {
      title = "How to play", icon = "sports_esports", color = theme.sky, size = controls.size, body = controls.page, first = "MouseX",
    },
    title.trailer,
  },
}
