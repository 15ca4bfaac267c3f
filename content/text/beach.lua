return TextTable {
  { "Giant pearl", "Riesenperle" },
  { "Morning dewdrop", "Morgentautropfen" },
}
