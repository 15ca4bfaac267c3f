#pragma once

#include "engine/ui/ui_input_module.h"
#include "game/core/script.h"

namespace Scripts::UI {

/// Gives the event system on its object a fresh input module, and switches that off and on once.
class EventSystemFix : public Component {
 public:
  static void Describe(Type<EventSystemFix>& type);

  InputActionReference submit, cancel;

 private:
  void OnCreate() override { StartSequence(RenewModuleCoroutine()); }
  Sequence RenewModuleCoroutine();

  Ref<UiInputModule> module_;
};

}  // namespace Scripts::UI
