/*
 * Turns a missing part into dimmed menu blocks and one logged warning. Report sets the blocks for
 * either state, so a part reported as available lights them up again, but it logs only a lack.
 */
#include "game/photo/photo_mode_debugger.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"

namespace Scripts::PhotoMode {

ENGINE_TYPE(PhotoModeDebugger);

void PhotoModeDebugger::Describe(Type<PhotoModeDebugger>& type) {
  type.Field("cameraOffsetCanvases", &PhotoModeDebugger::cameraOffsetCanvases)
      .Field("postProcessingCanvases", &PhotoModeDebugger::postProcessingCanvases)
      .Field("filterCanvases", &PhotoModeDebugger::filterCanvases);
}

void PhotoModeDebugger::Report(bool available, std::string_view identifier, const Blocks& blocks) {
  SetBlock(blocks, available);
  if (!available) DebugMessage(identifier, blocks);
}

void PhotoModeDebugger::SetBlock(const Blocks& blocks, bool state) {
  for (const Ref<CanvasGroup>& block : blocks) {
    block->interactable = state;
    block->alpha = state ? 1 : 0.2f;
  }
}

void PhotoModeDebugger::DebugMessage(std::string_view identifier, const Blocks& blocks) {
  std::string message = fmt::format("<b>Photo Mode Debug:</b> \n <b>{}</b> is not set.", identifier);
  // An empty list ends the message after the identifier. Two blocks named A and B add "UI blocks
  // disabled: A, B", with markup around each name.
  if (!blocks.empty()) message += blocks.size() > 1 ? " UI blocks disabled: " : " UI block disabled: ";
  for (size_t i = 0; i < blocks.size(); ++i) {
    message += fmt::format("{}<b><i>{}</i></b>", i > 0 ? ", " : "", blocks[i]->Owner().Name());
  }
  Log(LogLevel::Warning, message);
}

}  // namespace Scripts::PhotoMode
