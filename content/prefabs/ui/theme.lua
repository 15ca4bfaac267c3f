-- The look of all menus and of the HUD. Lengths are for a canvas of 1920 x 1080.
return {
  ink = "#3b2e54", faint = "#7d7194", white = "#ffffff",
  paper = "#fff9ec", sand = "#f3e6c9", edge = "#d9c49a",
  sun = "#ffd257", honey = "#ffe9a8", orange = "#ff9440",
  leaf = "#6cc15a", sky = "#62bdec", berry = "#f0647f", violet = "#9a7be0",
  shadow = "#2a1f4747", veil = "#2a1f4799", clear = "#ffffff00",

  title = 64, heading = 46, body = 36, small = 29,
}
