-- The colours of silk: pale and a little luminous, so that a thread shows against anything.
-- Saves hold the index, so new colours go at the end; each is the twin of the spider's colour there.
local colors = {
  "#fffdf6", "#fff0b8", "#ffdd66", "#ffbd7a", "#ff9c8f", "#ffb3d1", "#ff85c2", "#e0b3ff",
  "#b39dff", "#a3c4ff", "#85dcff", "#8cf2e0", "#a8f0a0", "#dcf78c", "#c9ccd9", "#6e6491",
  "#ff7070", "#d1a077", "#6cc49a", "#7d8fe8",
}

return ColorPaletteSO {
  displayName = "Web",
  materials = each(colors, function(color) return Material { color = color, glow = 0.35, rim = 0.3 } end),
}
