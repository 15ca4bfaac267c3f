/*
 * Pairs each part that can be missing with its name in the warning and the menu blocks that depend
 * on it. The Availability methods differ only in that pair and leave the work to Report.
 */
#pragma once

#include "game/core/script.h"

namespace Engine {
class CanvasGroup;
}

namespace Scripts::PhotoMode {

/// Warns of what the photo mode's set-up lacks, and greys out the menu blocks that need it.
class PhotoModeDebugger : public Component {
 public:
  using Blocks = std::vector<Ref<CanvasGroup>>;

  static void Describe(Type<PhotoModeDebugger>& type);
  static void SetBlock(const Blocks& blocks, bool state);
  static void DebugMessage(std::string_view identifier, const Blocks& blocks);

  // No block list belongs to the player, so a missing one is logged and the menus stay as they
  // are.
  void PlayerAvailability(bool available) { Report(available, "Player Object", {}); }
  void BlitAvailability(bool available) { Report(available, "Blit Asset", filterCanvases); }
  void VolumeAvailability(bool available) { Report(available, "Volume Component", postProcessingCanvases); }
  void CameraOffsetAvailability(bool available) { Report(available, "Camera Offset", cameraOffsetCanvases); }

  Blocks cameraOffsetCanvases, postProcessingCanvases, filterCanvases;

 private:
  static void Report(bool available, std::string_view identifier, const Blocks& blocks);
};

}  // namespace Scripts::PhotoMode
