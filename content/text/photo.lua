return TextTable {
  -- The settings.
  { "Tilt", "Neigung" }, { "Closeness", "Nähe" }, { "Focus", "Fokus" }, { "Blur", "Unschärfe" },
  { "Exposure", "Belichtung" }, { "Vignette", "Vignette" }, { "Filter", "Filter" }, { "Frame", "Rahmen" },
  { "Add stickers", "Sticker aufkleben" },

  -- Filters and frames.
  { "No filter", "None", "Keiner" }, { "Honey", "Honig" }, { "Old album", "Nostalgie" }, { "Silver", "Silber" },
  { "Moonlight", "Mondlicht" }, { "Comic", "Comic" }, { "Mosaic", "Mosaik" },
  { "No frame", "None", "Keiner" }, { "Postcard", "Postkarte" }, { "Film strip", "Film" },
  { "Cobwebs", "Netze" }, { "Garland", "Girlande" },
  { "Greetings from the garden!", "Grüße aus dem Garten!" },

  -- The hints.
  { "Orbit", "Umkreisen" }, { "Height", "Höhe" }, { "Grid", "Raster" }, { "Hide the menu", "Menü verbergen" },
  { "Place", "Move", "Bewegen" }, { "Turn", "Drehen" }, { "Resize", "Größe" }, { "Stick on", "Kleben" },
  { "Swap", "Wechseln" }, { "Flip", "Spiegeln" }, { "Peel off", "Abziehen" },
}
