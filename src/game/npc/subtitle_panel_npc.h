#pragma once

#include "engine/dialogue/subtitle_panel.h"
#include "game/core/script.h"

namespace Scripts::DialogueSystem {

/// A subtitle panel that calls the actor "Meadow/Bibi" just "Bibi".
class SubtitlePanelNpc : public SubtitlePanel {
 public:
  void SetContent(const Subtitle& subtitle) override;
};

}  // namespace Scripts::DialogueSystem
