return TextTable {
  { "Dewdrop", "Tautropfen" },
  { "Strawberry jam", "Erdbeermarmelade" },
  { "Miller's button", "Müllerknopf" },
  { "Toadstool star", "Fliegenpilzstern" },
  { "Sea glass", "Meerglas" },
}
