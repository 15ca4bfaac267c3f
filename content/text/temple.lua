return TextTable {
  { "Fallen star", "Sternschnuppe" },
  { "Evening Star", "Abendstern" },
}
