return TextTable {
  { "Fallen star", "Sternschnuppe" },
  { "Thanks for playing!", "Danke fürs Spielen!" },
  { "Evening Star", "Abendstern" },
}
