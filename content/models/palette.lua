-- The colours that the whole garden shares.
return {
  leaf_dark = "#3a8f4a", leaf = "#5cb347", leaf_light = "#a4dc58", stem = "#6fbb4c", moss = "#7dbb47",
  bark_dark = "#86573c", bark = "#ad7649", wood = "#f2cf94", wood_ring = "#dcaa6a",
  stone_dark = "#9d98ac", stone = "#c9c3c6", sandstone_dark = "#cfae88", sandstone = "#f0dab0",
  cream = "#fff3d9", gills = "#ecc9a0", red = "#f0503f", orange = "#ff9a3c", yellow = "#ffd23f",
  pink = "#ff8fb8", violet = "#a583f0", blue = "#6aa5f7", teal = "#3fc9bb", white = "#fffdf6",
  flame = "#ffe38a",
}
