return TextTable {
  { "No quests yet", "Noch keine Aufgaben" },
}
