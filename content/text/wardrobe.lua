return TextTable {
  { "Body Color", "Body", "Körper" }, { "Leg Color", "Legs", "Beine" }, { "Joint Color", "Knees and spots", "Knie und Tupfen" },
  { "Web Color", "Web", "Netz" }, { "Hat", "Hut" }, { "Hats", "Hüte" },
  { "Hat Color 1", "Hat colour", "Hutfarbe" }, { "Hat Color 2", "Hat trim", "Hutschmuck" },
  { "Cancel", "Abbrechen" }, { "Surprise me", "Zufall" }, { "Plain look", "Reset", "Standard" },

  { "No hat", "Ohne Hut" }, { "Propeller cap", "Propeller", "Propeller" }, { "Top hat", "Zylinder" }, { "Party hat", "Partyhut" },
  { "Crown", "Krone" }, { "Toadstool", "Fliegenpilz" }, { "Wizard hat", "Zauberhut" }, { "Daisy", "Blümchen" },
  { "Bobble hat", "Pudelmütze" }, { "Helmet", "Hörnerhelm" }, { "Bunny ears", "Hasenohren" }, { "Sun hat", "Sonnenhut" },
}
