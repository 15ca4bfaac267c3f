return TextTable {
  { "more in the pause menu", "weitere im Pausenmenü" },
  { "No quests yet", "Noch keine Aufgaben" },
}
