#pragma once

namespace Scripts::General {

/// The window that a level, or the window-switching main menu, shows.
enum class MenuWindow {
  None,
  Credits,
  Pause,
  Options,
  Audio,
  Graphics,
  Language,
  Accessibility,
  Gameplay,
  Controls,
  Wardrobe,
  LevelFinished,
  Start,
  UI,
};

}  // namespace Scripts::General
