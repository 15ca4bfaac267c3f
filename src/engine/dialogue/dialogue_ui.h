#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace Engine {

class Button;
class ResponseMenu;
class SubtitlePanel;

/// Shows the running conversation and lets the player go through it. A conversant with a `SubtitlePanel`
/// on or below its object, such as a speech bubble, speaks through that one.
class DialogueUi : public Component {
 public:
  static void Describe(Type<DialogueUi>& type);

  /// Finishes typing the line or, if it is typed, goes on. A line ignores it in its first frame, so that
  /// the press that brought the line doesn't also skip it.
  void Continue();

  Ref<SubtitlePanel> npcPanel;
  Ref<SubtitlePanel> playerPanel;
  Ref<ResponseMenu> responseMenu;
  Ref<Button> continueButton;  ///< Its object is active, and selected, while a line waits.
  InputActionReference continueAction;
  Event<> onLineTyped;  ///< Once for each line: when it is all there, or cut short.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void ShowLine();
  void ShowResponses();
  void HideAll();
  SubtitlePanel& PanelForLine() const;
  void EndTyping();

  Ref<SubtitlePanel> panel_;
  uint64_t lastStepFrame_ = 0;
  bool typing_ = false;
};

}  // namespace Engine
