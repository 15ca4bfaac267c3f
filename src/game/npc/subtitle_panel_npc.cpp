/*
 * Lets the base panel fill itself, then replaces the portrait name with the part after the last
 * slash.
 */
#include "game/npc/subtitle_panel_npc.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Scripts::DialogueSystem {

ENGINE_TYPE(SubtitlePanelNpc);

void SubtitlePanelNpc::SetContent(const Subtitle& subtitle) {
  SubtitlePanel::SetContent(subtitle);
  // "A/B/C" becomes "C". A name without a slash stays as the base set it.
  const size_t slash = subtitle.speakerName.rfind('/');
  if (portraitName && slash != std::string::npos)
    portraitName->SetText(subtitle.speakerName.substr(slash + 1));
}

}  // namespace Scripts::DialogueSystem
