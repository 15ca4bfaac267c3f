return TextTable {
  { "Amethyst", "Amethyst" },
}
