#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Engine {
class Text;
}

namespace Scripts {

class CanvasManager;
class PauseMenuManager;

/// A row of the key bindings: shows what one action, or one part of it, is bound to, and rebinds or resets
/// it. Rows hear of each other's changes and give up a control that another action of their map has just
/// taken.
class RebindInputAction : public Component {
 public:
  static void Describe(Type<RebindInputAction>& type);

  const InputActionReference& actionReference() const { return mAction; }
  void SetActionReference(const InputActionReference& action);
  BindingType bindingType() const { return mBindingType; }
  void SetBindingType(BindingType type);
  void UpdateBindingDisplay();

  static inline bool AllowKeysBoundToMultipleActions = false;
  static inline bool SaveInputRebinds = true;

  InputActionReference mAction;
  InputActionReference editInputAction, resetInputAction;
  /// Closes what this row's action opens, so its controls can't be this action's too: both would work in
  /// one press.
  InputActionReference closeInputAction;
  Ref<Text> bindingNameDisplayText;
  BindingType mBindingType = BindingType::Up;
  Ref<CanvasManager> manager;
  Ref<PauseMenuManager> pauseMenuManager;  ///< Told about rebinding when there is no `manager`.
  bool canBeRebound = true;

 private:
  using OnRebindOperationCompleted = Event<RebindInputAction&>;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override { onRebindOperationCompleted_.Remove(this); }

  void StartRebinding();
  bool IsClickOnAnotherRow(const Control& control) const;
  void RebindCancelled();
  void RebindRefused(const Control& control, const InputAction& keeper);
  void RebindCompleted();
  void ResetBinding();
  void RemoveDuplicatesOf(RebindInputAction& rebindBehaviour);
  void SetIsRebinding(bool rebinding);

  static inline OnRebindOperationCompleted onRebindOperationCompleted_;

  uint64_t shownInFrame_ = 0;
  bool waiting_ = false;  ///< The rebinding under way is this row's.
};

}  // namespace Scripts
